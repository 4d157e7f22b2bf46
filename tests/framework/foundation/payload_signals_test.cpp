/*
 * Covers the signal assets that carry panel and ad payloads. Raising a panel request, command or
 * event writes a readable log line while a static debug switch is on, and passes the payload on to
 * the subscribers; the other pairs raised here stay silent. The switch outlives a test, so the
 * fixture resets it in TearDown. Log output is read through a LogCapture that has to exist before
 * the raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/debug_options.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/foundation/events/payload_signals.h"

using namespace kestrun;

namespace {

// Gives a panel event an actor; its type name and its scene object's name appear in the line as
// "HudActor (PanelActor)".
class PanelActor : public engine::Component, public IMainBehaviour {};

class PayloadSignalsTest : public testing::Test {
protected:
    void TearDown() override { DebugOptions::Reset(); }

    // Names the asset, because the log lines and key texts under test are built from that name.
    template <class T>
    static T* Asset(const std::string& name) {
        T* asset = engine::DataAsset::Create<T>();
        asset->SetName(name);
        return asset;
    }
    std::vector<std::string> order;
};

TEST_F(PayloadSignalsTest, PanelRaisesLogOnlyWhileTheSwitchIsOn) {
    auto* open = Asset<PanelRequestSignalContainer>("OpenShop");
    auto* key = Asset<UIPanelKey>("ShopPanel");
    engine::LogCapture capture;
    open->Register([&](PanelRequestArg) { order.push_back("subscriber"); });

    open->Raise({key, true, false});
    EXPECT_TRUE(capture.Lines().empty());

    DebugOptions::SetCanPanelSignalsDebug(true);
    // Looks at the capture from inside the raise. The expected "logged" means the line is written
    // before this subscriber runs.
    open->Register([&](PanelRequestArg) { order.push_back(capture.Texts().empty() ? "no log yet" : "logged"); });
    open->Raise({key, true, false});
    EXPECT_EQ(capture.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"PANEL REQUEST : OpenShop - Panel Key = ShopPanel (UIPanelKey) - "
                                        "WaitForOtherPanelDisappear = True - OtherClosesImmediately = False"}));
    EXPECT_EQ(order, (std::vector<std::string>{"subscriber", "subscriber", "logged"}));
}

TEST_F(PayloadSignalsTest, PanelLogLinesWithMissingKeyOrActor) {
    DebugOptions::SetCanPanelSignalsDebug(true);
    auto* key = Asset<UIPanelKey>("Hud");
    auto* actorObject = engine::SceneObject::Create("HudActor");
    auto* actor = actorObject->AddComponent<PanelActor>();
    auto* command = Asset<PanelCommandSignalContainer>("Close");
    auto* event = Asset<PanelEventSignalContainer>("Shown");

    struct Case {
        std::function<void()> raise;
        std::string line;
    } cases[] = {
        {[&] { command->Raise({}); }, "PANEL COMMAND : Close - Panel Key = "},
        {[&] { command->Raise({key}); }, "PANEL COMMAND : Close - Panel Key = Hud (UIPanelKey)"},
        {[&] { event->Raise({nullptr, key}); }, "PANEL EVENT : Shown - Panel Key = Hud (UIPanelKey) - Actor = "},
        {[&] { event->Raise({actor, nullptr}); }, "PANEL EVENT : Shown - Panel Key =  - Actor = HudActor (PanelActor)"},
    };
    for (const Case& c : cases) {
        // A capture per case, so Texts() must hold exactly the one line; a missing key or actor
        // leaves its place after the "=" empty.
        engine::LogCapture capture;
        c.raise();
        EXPECT_EQ(capture.Texts(), (std::vector<std::string>{c.line}));
    }
}

TEST_F(PayloadSignalsTest, RaisesThroughTheBaseGoThroughThePanelOverride) {
    DebugOptions::SetCanPanelSignalsDebug(true);
    auto* open = Asset<PanelRequestSignalContainer>("Open");
    EventSignalContainer<PanelRequestArg, PanelRequestSignal>* base = open;
    engine::LogCapture capture;
    // The call goes through a base pointer, so the log line appears only if Raise is dispatched
    // virtually. The empty argument has no key.
    base->Raise({});
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1u);
}

TEST_F(PayloadSignalsTest, PanelPayloadTextIsTheKeyNameOrArg) {
    auto* key = Asset<UIPanelKey>("Settings");
    EXPECT_EQ(PanelRequestArg{}.ToString(), "Arg");
    EXPECT_EQ(PanelRequestArg{key}.ToString(), "Settings");
    EXPECT_EQ(PanelCommandArg{key}.ToString(), "Settings");
    EXPECT_EQ((PanelEventArg{nullptr, key}.ToString()), "Settings");
    // Built while the key is alive. After DestroyImmediate the argument still holds the key, but
    // the text falls back to "Arg" like an argument without one.
    PanelCommandArg held{key};
    engine::Object::DestroyImmediate(key);
    EXPECT_EQ(held.ToString(), "Arg"); // a destroyed key counts as none
}

TEST_F(PayloadSignalsTest, OtherPairsNeverLog) {
    // The switch is on, so an empty capture shows that these three types do not log, not that
    // logging is off.
    DebugOptions::SetCanPanelSignalsDebug(true);
    engine::LogCapture capture;
    Asset<StringEventSignalContainer>("Text")->Raise("hello");
    Asset<ExplosionEventSignalContainer>("Boom")->Raise({{1, 2, 3}, 4.0f});
    Asset<UIPanelEventSignalContainer>("Panel")->Raise(nullptr);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PayloadSignalsTest, TheAdCommandAssetReachesOnlyItsOwnSubscribers) {
    auto* adEvent = Asset<AdEventSignalContainer>("RewardedShown");
    auto* adCommand = Asset<AdCommandSignalContainer>("ShowRewarded");
    std::vector<std::string> seen;
    adEvent->Register([&](AdEventArgs a) { seen.push_back("event " + a.Placement); });
    adCommand->Register([&](AdEventArgs a) { seen.push_back("command " + a.Placement); });
    // Both assets take AdEventArgs, but each keeps its own subscribers: "shop" arrives as
    // Placement and "event shop" must not appear.
    adCommand->Raise({"unit", "shop", "", 0, ""});
    EXPECT_EQ(seen, (std::vector<std::string>{"command shop"}));
}

TEST_F(PayloadSignalsTest, TheTypedHolderServesAPayloadAsset) {
    auto* request = Asset<AdRequestSignalContainer>("Request");
    EventSignalListener<AdRequestArgs, AdRequestSignal, AdRequestSignalContainer> holder(request);
    std::string placement;
    holder.onInvoked = [&](AdRequestArgs a) { placement = a.Placement; };
    // Subscribes the holder to the asset passed to its constructor; the raise then reaches
    // onInvoked with Placement "level_end".
    holder.RegisterTry();
    request->Raise({false, "", "level_end", "", nullptr});
    EXPECT_EQ(placement, "level_end");
}

} // namespace
