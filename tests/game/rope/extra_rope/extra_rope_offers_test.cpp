// The extra-rope offers on the real drawing level: the in-level button when
// a drag reaches the budget, the fail panel's grant carried into the
// restarted level, and the remote reset.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../drawing/rope_level.h"
#include "engine/ui/button.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "game/rope/aids/rewarded_video_proxy.h"
#include "game/rope/extra_rope/extra_rope_ads.h"
#include "game/rope/extra_rope/extra_rope_end_game_state.h"
#include "game/rope/extra_rope/extra_rope_gameplay_state.h"
#include "game/rope/extra_rope/persistant_extra_rope_remote_controller.h"

namespace game::test {
namespace {

// Makes a key whose ID and name are the same string. It works for any key type that has SetOwnID
// and SetName.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Creates a blackboard and registers it with the global keeper, so that code holding just the key
// can find it. The key is handed back through the reference parameter, overwriting whatever the
// caller's pointer held.
kestrun::VariableBlackboard* Board(const std::string& id, kestrun::BlackboardKey*& key) {
    key = engine::DataAsset::Create<kestrun::BlackboardKey>();
    key->SetVariableConfigKeyID(id);
    auto* board = engine::SceneObject::Create(id)->AddComponent<kestrun::VariableBlackboard>();
    kestrun::GlobalBlackboardKeeper::Add(key, board);
    return board;
}

// Opening an ad stores its reward callback instead of calling it. A test can therefore start the
// simulation or destroy the task between the opening and the reward, then pay out with RewardAll.
class AdsDouble : public IExtraRopeAds {
public:
    bool ready = true;
    bool internet = true;
    std::vector<std::string> designEvents;
    std::vector<std::string> opened;
    std::vector<std::function<void()>> pending;
    // An ad is ready for this one position alone, so asking about any other leaves the button
    // hidden.
    bool IsAdReady(const std::string& position) override { return ready && position == "upgrade_dj_mfzs"; }
    void OpenAd(const std::string& position, std::function<void()> onRewarded) override {
        opened.push_back(position);
        pending.push_back(std::move(onRewarded));
    }
    bool HasInternet() override { return internet; }
    void SendDesignEvent(const std::string& name) override { designEvents.push_back(name); }
    void RewardAll() {
        // The callbacks are moved out before they run. If one of them opens another ad, it is
        // appended to the emptied list rather than to the vector being iterated, and waits for the
        // next RewardAll.
        auto calls = std::move(pending);
        pending.clear();
        for (auto& call : calls) call();
    }
};

class VideosDouble : public IRewardedVideos {
public:
    bool pays = true;
    std::vector<std::string> placements;
    // Unlike the ads double, this one answers before returning, so the outcome of a click is
    // complete as soon as the click call ends. The pays flag decides whether the video counts as
    // watched.
    void ShowRV(std::function<void(bool)> onEnded, const std::string& placement) override {
        placements.push_back(placement);
        onEnded(pays);
    }
};

struct ExtraRopeOffer : ::testing::Test {
    // The budget of 4 is less than the 5 units between pins 3 and 5, so a single drag reaches it.
    // An extra rope of 0, not negative, gives the level its blackboard. This member has to stay
    // first, because the initialisers of later members read from it.
    RopeLevel level{{.maxRopeLength = 4.0f, .extraRope = 0.0f}};
    kestrun::BlackboardKey* uiKey = nullptr;
    // The level's progression blackboard, which its syncer reads.
    kestrun::BlackboardKey* progressKey = level.boardKey;
    kestrun::ButtonCVK* buttonKey = MakeKey<kestrun::ButtonCVK>("ExtraRopeButton");
    kestrun::intCVK* levelCountKey = MakeKey<kestrun::intCVK>("LevelCount");
    // The keeper hands out a more general blackboard type, so a cast is needed. The pointer would
    // be null if the level registered another kind, and Start would then fail on it.
    kestrun::CustomVariableBlackboard* progress =
        dynamic_cast<kestrun::CustomVariableBlackboard*>(kestrun::GlobalBlackboardKeeper::Get(level.boardKey));
    engine::SceneObject* holder = engine::SceneObject::Create("ExtraRopeHolder");
    engine::Button* button = nullptr;
    velmor::GameEvent* simulationStarted = level.Asset<velmor::GameEvent>("SimulationStarted");
    int gainedRaises = 0;
    AdsDouble ads;
    // Declared after the level and the ads double, so it is destroyed before both and does not
    // outlive what it points to.
    ExtraRopeGameplayState task;

