// The undo button and the halo of the previous attempt on the real drawing
// level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../drawing/rope_level.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_owner.h"
#include "engine/ui/button.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "game/rope/aids/control_rope_halo.h"
#include "game/rope/aids/control_undo_button.h"
#include "game/rope/aids/rewarded_video_proxy.h"
#include "game/rope/drawing/level_solutions.h"

namespace game::test {
namespace {

template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Creates the key itself and hands it back through the reference, since the caller must give the
// task the same key under which the board is registered. The board is returned for filling in
// values.
kestrun::VariableBlackboard* Board(const std::string& id, kestrun::BlackboardKey*& key) {
    key = engine::DataAsset::Create<kestrun::BlackboardKey>();
    key->SetVariableConfigKeyID(id);
    auto* board = engine::SceneObject::Create(id)->AddComponent<kestrun::VariableBlackboard>();
    kestrun::GlobalBlackboardKeeper::Add(key, board);
    return board;
}

struct UndoButton : ::testing::Test {
    // Declared before the task, so it is built first and destroyed last; the task refers to the
    // level's rope controller and must not outlive it.
    RopeLevel level;
    kestrun::BlackboardKey* panelKey = nullptr;
    kestrun::SceneObjectCVK* undoKey = MakeKey<kestrun::SceneObjectCVK>("UndoButton");
    engine::SceneObject* undoObject = engine::SceneObject::Create("Undo");
    engine::Button* button = undoObject->AddComponent<engine::Button>();
    ControlUndoButton task;

    UndoButton() {
        // The task finds its button through this blackboard entry, so the entry has to exist
        // before Execute at the end of the constructor. Execute also sets the first state: with no
        // rope drawn, the button is hidden.
        Board("GameplayPanel", panelKey)
            ->SetValueOrCreateNewAndSet(*undoKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(undoObject)));
        task.RopeControllerSceneobject.SetValue(level.controller->sceneObject());
        task.GameplayPanelBBKey = panelKey;
        task.UndoButtonCVK = undoKey;
        task.Execute();
    }
};

TEST_F(UndoButton, ShowsWhileARopeCanBeUndoneAndGivesItsLengthBack) {
    EXPECT_FALSE(undoObject->activeSelf()) << "nothing to undo yet";
    level.Draw(3, 5);
    EXPECT_TRUE(undoObject->activeSelf());
    level.Draw(3, 7);
    // With two ropes drawn, the first click removes one and the button has to stay. The second
    // click empties the level, which hides the button and brings the budget text back to "100".
    button->onClick.Invoke();
    EXPECT_TRUE(undoObject->activeSelf()) << "one rope is left";
    EXPECT_EQ(level.controller->Ropes().size(), 1u);
    button->onClick.Invoke();
    EXPECT_FALSE(undoObject->activeSelf()) << "undoing the only rope hides it";
    EXPECT_EQ(level.BudgetText(), "100");
    // Hiding the button must not end the task's listening: a rope drawn afterwards has to bring it
    // back without another Execute.
    level.Draw(3, 5);
    EXPECT_TRUE(undoObject->activeSelf()) << "a new rope shows it again";
}

TEST_F(UndoButton, AStoppedTaskNoLongerUndoes) {
    level.Draw(3, 5);
    task.Stop();
    // The event is invoked directly, so it would reach a listener that was still attached and
    // leave 0 ropes. The remaining rope shows that Stop detached the task.
    button->onClick.Invoke();
    EXPECT_EQ(level.controller->Ropes().size(), 1u);
}

// --- the halo of the previous attempt

class VideosDouble : public IRewardedVideos {
public:
    // Can be switched between two requests, so one test covers both an unpaid and a paid video.
    bool pays = true;
    std::vector<std::string> placements;
    // Notes the placement and then ends the video within the same call. The reward is therefore
    // settled by the time the click handler returns, and a test can check it on the next line.
    void ShowRV(std::function<void(bool)> onEnded, const std::string& placement) override {
        placements.push_back(placement);
        onEnded(pays);
    }
};

struct RopeHalo : ::testing::Test {
    // The level must come before the members below, whose initialisers already create their events
    // through it.
    RopeLevel level{{.singleRopeLength = 10.0f}};
    kestrun::BlackboardKey* gameModeKey = nullptr;
    kestrun::SceneObjectCVK* ropeControllerKey = MakeKey<kestrun::SceneObjectCVK>("RopeController");
    kestrun::SceneObjectCVK* solutionsKey = MakeKey<kestrun::SceneObjectCVK>("LevelSolutions");
    LevelSolutions* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
    engine::SceneObject* haloTemplate = engine::SceneObject::Create("HaloTemplate");
    velmor::GameEvent* simulationStarted = level.Asset<velmor::GameEvent>("SimulationStarted");
    velmor::GameEvent* decided = level.Asset<velmor::GameEvent>("HaloButtonDecided");
    std::vector<bool> decisions;
    ControlRopeHalo task;

