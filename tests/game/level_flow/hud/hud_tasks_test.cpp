// The rope-budget display in its bar and text modes, and the fail panel's
// skip button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/level_flow/hud/handle_skip_level_button.h"
#include "game/level_flow/hud/rotate.h"
#include "game/level_flow/hud/set_progress_bar.h"
#include "game/level_flow/results/result_services.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"
#include "studio/widgets/progressor.h"

namespace game::test {
namespace {

// Executes HUD tasks directly, without a graph around them. The rope fixture lays out both bar
// forms and the text labels, publishes them on a global board and feeds the task through shared
// data assets. The skip-button fixture arms its task in the constructor and plays the ad service
// itself, so a test begins with a click or a stop. Both tasks follow events after Execute returns,
// and Stop ends that. The rotate test drives the frame update by hand.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

struct Hud : ::testing::Test {
    // Every object made by Place, with its name. It has to stay the first member: members are
    // initialised in declaration order, and the initialisers below already append to it.
    std::vector<std::pair<std::string, engine::SceneObject*>> objects_;
    kestrun::BlackboardKey* uiKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::VariableBlackboard* ui = engine::SceneObject::Create("GameplayUI")->AddComponent<kestrun::VariableBlackboard>();
    // Declared ahead of the parts that are placed under it, since they use it as their parent.
    engine::SceneObject* combined = engine::SceneObject::Create("CombinedBar");
    engine::Animator* animator = combined->AddComponent<engine::Animator>();
    // Stands outside the combined bar, so one form can be hidden while the other is shown.
    velmor::Progressor* normalBar = Place<velmor::Progressor>("NormalBar", nullptr);
    velmor::Progressor* normalInside = Place<velmor::Progressor>("NormalInside", combined);
    velmor::Progressor* extraBar = Place<velmor::Progressor>("ExtraBar", combined);
    engine::TextLabel* extraAmount = Place<engine::TextLabel>("ExtraAmount", combined);
    engine::TextLabel* remainingText = Place<engine::TextLabel>("RemainingLength", nullptr);
    engine::TextLabel* extraPlaceText = Place<engine::TextLabel>("ExtraPlace", nullptr);
    velmor::FloatData* normal = engine::DataAsset::Create<velmor::FloatData>();
    velmor::FloatData* extra = engine::DataAsset::Create<velmor::FloatData>();
    velmor::StringData* text = engine::DataAsset::Create<velmor::StringData>();
    velmor::GameEvent* gained = engine::DataAsset::Create<velmor::GameEvent>();
    SetProgressBar task;

    Hud() {
        uiKey->SetVariableConfigKeyID("GameplayUI");
        kestrun::GlobalBlackboardKeeper::Add(uiKey, ui);
        auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
        // The controller carries no more than these two parameters; tests read the bool back by
        // name.
        controller->parameters = {{"ExtraRopeEnabled", engine::AnimatorParameterType::Bool},
                                  {"ExtraRopeGained", engine::AnimatorParameterType::Trigger}};
        animator->SetController(controller);
        task.GameplayUIBBkey = uiKey;
        task.GameplayUIBlackboard = uiKey;
        task.NormalBarProgressorCVK = Key("NormalBar");
        task.NormalBarInsideExtraProgressorCVK = Key("NormalInside");
        task.ExtraBarProgressorCVK = Key("ExtraBar");
        task.BarExtraRopeAmountTextCVK = Key("ExtraAmount");
        task.RemainingRopeLengthTextCVK = Key("RemainingLength");
        task.ExtraRopePlaceTextCVK = Key("ExtraPlace");
        task.RemainingRopeLengthData = normal;
        task.RemainingExtraRopeLengthData = extra;
        task.RemainingRopeLengthText = text;
        task.ExtraRopeGainedEvent = gained;
    }

    // Creates a named object, puts it under the parent if there is one, and notes it in objects_
    // so that Key can find it by the same name later.
    template <class T>
    T* Place(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
        objects_.emplace_back(name, object);
        return object->AddComponent<T>();
    }
    // Makes a key and stores the placed object of that name on the board. The board gets the scene
    // object, not the component on it. A name that was never placed yields a key without a
    // variable.
    kestrun::SceneObjectCVK* Key(const std::string& name) {
        auto* key = MakeKey<kestrun::SceneObjectCVK>(name);
        for (auto& [n, object] : objects_)
            if (n == name) ui->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<engine::SceneObject>(object)));
        return key;
    }
    // The drawing controller's display update: the data first, then the text.
    void Show(float normalValue, float extraValue) {
        normal->SetData(normalValue);
        extra->SetData(extraValue);
        // std::to_string writes six decimals, so 40 and 0 become "40.000000/0.000000". The text
        // differs for each new pair of numbers.
        text->SetData(std::to_string(normalValue) + "/" + std::to_string(extraValue));
    }
    // Both halves must hold: the extra bar switched on and the normal bar switched off. With both
    // bars on, or both off, the answer is false.
    bool CombinedShown() const { return extraBar->sceneObject()->activeSelf() && !normalBar->sceneObject()->activeSelf(); }
};

