// The tutorial controller on a real drawing level: which known solution the
// drawing forms, whether a hint can be given, the full and single tutorials,
// hints and the sweeping hand.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/render/mesh_renderer.h"
#include "engine/core/scene/transform.h"
#include "tutorial_level.h"

namespace game::test {
namespace {

using Draws = std::vector<std::pair<int, int>>;

// Draws the couples in list order and says nothing about a rope that did not come about, so a test
// that relies on the drawing has to check the rope count itself.
void DrawAll(RopeLevel& level, const Draws& draws) {
    for (const auto& [from, to] : draws) level.Draw(from, to);
}

// --- which known solution was drawn

struct UsedCase {
    const char* name;
    Draws draws;
    int expected;
};

class UsedSolution : public testing::TestWithParam<UsedCase> {};

// A match needs the same couples and the same number of them, in whatever order and direction they
// were drawn. The two solutions share no couple, so at most one can match here: 7-5 and 9-5 are
// both in the second, which gives 1.
TEST_P(UsedSolution, IsTheFirstKnownSolutionTheRopesFormExactly) {
    TutorialLevel t({Solution({{3, 5}, {3, 7}}), Solution({{5, 9}, {5, 7}})});
    DrawAll(t.level, GetParam().draws);
    ASSERT_EQ(t.level.controller->Ropes().size(), GetParam().draws.size());
    EXPECT_EQ(t.tutorial->GetUsedSolution(), GetParam().expected);
    EXPECT_EQ(t.tutorial->usedSolution(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, UsedSolution,
    testing::Values(UsedCase{"TheFirstInOrder", {{3, 5}, {3, 7}}, 0},
                    UsedCase{"TheSecondInAnotherOrderWithSwappedEnds", {{7, 5}, {9, 5}}, 1},
                    UsedCase{"AStrictPartIsNone", {{3, 5}}, -1},
                    UsedCase{"AnExtraRopeIsNone", {{3, 5}, {3, 7}, {5, 9}}, -1},
                    // A level won without ropes formed no known solution.
                    UsedCase{"NoRopesIsNone", {}, -1}),
    [](const testing::TestParamInfo<UsedCase>& info) { return std::string(info.param.name); });

// --- hint availability

struct HintCase {
    const char* name;
    std::vector<LevelSolution> solutions;
    float budget;
    Draws draws;
    bool available;
    int foundIndex; // -1: none
};

class HintAvailability : public testing::TestWithParam<HintCase> {};

// A solution counts when it holds every drawn rope. Its first undrawn couple alone is then
// measured against the rope left, and a solution with nothing left to draw is passed over for the
// next one.
TEST_P(HintAvailability, LooksAtTheFirstUndrawnCoupleOfEachSolutionThatHoldsTheDrawing) {
    const HintCase& c = GetParam();
    TutorialLevel t(c.solutions, {.maxRopeLength = c.budget});
    DrawAll(t.level, c.draws);
    const LevelSolution* found = nullptr;
    EXPECT_EQ(t.tutorial->IsHintAvabilable(found), c.available);
    // Compares addresses, so the result must point into the component's own vector; the fixture
    // was given a copy of the case's solutions.
    EXPECT_EQ(found, c.foundIndex < 0 ? nullptr : &t.solutions->Solutions[static_cast<size_t>(c.foundIndex)]);
}

// In the fourth case 5-3 completes the first solution, while the second still lacks 3-7 (4), which
// fits in the 15 left, so the index is 1. In the last case 3-5 leaves 5.5 of 10.5, too short for
// 5-9 (6).
INSTANTIATE_TEST_SUITE_P(
    Cases, HintAvailability,
    testing::Values(
        // 3-5 (5) does not fit in 4.5 and is first: 3-7 (4) is not tried although it would fit.
        HintCase{"ALongFirstCoupleHidesAShortLaterOne", {Solution({{3, 5}, {3, 7}})}, 4.5f, {}, false, -1},
        HintCase{"TheFittingFirstCoupleGivesIt", {Solution({{3, 7}, {3, 5}})}, 4.5f, {}, true, 0},
        HintCase{"ADrawnRopeOutsideEverySolutionGivesNone", {Solution({{3, 5}, {3, 7}})}, 20.0f, {{5, 9}}, false, -1},
        HintCase{"AFullyDrawnSolutionGivesNoneAndTheNextIsTried",
                 {Solution({{3, 5}}), Solution({{3, 5}, {3, 7}})}, 20.0f, {{5, 3}}, true, 1},
        HintCase{"TheBudgetLeftAfterTheDrawingCounts", {Solution({{3, 5}, {5, 9}})}, 10.5f, {{3, 5}}, false, -1}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST(HintAvailability, IsWrittenAfterEachRopeAndStaysFalseForTheLevelOnceFalse) {
    // 3-5 (5) leaves 7 of 12: 5-9 (6) fits; after it 1 is left and 5-7 (6.4) does not.
    TutorialLevel t({Solution({{3, 5}, {5, 9}, {5, 7}})}, {.maxRopeLength = 12.0f});
    EXPECT_TRUE(t.hintAvailable->Data()) << "written true at the start";
    t.level.Draw(3, 5);
    EXPECT_TRUE(t.hintAvailable->Data()) << "read with the budget left after the rope";
    t.level.Draw(5, 9);
    EXPECT_FALSE(t.hintAvailable->Data());
    // Takes off 5-9 and then 3-5. Drawing 3-5 again brings back the state with 7 left that read
    // true above, so the false below comes from the flag having been lowered once.
    t.level.controller->DestroyLastConnected();
    t.level.controller->DestroyLastConnected();
    t.level.Draw(3, 5);
    EXPECT_FALSE(t.hintAvailable->Data()) << "undoing does not bring hints back in this level";
}

// --- full tutorial

TEST(FullTutorial, SkipsCouplesAlreadyDrawnAndCompletesOnTheLast) {
    const SolutionCouple a{3, 7}, b{3, 5}, c{5, 9};
    TutorialLevel t({Solution({a, b, c})});
    t.level.Draw(3, 5); // b, before the tutorial
    t.activate->Raise();
    EXPECT_TRUE(t.Shows(a)) << "the tutorial starts at its first couple";
    EXPECT_TRUE(t.handObject->activeSelf());

    t.level.Draw(7, 3);
    EXPECT_TRUE(t.Shows(c)) << "b is drawn already: the guidance goes straight to c";
    // The index is the position in the solution, not a count of the hints shown, so skipping b
    // takes it from 0 to 2.
    EXPECT_EQ(t.tutorial->activeFullTutorialHintIndex(), 2);
    EXPECT_EQ(t.completedRaises, 0);

    t.level.Draw(9, 5);
    EXPECT_EQ(t.completedRaises, 1);
    EXPECT_FALSE(t.HaloShown());
    EXPECT_FALSE(t.handObject->activeSelf());
    EXPECT_FALSE(t.tutorial->HandRoutineRunning());
}

struct OtherRopeCase {
    const char* name;
    float budget;
    bool completes;
};

class FullTutorialOtherRope : public testing::TestWithParam<OtherRopeCase> {};

// A rope outside the guidance ends the tutorial when the rope left is strictly longer than the
// shown couple. With 10.0 the 6-long rope leaves exactly 4, equal to 3-7, and that does not
// complete it.
TEST_P(FullTutorialOtherRope, CompletesOnlyWithMoreRopeLeftThanTheShownCouple) {
    // The tutorial shows 3-7 (4); the player draws 5-9 (6) instead.
    TutorialLevel t({Solution({{3, 7}, {3, 5}})}, {.maxRopeLength = GetParam().budget});
    t.activate->Raise();
    t.level.Draw(5, 9);
    // Makes sure the 6-long rope was accepted; with no rope drawn, the two cases that expect no
    // completion would pass without testing anything.
    ASSERT_EQ(t.level.controller->Ropes().size(), 1u);
    EXPECT_EQ(t.completedRaises, GetParam().completes ? 1 : 0);
    EXPECT_EQ(t.Shows({3, 7}), !GetParam().completes);
}

INSTANTIATE_TEST_SUITE_P(Budgets, FullTutorialOtherRope,
                         testing::Values(OtherRopeCase{"FourAndAHalfLeft", 10.5f, true},
                                         OtherRopeCase{"FourLeft", 10.0f, false},
                                         OtherRopeCase{"ThreeAndAHalfLeft", 9.5f, false}),
                         [](const testing::TestParamInfo<OtherRopeCase>& info) { return std::string(info.param.name); });

TEST(FullTutorial, ResumesAtTheFirstUndrawnCoupleAndEndsWhenTheSimulationStarts) {
    TutorialLevel t({Solution({{3, 7}, {3, 5}, {5, 9}})});
    t.level.Draw(7, 3);
    engine::LogCapture log;
    t.tutorial->ShowFullTutorial();
    EXPECT_TRUE(t.Shows({3, 5}));
    EXPECT_EQ(t.tutorial->activeFullTutorialHintIndex(), 1);
    EXPECT_TRUE(log.Contains("Found"));

    t.gameStarted->Raise();
    EXPECT_FALSE(t.HaloShown());
    // 3-5 is the couple that was being shown, so drawing it would move the guidance on to 5-9 if
    // the controller still listened.
    t.level.Draw(3, 5);
    EXPECT_FALSE(t.HaloShown()) << "nothing listens to the ropes once the simulation started";
    EXPECT_EQ(t.completedRaises, 0);
}

TEST(FullTutorial, ResumingWithEveryCoupleDrawnShowsNothing) {
    TutorialLevel t({Solution({{3, 7}})});
    t.level.Draw(3, 7);
    t.tutorial->ShowFullTutorial();
    EXPECT_FALSE(t.HaloShown());
}

// --- single tutorial and hints

TEST(SingleTutorial, ShowsTheFirstCoupleAQuarterSecondLaterAndGoesWhenItIsDrawn) {
    TutorialLevel t({Solution({{3, 5}, {3, 7}})});
    t.showSingle->Raise();
    // The two waits reach 0.2 and 0.28 s, on either side of the 0.25 s delay, with room for
    // Seconds rounding to whole frames.
    TutorialLevel::Seconds(0.2f);
    EXPECT_FALSE(t.HaloShown());
    TutorialLevel::Seconds(0.08f);
    EXPECT_TRUE(t.Shows({3, 5}));
    EXPECT_TRUE(t.handObject->activeSelf());

    t.level.Draw(5, 3);
    EXPECT_FALSE(t.HaloShown());
    EXPECT_FALSE(t.tutorial->HandRoutineRunning());
}

class SingleTutorialOnStart : public testing::TestWithParam<bool> {};

TEST_P(SingleTutorialOnStart, RunsAtGameModeStartOnlyWhenAsked) {
    TutorialLevel t({Solution({{3, 5}})});
    // Set after the fixture has already activated the controller, so the switch has to be read
    // when the game mode starts and not remembered from activation.
    t.tutorial->ShowSingleTutorialOnStart = GetParam();
    t.gameModeStarted->Raise();
    TutorialLevel::Seconds(0.3f);
    EXPECT_EQ(t.HaloShown(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Switch, SingleTutorialOnStart, testing::Bool());

TEST(Hints, ShowTheNextUndrawnCoupleAndGoWhenTheRopeLeftIsTooShort) {
    // 3-5 (5) leaves 9 of 14; 3-7 (4) is hinted; 5-9 (6) drawn elsewhere leaves 3.
    TutorialLevel t({Solution({{3, 5}, {3, 7}, {5, 9}})}, {.maxRopeLength = 14.0f});
    t.level.Draw(3, 5);
    t.getHint->Raise();
    EXPECT_TRUE(t.Shows({3, 7})) << "3-5 is drawn: the next couple is hinted";
    // 5-9 belongs to the solution too, but drawing it does not move the hint on: 3-7 is still
    // undrawn, needs 4, and only 3 are left.
    t.level.Draw(5, 9);
    EXPECT_FALSE(t.HaloShown());
    EXPECT_FALSE(t.tutorial->HandRoutineRunning());
}

TEST(Hints, AreRefusedWithALogWhileNoneIsAvailable) {
    TutorialLevel t({Solution({{3, 5}})});
    // Replaces the true written at the start, when 3-5 fitted, so the refusal has to come from
    // reading this asset at the request.
    t.hintAvailable->SetData(false);
    engine::LogCapture log;
    t.getHint->Raise();
    EXPECT_TRUE(log.Contains("Hint is not available"));
    EXPECT_FALSE(t.HaloShown());
}

// One sweep is scale-up (0.1 s), move (0.3 s), scale-down (0.1 s) and cooldown (0.2 s), so the
// next one starts 0.7 s after the first. The waits below stop at about 0.44 s, inside the
// scale-down, and at about 0.78 s, just after the next start.
TEST(Hand, SweepsFromPinToPinOnItsClipsAndHidesAtTheNextSweepWhenTheCoupleNoLongerFits) {
    TutorialLevel t({Solution({{3, 5}})});
    t.getHint->Raise();
    ASSERT_TRUE(t.Shows({3, 5}));
    engine::Transform* halo = t.tutorial->ropeHole()->transform();
    EXPECT_EQ(halo->position(), (engine::Vector3{2.5f, 1.5f, 0.0f}));
    // Half of the 5 between the pins, because a cylinder of scale 1 is 2 tall.
    EXPECT_FLOAT_EQ(halo->localScale().y, 2.5f);
    EXPECT_NEAR(engine::Vector3::Dot(halo->up(), {1, 0, 0}), 1.0f, 1e-5f) << "the up axis points from pin 3 to pin 5";
    EXPECT_EQ(t.handObject->transform()->position(), (engine::Vector3{0, 1.5f, 0}));
    ASSERT_NE(t.handPlayer->current(), nullptr);
    EXPECT_EQ(t.handPlayer->TryGetState(t.scaleUp), t.handPlayer->current()) << "the scale-up clip plays first";

    TutorialLevel::Seconds(TutorialLevel::kClip + TutorialLevel::kMove + 0.04f);
    EXPECT_NEAR(t.handObject->transform()->position().x, 5.0f, 1e-4f) << "the tween took the hand to pin 5";
    EXPECT_EQ(t.handPlayer->TryGetState(t.scaleDown), t.handPlayer->current());

    // Changes the used length without drawing a rope, so the hint is not ended by a new drawing
    // and the hand's next sweep has to notice.
    t.level.controller->SetCurrentUsedRopeLength(16.0f); // 4 left: 3-5 no longer fits
    TutorialLevel::Seconds(TutorialLevel::kClip + TutorialLevel::kCooldown + 0.04f);
    EXPECT_FALSE(t.HaloShown());
    EXPECT_FALSE(t.handObject->activeSelf());
    EXPECT_FALSE(t.tutorial->HandRoutineRunning());
}

TEST(AuthoredGuidance, ALevelWithoutAKnownCoupleIsLoggedAndShowsNothing) {
    engine::LogCapture log;
    TutorialLevel t({Solution({})});
    EXPECT_TRUE(log.ContainsSubstring("TutorialController: levelSolutions holds no known solution with a couple"));
    t.activate->Raise();
    t.showSingle->Raise();
    t.getHint->Raise();
    TutorialLevel::Seconds(0.3f);
    EXPECT_FALSE(t.HaloShown());
    // Zero ropes match the zero couples of the solution at index 0, while the NoRopesIsNone case
    // gives -1 because both of its solutions have couples.
    EXPECT_EQ(t.tutorial->GetUsedSolution(), 0) << "no rope forms the empty solution";
}

TEST(AuthoredGuidance, TheHaloAndTheHandClipsComeFromTheContentTemplates) {
    engine::Resources::Initialize("content");
    engine::SceneObject* haloTemplate = engine::Resources::LoadTemplate("templates/tutorials/RopeHalo");
    auto* scaleUp = engine::Resources::Load<engine::AnimationClip>("templates/tutorials/PointingHandScaleUp");
    ASSERT_NE(haloTemplate, nullptr);
    ASSERT_NE(scaleUp, nullptr);
    TutorialLevel t({Solution({{3, 7}})});
    t.tutorial->sceneObject()->SetActive(false); // the fixture's own controller stays out of the way
    engine::SceneObject* again = engine::SceneObject::Create("Tutorial2");
    again->SetActive(false);
    auto* tutorial = again->AddComponent<TutorialController>();
    tutorial->RopeController = t.level.controller;
    tutorial->RopeHaloTemplate = haloTemplate;
    tutorial->PointingHand = t.handObject->transform();
    tutorial->PointingHandKinora = t.handPlayer;
    tutorial->PointingHandScaleUpAnimation = scaleUp;
    tutorial->levelSolutions = t.solutions;
    again->SetActive(true);
    ASSERT_NE(tutorial->ropeHole(), nullptr);
    EXPECT_FALSE(tutorial->ropeHole()->activeSelf()) << "made hidden at creation";
    EXPECT_NE(tutorial->ropeHole()->GetComponent<engine::MeshRenderer>(), nullptr);

    // This controller was given no events, so the hint is started by a direct call. It was given
    // no HandOffset either, which is why the hand is expected exactly on pin 3 below.
    tutorial->ActivateHint({3, 7});
    engine::Transform* halo = tutorial->ropeHole()->transform();
    EXPECT_FLOAT_EQ(halo->localScale().x, 0.35f) << "the template's thickness is kept";
    EXPECT_FLOAT_EQ(halo->localScale().y, 2.0f) << "a unit cylinder spans the 4 between pins 3 and 7";
    TutorialLevel::Seconds(0.2f);
    EXPECT_EQ(t.handObject->transform()->position(), (engine::Vector3{0, 0.5f, 0})) << "the 0.25 s clip still plays";
    // 0.3 s in total is only just past the clip, so the check asks for movement along z, where pin
    // 7 lies, and not for an exact position.
    TutorialLevel::Seconds(0.1f);
    EXPECT_GT(t.handObject->transform()->position().z, 0.0f) << "then the hand moves toward pin 7";
}

} // namespace
} // namespace game::test