    RopeHalo() {
        // The task's graph lives outside the level, as the halo needs.
        auto* owner = engine::SceneObject::Create("GameGraph")->AddComponent<engine::GraphOwner>();
        owner->SetGraphAsset(engine::GraphAsset::Parse(R"({"nodes": []})", "game.graph.json"));
        owner->StartGraph();
        task.SetGraph(owner->graph());
        auto* board = Board("GameMode", gameModeKey);
        board->SetValueOrCreateNewAndSet(*ropeControllerKey,
                                         engine::Boxed::Of(engine::Ref<engine::SceneObject>(level.controller->sceneObject())));
        board->SetValueOrCreateNewAndSet(*solutionsKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(solutions->sceneObject())));
        haloTemplate->SetActive(false);
        // The payload must hold a bool, as Unbox<bool> asks for exactly that. Keeping them in a
        // list checks how often the decision was raised as well as its value.
        decided->AddInstantListener([this](engine::Boxed payload) { decisions.push_back(payload.Unbox<bool>()); });
        task.RopeHaloTemplate.SetValue(haloTemplate);
        task.GameModeBlackboardKey = gameModeKey;
        task.RopeControllerCVK = ropeControllerKey;
        task.LevelSolutionsCVK = solutionsKey;
        // This is the level's own event, so a real press in the level also tells the task that an
        // attempt has begun.
        task.DrawStartedEvent = level.drawStarted;
        task.SimulationStartedEvent = simulationStarted;
        task.HaloButtonDecidedEvent = decided;
    }

    // One attempt of a level: the task runs from the level's start.
    void Begin(int levelCount, bool haloActive) {
        // Level number and halo flag are inputs that Execute reads to decide whether the earlier
        // couples may be shown, so both are set before it runs.
        task.LevelCount.SetValue(levelCount);
        task.HaloActive.SetValue(haloActive);
        task.Execute();
        RopeLevel::Step(2);
    }
    // The attempt fails and the level restarts: its ropes go, the graph stops the task.
    void Restart() {
        // Stops the task before the level drops its ropes. The couples recorded in the attempt
        // have to outlive this, since the next Begin on the same task shows them as halos.
        task.Stop();
        level.resetGame->Raise();
        RopeLevel::Step(2);
    }
    std::vector<engine::Vector3> HaloPositions() const {
        std::vector<engine::Vector3> positions;
        // Skips halos that no longer exist, so the result can be shorter than the task's own list;
        // a test that cares about the number checks ropeHalos() as well.
        for (const auto& halo : task.ropeHalos())
            if (halo) positions.push_back(halo->transform()->position());
        return positions;
    }
};

TEST_F(RopeHalo, ARetryOfTheSameLevelShowsThePreviousCouplesUntilTheFirstNewRope) {
    engine::LogCapture log;
    Begin(6, false);
    EXPECT_TRUE(log.Contains("Is rope halo active : False"));
    EXPECT_TRUE(task.ropeHalos().empty());
    level.Draw(3, 5); // the press raises DrawStarted: the attempt begins
    level.Draw(7, 3);
    // The couples are kept in drawing order with their ends as they were drawn, so {7, 3} is not
    // turned into {3, 7}.
    EXPECT_EQ(task.previousDrawn(), (std::vector<SolutionCouple>{{3, 5}, {7, 3}}));
    EXPECT_EQ(task.previousLevel(), 6);
    Restart();

    Begin(6, true); // the halo was earned on the fail panel
    // Same level number, halo flag on and two couples recorded: together these put the halos up
    // right at the start, before anything is drawn.
    EXPECT_TRUE(task.isActive());
    EXPECT_EQ(HaloPositions(), (std::vector<engine::Vector3>{{2.5f, 0.5f, 0}, {0, 0.5f, 2}}));
    ASSERT_EQ(task.ropeHalos().size(), 2u);
    EXPECT_EQ(task.ropeHalos()[0]->transform()->parent(), solutions->transform());
    EXPECT_FLOAT_EQ(task.ropeHalos()[1]->transform()->localScale().y, 2.0f);
    // One decision per Begin, and both are false: the second stays false even though the halo is
    // active in that attempt.
    EXPECT_EQ(decisions, (std::vector<bool>{false, false})) << "the in-level offer is never made";

    // The start of the new attempt is raised by hand and then again by the press inside Draw. The
    // record must still hold {3, 5} once, with the two couples of the earlier attempt gone.
    level.drawStarted->Raise();
    level.Draw(3, 5);
    EXPECT_FALSE(task.isActive());
    EXPECT_TRUE(task.ropeHalos().empty()) << "the first rope of the attempt removes them";
    EXPECT_EQ(task.previousDrawn(), (std::vector<SolutionCouple>{{3, 5}}));
}