    ExtraRopeOffer() {
        // The double is installed globally, so the destructor must reset it; otherwise the next
        // test would be left with a pointer into a destroyed fixture.
        ExtraRopeAds::Set(&ads);
        engine::SceneObject* buttonObject = engine::SceneObject::Create("ExtraRopeButton");
        buttonObject->transform()->SetParent(holder->transform(), false);
        button = buttonObject->AddComponent<engine::Button>();
        // The button sits under a holder, and the offer shows or hides the holder. Tests therefore
        // check the holder's active state, starting from hidden.
        holder->SetActive(false);
        // The task is given keys, not the button itself: it gets the button from this blackboard,
        // where it is stored as a boxed reference.
        Board("GameplayUI", uiKey)->SetValueOrCreateNewAndSet(*buttonKey, engine::Boxed::Of(engine::Ref<engine::Button>(button)));
        level.Count(level.extraGained, gainedRaises);
        task.GameplayUIBlackboardKey = uiKey;
        task.ExtraRopeButtonCVK = buttonKey;
        task.ProgressionBB = progressKey;
        task.LevelCountCVK = levelCountKey;
        task.ExtraRopeCVK = level.extraKey;
        task.RopeLengthReachedMax = level.reachedMax;
        task.ExtraRopeGained = level.extraGained;
        task.SimulationStartedEvent = simulationStarted;
    }
    ~ExtraRopeOffer() override { ExtraRopeAds::Reset(); }

