// The acceptance check of a corrected level on the real drawing level, its
// start button and its tutorial controller: what is refused, which ropes
// are undone, the tutorial after the pause, and the button's return.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/level_flow/tutorials/level_solution_corrected_level.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/start_simulation_button.h"
#include "tutorial_level.h"

namespace game::test {
namespace {

using Couples = std::vector<SolutionCouple>;

// Builds a start button and a corrected-level check around a TutorialLevel, then compares the
// outcome of a press with the ropes drawn before it. Build() must come first in each test, because
// it creates both components and starts the game mode. Draw() then adds ropes, Press() asks for
// the simulation, and the two counters tell whether it started or was refused. Drawn() and the
// budget text show which ropes survived and what they cost.
struct CorrectedLevel : ::testing::Test {
    // The reference solution: 3-7 and 5-9.
    TutorialLevel t{{Solution({{3, 7}, {5, 9}}), Solution({{3, 5}, {3, 7}})}};
    // Uses t, as the next member does, so t has to stay declared above them: members are
    // initialised in declaration order.
    kestrun::EventSignalContainer<>* simulationState = t.level.Asset<kestrun::EventSignalContainer<>>("SimulationState");
    velmor::GameEvent* drawRejected = t.level.Asset<velmor::GameEvent>("DrawRejected");
    StartSimulationButton* start = nullptr;
    LevelSolutionCorrectedLevel* check = nullptr;
    int simulations = 0;
    int rejections = 0;

    // Sets up the button before the check, which holds a pointer to it. Both objects stay inactive
    // while their fields are filled in, so the components wake with their wiring complete. The
    // three arguments are what the tests vary: forbidden couples, forbidden whole drawings, and
    // whether a refusal also removes ropes outside the reference solution.
    void Build(Couples restrictedCouples, std::vector<LevelSolution> restrictedSolutions, bool destroyIncorrect) {
        engine::SceneObject* buttonObject = engine::SceneObject::Create("StartButton");
        buttonObject->SetActive(false);
        buttonObject->AddComponent<engine::Image>();
        buttonObject->AddComponent<engine::Button>();
        start = buttonObject->AddComponent<StartSimulationButton>();
        start->GameModeStartedSignal = t.gameModeStarted;
        start->FirstPinConnectedEvent = t.level.firstPinConnected;
        start->SimulationStateSignal = simulationState;
        buttonObject->SetActive(true);

        engine::SceneObject* object = engine::SceneObject::Create("CorrectedLevel");
        object->SetActive(false);
        check = object->AddComponent<LevelSolutionCorrectedLevel>();
        check->_ropeControllerGO = kestrun::VarField<kestrun::SceneObjectCVK>(
            kestrun::VariableFieldOptions::Direct, engine::Ref<engine::SceneObject>(t.level.controller->sceneObject()));
        check->_tutorialControllerGO = kestrun::VarField<kestrun::SceneObjectCVK>(
            kestrun::VariableFieldOptions::Direct, engine::Ref<engine::SceneObject>(t.tutorial->sceneObject()));
        check->_startSimulationButton = start;
        check->_restrictedCouples = std::move(restrictedCouples);
        check->_restrictedSolutions = std::move(restrictedSolutions);
        check->_levelSolutions = t.solutions;
        check->_drawRejectedEvent = drawRejected;
        check->_destroyIncorrectRopesIfSolutionApplied = destroyIncorrect;
        object->SetActive(true);

        // The counting listeners are added before the game mode starts, so a simulation or
        // rejection raised during start-up would be counted too.
        simulationState->Register(kestrun::Action<>([this] { ++simulations; }));
        drawRejected->AddInstantListener([this](engine::Boxed) { ++rejections; });
        // Initialise, raise the started signal, then start: the same order as in the
        // authored-scene test. The single frame afterwards lets the components settle before a
        // test draws.
        check->OnGameModeInitialize(true);
        t.gameModeStarted->Raise();
        check->OnGameModeStart(true);
        RopeLevel::Step(1);
    }