TEST_F(Hud, TheBarModes) {
    task.Execute();
    Show(40, 0);
    EXPECT_FALSE(CombinedShown());
    // The bar's target is a share of 100, so a remaining length of 40 gives 0.4.
    EXPECT_FLOAT_EQ(normalBar->TargetValue(), 0.4f);
    // The limit is exclusive: an extra length of exactly 1 leaves the normal bar in place.
    Show(70, 1.0f);
    EXPECT_FALSE(CombinedShown()) << "extra exactly 1 is no extra rope yet";
    EXPECT_FLOAT_EQ(normalBar->TargetValue(), 0.7f);

    // The grant switches the bars by itself. The lengths are still 70 and 1 here, which did not
    // suffice a moment ago.
    gained->Raise();
    EXPECT_TRUE(CombinedShown());
    // With no normal rope left and 100 extra, the inner bar goes to 0, the extra bar to 1 and the
    // animator flag turns on.
    Show(0, 100);
    EXPECT_FLOAT_EQ(normalInside->TargetValue(), 0.0f);
    EXPECT_FLOAT_EQ(extraBar->TargetValue(), 1.0f);
    EXPECT_EQ(extraAmount->text, "+100");
    EXPECT_TRUE(animator->GetBool("ExtraRopeEnabled"));
    // The extra length drops to 0, but the combined form is not taken back, so the normal length
    // is now read from the bar inside it.
    Show(60, 0);
    EXPECT_TRUE(CombinedShown()) << "shown once, it stays";
    EXPECT_FLOAT_EQ(normalInside->TargetValue(), 0.6f);
    EXPECT_EQ(extraAmount->text, "+0");
}

TEST_F(Hud, StoredExtraRopeShowsTheCombinedBarWithoutAGrant) {
    task.Execute();
    // 35.5 is above the limit of 1, so the combined bar appears without the gained event. The
    // label rounds to a whole number and shows +36.
    Show(50, 35.5f);
    EXPECT_TRUE(CombinedShown());
    EXPECT_EQ(extraAmount->text, "+36");
    EXPECT_FALSE(animator->GetBool("ExtraRopeEnabled")) << "normal rope is left and nothing was granted";
    // The normal length need not reach zero for the animator flag: with 0.1 left the normal rope
    // already counts as used up.
    Show(0.1f, 20);
    EXPECT_TRUE(animator->GetBool("ExtraRopeEnabled"));
}

TEST_F(Hud, TheTextMode) {
    // Chosen before Execute, where the task sets itself up for one of the two modes.
    task.useProgressBar = false;
    task.Execute();
    struct Case {
        const char* text;
        const char* remaining;
        const char* extraPart;
    };
    // The text is split at the plus sign: the left part gets the unit and the right part goes bare
    // to the extra label. The case without a plus follows one that wrote "12", so it also proves
    // that the old extra text is cleared.
    for (Case c : {Case{"35+12", "35 m", "12"}, Case{"35", "35 m", ""}, Case{"0+100", "0 m", "100"}}) {
        text->SetData(c.text);
        EXPECT_EQ(remainingText->text, c.remaining) << c.text;
        EXPECT_EQ(extraPlaceText->text, c.extraPart) << c.text;
    }
}

TEST_F(Hud, TextModeWithoutAnExtraRopeTextStillShowsTheLength) {
    task.useProgressBar = false;
    // A key with no variable on the board. The task has to go on without the extra label.
    task.ExtraRopePlaceTextCVK = MakeKey<kestrun::SceneObjectCVK>("Absent");
    // Set before Execute, so the label can only have come from the task reading the current text
    // as it starts and not from a change.
    text->SetData("35+12");
    task.Execute();
    EXPECT_EQ(remainingText->text, "35 m") << "the current text is shown at once";
}

TEST_F(Hud, AStoppedTaskNoLongerFollows) {
    // Opened early enough to catch the line that Stop writes.
    engine::LogCapture log;
    task.Execute();
    Show(40, 0);
    task.Stop();
    EXPECT_TRUE(log.Contains("Stopped"));
    // A task that still listened would move the target to 0.9; it has to stay at the 0.4 from
    // before the stop.
    Show(90, 0);
    EXPECT_FLOAT_EQ(normalBar->TargetValue(), 0.4f);
}

// --- the skip button

class AdsDouble : public IResultAds {
public:
    // Whether OpenAd pays out. With false the callback is dropped, as for a video closed too
    // early.
    bool rewards = true;
    std::vector<std::string> opened;
    // One ordered journal for ad calls and level restarts, so a test can check their sequence and
    // not just that they took place.
    std::vector<std::string> calls;
    std::string Channel() const override { return "test"; }
    void MarkLevelSucceeded() override {}
    bool IsAdReady(const std::string&) override { return true; }
    // Answers within the call, so all effects of a rewarded click are visible as soon as Invoke
    // returns.
    void OpenAd(const std::string& position, std::function<void()> onRewarded) override {
        opened.push_back(position);
        if (rewards) onRewarded();
    }
    void OpenPlaqueAd(const std::string&, std::function<void()> onClosed, bool) override { onClosed(); }
    void GameInfoTj(int result, int again, int doubled) override {
        // The three numbers are joined without separators: 0, 1 and 0 read as "010".
        calls.push_back("GameInfoTj " + std::to_string(result) + std::to_string(again) + std::to_string(doubled));
    }
    void OpenNativeAd() override {}
    void CloseNativeAd() override { calls.push_back("CloseNativeAd"); }
};