TEST_F(RopeHalo, AnotherLevelOrASkippedLevelShowsNone) {
    Begin(6, false);
    level.Draw(3, 5);
    Restart();
    // The flag is on and a couple from level 6 is still recorded, so the level number alone keeps
    // the halo away here.
    Begin(7, true);
    EXPECT_TRUE(task.ropeHalos().empty()) << "level 7 is not the level the couples were drawn in";
    Restart();

    task.LevelSkipped.SetValue(true);
    Begin(7, true);
    EXPECT_TRUE(task.ropeHalos().empty());
}

TEST_F(RopeHalo, TheInLevelOfferEarnsTheHaloOnlyWhenTheVideoPays) {
    VideosDouble videos;
    RewardedVideoProxy::Set(&videos);
    Begin(6, false);
    level.Draw(3, 5);
    Restart();
    // The flag is off again, so the earlier couple is known but not shown. That is the starting
    // point for the in-level offer.
    Begin(6, false);
    videos.pays = false;
    // An unpaid video leaves the flag off, so the offer can be taken again; the second click uses
    // the same attempt.
    task.OnIngameHaloButtonClicked();
    EXPECT_FALSE(task.HaloActive.Value());
    videos.pays = true;
    task.OnIngameHaloButtonClicked();
    EXPECT_TRUE(task.HaloActive.Value());
    // The halo appears within the click itself, with no further Begin: one recorded couple gives
    // one halo.
    EXPECT_EQ(task.ropeHalos().size(), 1u);
    // The unpaid request is listed too, so both clicks reached the video service under the same
    // placement name.
    EXPECT_EQ(videos.placements, (std::vector<std::string>{"RV_Request_Rope_Halo_Ingame", "RV_Request_Rope_Halo_Ingame"}));
}

TEST(HandleRopeHaloUI, APaidVideoEarnsTheHaloRestartsTheLevelAndHidesTheOffer) {
    engine::Application::SetPlaying(true);
    auto* signal = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    int restarts = 0;
    // Counts restarts through the signal, the only route by which this task can restart a level,
    // so no real level is needed here.
    signal->Register(kestrun::Action<>([&restarts] { ++restarts; }));
    engine::Button* offer = engine::SceneObject::Create("HaloOffer")->AddComponent<engine::Button>();
    HandleRopeHaloUI task;
    task.Button.SetValue(offer);
    task.RestartLevelIfFailPanelSignal = signal;

    // Without a paid video the task only shows the offer and succeeds at once. It does not wait
    // for the player to press.
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_TRUE(offer->sceneObject()->activeSelf());
    EXPECT_EQ(restarts, 0);

    // Stands for a video that has paid. The next Execute turns it into the halo flag and clears
    // it, so one video cannot restart the level twice.
    task.RVSuccessful.SetValue(true);
    engine::LogCapture log;
    task.Execute();
    EXPECT_TRUE(task.HaloActive.Value());
    EXPECT_FALSE(task.RVSuccessful.Value());
    EXPECT_EQ(restarts, 1);
    // The order matters: the reward is logged first, and the second line comes from a listener on
    // the signal, which proves that the signal was really raised.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"RV is successfull", "Signal raised correctly"}));
    EXPECT_FALSE(offer->sceneObject()->activeSelf());

    task.RVSuccessful.SetValue(true);
    // Empties the capture so that the list below covers this run alone. A listener added again by
    // each Execute would write "Signal raised correctly" more than once here.
    log.Clear();
    task.Execute();
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"RV is successfull", "Signal raised correctly"}))
        << "the logging listener is registered once, however often the panel runs";
}

} // namespace
} // namespace game::test