    void Press() { start->button()->Click(); }
    // Lists couples in the controller's rope order with the start pin first, so a rope drawn from
    // 9 to 5 is read as {9, 5}.
    Couples Drawn() const {
        Couples couples;
        for (const auto& rope : t.level.controller->Ropes())
            couples.push_back({rope->StartPin()->PinID, rope->EndPin()->PinID});
        return couples;
    }
};

TEST_F(CorrectedLevel, ARestrictedCoupleInReverseOrderIsRefusedAndOnlyItsRopeUndone) {
    Build({{3, 5}}, {}, false);
    engine::LogCapture log;
    t.level.Draw(3, 7);
    EXPECT_TRUE(start->IsActivated()) << "the first rope shows the button";
    t.level.Draw(5, 3);
    // The budget stands at 80 after 3-7, and 5-3 costs 25, which leaves 55. Undoing that rope must
    // bring it back to 80.
    ASSERT_EQ(t.level.BudgetText(), "55");
    Press();

    EXPECT_EQ(simulations, 0);
    EXPECT_EQ(rejections, 1);
    EXPECT_EQ(Drawn(), (Couples{{3, 7}}));
    EXPECT_EQ(t.level.BudgetText(), "80") << "the undone rope's length is given back";
    EXPECT_FALSE(start->IsActivated());
    // Compares the complete list of info messages, so an additional info message anywhere between
    // the capture and this line breaks the test.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Assigned", "Reject checked", "Rejected"}));

    // The two waits bracket the pause: nothing is shown at 0.9 s, and the halo is there at 1.1 s.
    // Rope 3-7 survived the refusal, so the first undrawn couple of the reference is 5-9.
    TutorialLevel::Seconds(0.9f);
    EXPECT_FALSE(t.HaloShown()) << "the tutorial waits a second";
    TutorialLevel::Seconds(0.2f);
    EXPECT_TRUE(t.Shows({5, 9})) << "the full tutorial resumes at the reference's first undrawn couple";

    t.level.Draw(3, 5); // wrong again
    EXPECT_TRUE(start->IsActivated()) << "the next rope shows the button";
    Press();
    EXPECT_EQ(simulations, 1) << "the check ran once: the next press starts the simulation";
}

TEST_F(CorrectedLevel, AKnownWrongDrawingIsRefusedAndKeepsOnlyReferenceCouplesWhenAsked) {
    // The forbidden drawing is 3-5 with 5-9, but the ropes are drawn as 5-3 and 9-5, so the match
    // has to ignore direction. With the last argument true, 9-5 stays because the reference
    // contains 5-9.
    Build({}, {Solution({{3, 5}, {5, 9}})}, true);
    t.level.Draw(5, 3);
    t.level.Draw(9, 5);
    Press();
    EXPECT_EQ(simulations, 0);
    EXPECT_EQ(Drawn(), (Couples{{9, 5}})) << "3-5 is outside the reference solution";
}

TEST_F(CorrectedLevel, AKnownWrongDrawingIsRefusedWithoutUndoingAnythingByDefault) {
    // The same forbidden drawing with the last argument false: the press is still refused, yet
    // both ropes remain.
    Build({}, {Solution({{3, 5}, {5, 9}})}, false);
    t.level.Draw(3, 5);
    t.level.Draw(5, 9);
    Press();
    EXPECT_EQ(rejections, 1);
    EXPECT_EQ(Drawn(), (Couples{{3, 5}, {5, 9}}));
}

TEST_F(CorrectedLevel, AnAcceptedDrawingStartsTheSimulationAndTheCheckIsGone) {
    // Both kinds of restriction are set, and 3-7 with 5-9 meets neither: it lacks the couple 3-5
    // and differs from the forbidden drawing.
    Build({{3, 5}}, {Solution({{3, 5}, {5, 9}})}, false);
    t.level.Draw(3, 7);
    t.level.Draw(5, 9);
    Press();
    EXPECT_EQ(simulations, 1);
    EXPECT_EQ(rejections, 0);
    EXPECT_FALSE(start->SimulationButtonAccepted);
    EXPECT_EQ(Drawn(), (Couples{{3, 7}, {5, 9}}));
}

TEST_F(CorrectedLevel, ARefusedRopeBuiltOutsideTheDrawingIsRemovedWithoutTouchingTheBudget) {
    Build({{3, 5}}, {}, false);
    t.level.Draw(3, 7);
    // An authored rope: built by the rope builder itself, never charged, not on the undo stack.
    t.level.connection->PrepareRope(t.level.PinCollider(3));
    // The prepared rope needs some frames before it can be connected, which the assertion below
    // confirms.
    RopeLevel::Step(5);
    ASSERT_TRUE(t.level.connection->LastRopeReady());
    t.level.connection->ConnectActiveRopeTo(t.level.PinCollider(5));
    ASSERT_EQ(Drawn(), (Couples{{3, 7}, {3, 5}}));
    // Still 80 with two ropes present, so the second was never charged. A refusal that refunded it
    // anyway would push the budget above 80.
    ASSERT_EQ(t.level.BudgetText(), "80");
    Press();
    EXPECT_EQ(rejections, 1);
    EXPECT_EQ(Drawn(), (Couples{{3, 7}}));
    EXPECT_EQ(t.level.BudgetText(), "80");
    // The one pack left belongs to the drawn rope 3-7; removing the authored rope must not take
    // that entry off the stack.
    EXPECT_EQ(t.level.controller->createdRopePacks().size(), 1u);
}

// The wiring a tutorial level uses: the event that starts the full tutorial
// is the start button's tutorial-started event, and the tutorial's end its
// tutorial-ended event.
TEST(TutorialLevelWiring, TheStartButtonWaitsForTheFullTutorialToEnd) {
    TutorialLevel t({Solution({{3, 7}, {5, 9}})});
    engine::SceneObject* buttonObject = engine::SceneObject::Create("StartButton");
    buttonObject->SetActive(false);
    buttonObject->AddComponent<engine::Image>();
    buttonObject->AddComponent<engine::Button>();
    auto* start = buttonObject->AddComponent<StartSimulationButton>();
    start->GameModeStartedSignal = t.gameModeStarted;
    start->FirstPinConnectedEvent = t.level.firstPinConnected;
    // Sharing these events links the two components: raising activate starts the tutorial and
    // tells the button to wait, and the tutorial's own completion releases it.
    start->TutorialStartedEvent = t.activate;
    start->TutorialEndedEvent = t.completed;
    buttonObject->SetActive(true);
    t.gameModeStarted->Raise();

    t.activate->Raise();
    EXPECT_TRUE(t.Shows({3, 7}));
    t.level.Draw(3, 7);
    EXPECT_FALSE(start->IsActivated()) << "the first rope does not show the button during the tutorial";
    EXPECT_TRUE(t.Shows({5, 9}));
    // Drawn in reverse on purpose: 9-5 must complete the couple 5-9 and, as the last one, end the
    // tutorial.
    t.level.Draw(9, 5);
    EXPECT_EQ(t.completedRaises, 1);
    EXPECT_TRUE(start->IsActivated()) << "the tutorial's end does";
}

} // namespace
} // namespace game::test