    void Start(int levelCount, bool tutorial = false) {
        // The level count and tutorial flag are written before Execute, so the run starts with the
        // values of its own case.
        progress->SetValueOrCreateNewAndSet(*levelCountKey, engine::Boxed::Of(levelCount));
        task.TutorialActive.SetValue(tutorial);
        task.Execute();
    }
    // A drag past the 4-unit budget.
    void Overdraw() {
        // The pins are 5 units apart and the budget is 4, so the pull toward pin 5 runs out 1 unit
        // short and the maximum-length signal is raised.
        level.Press(level.PinPosition(3));
        level.Step(4);
        level.DragTo(level.PinPosition(5));
        level.Release();
    }
};

TEST_F(ExtraRopeOffer, ShowsOnlyFromTheThirdLevelAndOutsideTutorials) {
    struct Case {
        int levelCount;
        bool tutorial;
        bool offered;
    };
    // Levels 2 and 3 sit on either side of the limit. Level 7 is high enough, so the tutorial flag
    // alone rules it out.
    for (Case c : {Case{1, false, false}, Case{2, false, false}, Case{3, false, true}, Case{7, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelCount << (c.tutorial ? " in a tutorial" : ""));
        // One fixture serves all four cases. The third leaves the holder shown and an event
        // recorded, which would make the fourth fail without this clearing.
        ads.designEvents.clear();
        holder->SetActive(false);
        Start(c.levelCount, c.tutorial);
        level.reachedMax->Raise();
        EXPECT_EQ(holder->activeSelf(), c.offered);
        EXPECT_EQ(ads.designEvents.size(), c.offered ? 1u : 0u);
    }
}

TEST_F(ExtraRopeOffer, TheAdGrantsOneMoreBudgetAndRaisesExtraRopeGained) {
    Start(3);
    Overdraw();
    ASSERT_EQ(level.reachedMaxPayloads.size(), 1u);
    ASSERT_TRUE(holder->activeSelf());
    EXPECT_EQ(ads.designEvents, std::vector<std::string>{"ExtraRopeButtonAppeared"});
    button->onClick.Invoke();
    EXPECT_EQ(ads.opened, std::vector<std::string>{"upgrade_dj_mfzs"});
    EXPECT_EQ(gainedRaises, 0) << "nothing before the reward";
    ads.RewardAll();
    // The variable started at 0, and the reward adds 100, one whole budget.
    EXPECT_FLOAT_EQ(level.extraVariable->Value(), 100.0f);
    EXPECT_EQ(gainedRaises, 1);
    EXPECT_TRUE(level.controller->ExtraRopeGained());
    EXPECT_FALSE(holder->activeSelf());
    button->onClick.Invoke();
    EXPECT_EQ(ads.opened.size(), 1u) << "the offer is over";
}

TEST_F(ExtraRopeOffer, WithoutAReadyAdTheButtonStaysHiddenButTheEventIsSentAndTheClickArmed) {
    ads.ready = false;
    Start(4);
    Overdraw();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(ads.designEvents.size(), 1u);
    // Invoking onClick directly runs its listeners even though the holder is hidden. The ad is
    // still requested, so readiness decides visibility and not whether a click is handled.
    button->onClick.Invoke();
    EXPECT_EQ(ads.opened.size(), 1u);
}

TEST_F(ExtraRopeOffer, TheDesignEventIsSentOncePerRun) {
    Start(3);
    level.reachedMax->Raise();
    level.reachedMax->Raise(); // the offer stopped listening at the first
    EXPECT_EQ(ads.designEvents.size(), 1u);
    // Ends the first run before the task is executed again. The new run listens afresh, which
    // takes the total from 1 to 2.
    simulationStarted->Raise();
    Start(3); // the next run of the task, as a restarted level gives
    level.reachedMax->Raise();
    EXPECT_EQ(ads.designEvents.size(), 2u);
}

TEST_F(ExtraRopeOffer, NoDesignEventWithoutInternet) {
    ads.internet = false;
    Start(4);
    Overdraw();
    // The connection affects the design event and nothing else here: the button still appears as
    // long as an ad is ready.
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(ads.designEvents.empty());
}

TEST_F(ExtraRopeOffer, TheSimulationHidesTheButtonButAnAdOpenedBeforeStillGrants) {
    Start(3);
    Overdraw();
    // The click has to come before the simulation starts. The reward callback is then already
    // pending, and hiding the button must not cancel it.
    button->onClick.Invoke();
    simulationStarted->Raise();
    EXPECT_FALSE(holder->activeSelf());
    ads.RewardAll();
    EXPECT_FLOAT_EQ(level.extraVariable->Value(), 100.0f);
    EXPECT_EQ(gainedRaises, 1);
}

TEST_F(ExtraRopeOffer, AnAdRewardingAfterTheTaskIsGoneGrantsNothing) {
    {
        // A task local to this block, so that it is destroyed at the closing brace while the ads
        // double still holds its callback. The fixture's own task is never executed here and
        // cannot be the one that grants.
        ExtraRopeGameplayState shortLived;
        shortLived.GameplayUIBlackboardKey = uiKey;
        shortLived.ExtraRopeButtonCVK = buttonKey;
        shortLived.ProgressionBB = progressKey;
        shortLived.LevelCountCVK = levelCountKey;
        shortLived.ExtraRopeCVK = level.extraKey;
        shortLived.RopeLengthReachedMax = level.reachedMax;
        progress->SetValueOrCreateNewAndSet(*levelCountKey, engine::Boxed::Of(5));
        shortLived.Execute();
        Overdraw();
        button->onClick.Invoke();
    }
    // The callback does run, but after its task has been destroyed, so it must notice this and
    // leave the variable at 0.
    ads.RewardAll();
    EXPECT_FLOAT_EQ(level.extraVariable->Value(), 0.0f);
    level.reachedMax->Raise(); // nothing left subscribed
}

// --- the fail panel's grant

struct FailPanelGrant : ExtraRopeOffer {
    kestrun::BlackboardKey* failKey = nullptr;
    kestrun::ButtonCVK* failButtonKey = MakeKey<kestrun::ButtonCVK>("FailExtraRope");
    engine::Button* failButton = engine::SceneObject::Create("FailExtraRope")->AddComponent<engine::Button>();
    kestrun::EventSignalContainer<>* restart = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    int restarts = 0;
    VideosDouble videos;
    ExtraRopeEndGameState panel;
    // The graph flag both tasks bind.
    bool extraRopeActive = false;

    FailPanelGrant() {
        // Installed globally like the ads double, and reset in the destructor for the same reason.
        // The base fixture's destructor then resets the ads.
        RewardedVideoProxy::Set(&videos);
        Board("FailPanel", failKey)->SetValueOrCreateNewAndSet(*failButtonKey, engine::Boxed::Of(engine::Ref<engine::Button>(failButton)));
        restart->Register(kestrun::Action<>([this] { ++restarts; }));
        panel.FailPanelBBKey = failKey;
        panel.ExtraRopeButtonCVK = failButtonKey;
        panel.RestartLevelSignal = restart;
    }
    ~FailPanelGrant() override { RewardedVideoProxy::Reset(); }

    void ShowFailPanel() {
        // Each task has its own copy of the flag, so the fixture carries it by hand: in before
        // Execute and back out afterwards.
        panel.ExtraRopeActive.SetValue(extraRopeActive);
        panel.Execute();
        extraRopeActive = panel.ExtraRopeActive.Value();
    }
    void ClickFailButton() {
        failButton->onClick.Invoke();
        // Copied out again because the grant happens in the click, after ShowFailPanel has already
        // read the flag.
        extraRopeActive = panel.ExtraRopeActive.Value();
    }
    void StartLevel() {
        task.ExtraRopeActive.SetValue(extraRopeActive);
        // Level 5 is past the limit for offers and outside a tutorial, so neither condition
        // interferes with the grant.
        Start(5);
        extraRopeActive = task.ExtraRopeActive.Value();
    }
};

TEST_F(FailPanelGrant, ASkippedVideoChangesNothing) {
    videos.pays = false;
    ShowFailPanel();
    ClickFailButton();
    EXPECT_EQ(videos.placements, std::vector<std::string>{"RV_Request_Extra_Rope_Endgame"});
    EXPECT_FALSE(extraRopeActive);
    EXPECT_EQ(restarts, 0);
    // The panel is not executed again, so the second click uses the listener armed the first time.
    // A skipped video must leave that listener in place.
    videos.pays = true;
    ClickFailButton();
    EXPECT_EQ(restarts, 1) << "the button stays armed";
}

TEST_F(FailPanelGrant, IsAddedInExactlyOneRestartedLevel) {
    ShowFailPanel();
    ClickFailButton();
    EXPECT_TRUE(extraRopeActive);
    EXPECT_EQ(restarts, 1);
    ClickFailButton();
    EXPECT_EQ(restarts, 1) << "one grant per panel";

    // The flag is true on entry, so the start itself adds 100, raises the gained signal once and
    // clears the flag. No ad or drag is involved.
    StartLevel(); // the restarted level
    EXPECT_FLOAT_EQ(level.extraVariable->Value(), 100.0f);
    EXPECT_EQ(gainedRaises, 1);
    EXPECT_FALSE(extraRopeActive) << "consumed by the level that got it";

    // The flag is now false, so the amount stays at 100 instead of reaching 200. The level object
    // is the same one; just the task is run again.
    StartLevel(); // the level after
    EXPECT_FLOAT_EQ(level.extraVariable->Value(), 100.0f);
    EXPECT_EQ(gainedRaises, 1);
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

TEST(PersistantExtraRopeRemoteController, EmptiesTheExtraRopeAtEachResetOnlyWhileTheSwitchIsOn) {
    kestrun::BlackboardKey* boardKey = nullptr;
    // One blackboard holds both the amount and the switch, so both of the controller's fields
    // below use the same blackboard key.
    kestrun::VariableBlackboard* board = Board("RemoteAndProgress", boardKey);
    auto* amountKey = MakeKey<kestrun::floatCVK>("ExtraRopeAmount");
    auto* switchKey = MakeKey<kestrun::boolCVK>("ResetExtraRopeEachLevel");
    board->SetValueOrCreateNewAndSet(*amountKey, engine::Boxed::Of(130.0f));
    board->SetValueOrCreateNewAndSet(*switchKey, engine::Boxed::Of(false));
    auto* reset = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    auto* controller = engine::SceneObject::Create("ExtraRopeRemote")->AddComponent<PersistantExtraRopeRemoteController>();
    controller->ExtraRopeAmountCVK.Key = amountKey;
    // With the Global option the field is resolved through its BlackboardKey, so the key and the
    // option have to be set together, before the prepare phase.
    controller->ExtraRopeAmountCVK.Options = kestrun::VariableFieldOptions::Global;
    controller->ExtraRopeAmountCVK.BlackboardKey = boardKey;
    controller->ResetExtraRopeEachLevelCVK.Key = switchKey;
    controller->ResetExtraRopeEachLevelCVK.Options = kestrun::VariableFieldOptions::Global;
    controller->ResetExtraRopeEachLevelCVK.BlackboardKey = boardKey;
    controller->ResetEventSignal = reset;
    controller->OnApplicationPrepare(false);
    controller->OnApplicationPrepare(true); // a replayed phase subscribes nothing twice

    auto amount = kestrun::GlobalBlackboardKeeper::GetVariable<float>(boardKey, *amountKey);
    reset->Raise();
    EXPECT_FLOAT_EQ(amount->Value(), 130.0f) << "switch off: the extra rope carries over";
    // The switch is turned on after the controller has subscribed, and the next reset already
    // obeys it. The value must therefore be read at each reset and not kept from the preparation:
    // the first reset leaves 130, the second gives 0.
    board->SetValueOrCreateNewAndSet(*switchKey, engine::Boxed::Of(true)); // the remote value arrives
    reset->Raise();
    EXPECT_FLOAT_EQ(amount->Value(), 0.0f);
}

} // namespace
} // namespace game::test
