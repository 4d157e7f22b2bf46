// The rope-draw tutorial on the drawing level's pins: its callback comes
// once, for its own couple in either order, and never after a flushing
// deactivation.

#include <gtest/gtest.h>

#include "../../rope/drawing/rope_level.h"
#include "engine/core/scene/transform.h"
#include "game/level_flow/tutorials/rope_draw_tutorial_controller.h"
#include "game/rope/drawing/level_solutions.h"

namespace game::test {
namespace {

// Runs one rope-draw tutorial on a drawing level and counts how often its callback arrives. The
// constructor wires the controller while its object is inactive and then hides the hand, so a
// visible hand in a test is the work of Activate(). Drawing ropes on the level is what drives the
// tutorial from there, and the callback only increments ended.
struct RopeDrawTutorial : ::testing::Test {
    RopeLevel level{{.singleRopeLength = 10.0f}};
    LevelSolutions* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
    engine::SceneObject* hand = engine::SceneObject::Create("Hand");
    RopeDrawTutorialController* tutorial = nullptr;
    int ended = 0;

    RopeDrawTutorial() {
        engine::SceneObject* haloTemplate = engine::SceneObject::Create("HaloTemplate");
        engine::SceneObject* object = engine::SceneObject::Create("RopeDrawTutorial");
        object->SetActive(false);
        tutorial = object->AddComponent<RopeDrawTutorialController>();
        tutorial->PointingHand = hand->transform();
        tutorial->RopeHaloTemplate = haloTemplate;
        tutorial->HandMoveSpeed = 0.2f;
        tutorial->HandAnimationRepeatCooldown = 0.1f;
        object->SetActive(true);
        hand->SetActive(false);
    }
    void Activate(SolutionCouple couple) {
        tutorial->ActivateTutorial(couple, solutions->PinsDictionary(), level.connection, [this] { ++ended; });
    }
};

TEST_F(RopeDrawTutorial, CallsBackOnceWhenItsCoupleIsDrawnInEitherOrder) {
    Activate({3, 5});
    ASSERT_NE(tutorial->ropeHole(), nullptr);
    EXPECT_TRUE(tutorial->ropeHole()->activeSelf());
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(tutorial->ropeHole()->transform()->parent(), tutorial->transform());

    level.Draw(3, 7);
    EXPECT_EQ(ended, 0) << "another couple changes nothing";
    EXPECT_TRUE(tutorial->ropeHole()->activeSelf());
    // The sample has to fall while the hand rests on the second pin, so changing HandMoveSpeed or
    // HandAnimationRepeatCooldown can require another frame count.
    RopeLevel::Step(30);
    EXPECT_NEAR(hand->transform()->position().x, 5.0f, 1e-4f) << "the hand swept to the second pin";

    level.Draw(5, 3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(tutorial->ropeHole()->activeSelf());
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(tutorial->IsActive());
    // Removes the 5-3 rope so that the same couple can be drawn a second time; ended staying at 1
    // then shows that the finished tutorial no longer reports.
    level.controller->DestroyLastConnected();
    level.Draw(3, 5);
    EXPECT_EQ(ended, 1) << "the callback was cleared";
}

TEST_F(RopeDrawTutorial, AFlushingDeactivationDropsTheCallback) {
    Activate({3, 5});
    // The true argument asks for the flush. Drawing the tutorial's own couple afterwards would
    // otherwise be exactly what triggers the callback.
    tutorial->DeactivateTutorial(true);
    EXPECT_FALSE(tutorial->ropeHole()->activeSelf());
    level.Draw(3, 5);
    EXPECT_EQ(ended, 0);
}

} // namespace
} // namespace game::test