struct SkipButton : ::testing::Test {
    kestrun::BlackboardKey* panelKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::ButtonCVK* buttonKey = MakeKey<kestrun::ButtonCVK>("SkipLevelButton");
    engine::Button* button = engine::SceneObject::Create("Skip")->AddComponent<engine::Button>();
    kestrun::EventSignalContainer<>* restart = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    int restarts = 0;
    AdsDouble ads;
    HandleSkipLevelButton task;

    SkipButton() {
        engine::Application::SetPlaying(true);
        panelKey->SetVariableConfigKeyID("FailPanel");
        auto* board = engine::SceneObject::Create("FailPanel")->AddComponent<kestrun::VariableBlackboard>();
        kestrun::GlobalBlackboardKeeper::Add(panelKey, board);
        // The button must be on the board before Execute, which looks it up there to attach to its
        // click.
        board->SetValueOrCreateNewAndSet(*buttonKey, engine::Boxed::Of(engine::Ref<engine::Button>(button)));
        restart->Register(kestrun::Action<>([this] {
            ++restarts;
            // Written into the ad journal so that the restart can be placed between the ad calls.
            ads.calls.push_back("restart");
        }));
        ResultServices::SetAds(&ads);
        task.FailPanelBB = panelKey;
        task.SkipLevelButtonCVK = buttonKey;
        task.RestartLevelIfFailPanelSignal = restart;
        task.Execute();
    }
    // The body runs before the members are destroyed, so the services let go of the ads double
    // while it still exists.
    ~SkipButton() override { ResultServices::Reset(); }
    // Advances the game in frames of 0.05 s. The float sum may end a hair under the target and add
    // one more frame, so callers keep well away from the limit they test.
    static void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::Application::Step(0.05f);
    }
};

TEST_F(SkipButton, AWatchedVideoRestartsTheLevelWithItsTutorial) {
    button->onClick.Invoke();
    EXPECT_EQ(ads.opened, std::vector<std::string>{"level_fail_mfzs"});
    EXPECT_TRUE(task.HasTutorial.Value());
    EXPECT_EQ(restarts, 1);
    // The order matters: the result is reported first, then the level restarts, and the native ad
    // is closed last.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"GameInfoTj 010", "restart", "CloseNativeAd"}));
}

// The clicks fall at about 0, 0.5 and 1.1 s. The second is ignored. The third is more than a
// second after the first but just 0.6 s after the second, so an ignored click does not start the
// waiting time anew.
TEST_F(SkipButton, ASkippedVideoChangesNothingAndClicksUnderASecondApartAskForNothing) {
    ads.rewards = false;
    button->onClick.Invoke();
    EXPECT_EQ(restarts, 0);
    // An unpaid video must leave the tutorial flag unset as well, since the restart and the flag
    // come with the reward.
    EXPECT_FALSE(task.HasTutorial.Value());
    Wait(0.5f);
    button->onClick.Invoke();
    EXPECT_EQ(ads.opened.size(), 1u) << "0.5 s after the first";
    Wait(0.6f);
    ads.rewards = true;
    button->onClick.Invoke();
    EXPECT_EQ(ads.opened.size(), 2u) << "the button stays armed";
    // Two videos were opened but only the later one paid, hence a single restart.
    EXPECT_EQ(restarts, 1);
}

TEST_F(SkipButton, AStoppedTaskIgnoresTheButton) {
    // The constructor had already armed the button, so this shows that Stop takes the click
    // handler off again.
    task.Stop();
    button->onClick.Invoke();
    EXPECT_TRUE(ads.opened.empty());
}

// --- rotate

TEST(RotateTask, SpinsAboutItsLocalAxisBySpeedTimesFrameTime) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* spun = engine::SceneObject::Create("Spun");
    spun->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0)); // a tilted transform: its own up is not the world's
    Rotate task;
    task.GOToRotate.SetValue(spun);
    task.RotateSpeed.SetValue(90.0f);
    task.Execute();
    // The step sets the frame time that the next Update reads. No graph runs the task here, so the
    // test calls Update itself.
    engine::Application::Step(0.1f);
    task.Update();
    // A speed of 90 degrees per second over 0.1 s is 9 degrees. Multiplying the turn on the right
    // applies it in the object's own frame; on the left it would turn about the parent's axis and
    // give another result for this tilted start.
    const engine::Quaternion expected = engine::Quaternion::Euler(90, 0, 0) * engine::Quaternion::AngleAxis(9, {0, 1, 0});
    // Compares by the angle between the two rotations, which does not depend on the sign of the
    // quaternions as a comparison by component would.
    EXPECT_NEAR(engine::Quaternion::Angle(spun->transform()->localRotation(), expected), 0.0f, 0.01f);
    EXPECT_TRUE(task.IsRunning()) << "it never ends by itself";
}

} // namespace
} // namespace game::test
