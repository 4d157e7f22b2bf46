// The field of view and the clear-sight test of the watcher, on the
// physics layer's real ray casts.

#include <vector>

#include "engine/physics/collider.h"
#include "framework/effects/ai/view_blocked_main_detection_state.h"
#include "senses_fixture.h"

namespace kestrun::ai_test {
namespace {

using SightTest = SensesTest;

// The cases sit on both sides of the limit: 59.9 degrees is in view and exactly 60 is not, and -45
// shows that the side does not matter. All cases share one state and the same lists, so a case has
// to take its target out and exit before the next one begins.
TEST_F(SightTest, TheFieldOfViewKeepsMainsWithinSixtyDegreesAndRecordsThem) {
    struct Case {
        float degrees;
        bool inside;
    };
    const std::vector<Case> cases{{0, true}, {45, true}, {-45, true}, {59.9f, true}, {60, false}, {75, false}};
    for (const Case c : cases) {
        PlaceAt(target, c.degrees, 10.0f);
        List("candidates")->Add(MainRef(target));
        MonoStateComponent* state = Enter("FieldOfView");
        Frames(1);
        EXPECT_EQ(Holds(List("inView"), target), c.inside) << c.degrees;
        // Find answers null for a main without a record. A main out of view must have no entry at
        // all, so the record's presence is compared with the expected view result before its
        // fields are read.
        const FieldOfViewData* record = Var<FieldOfViewDataDictionaryCVK>("viewData")->Value()->Find(MainRef(target));
        ASSERT_EQ(record != nullptr, c.inside) << c.degrees;
        if (record != nullptr) {
            // The angle is stored without its sign, so the -45 case records 45.
            EXPECT_NEAR(record->AngleBetweenLookDirToDetectedDir, std::abs(c.degrees), 0.001f);
            EXPECT_NEAR(record->DistanceToTarget, 10.0f, 0.0001f);
            EXPECT_NEAR(record->DotLookDirToDetectedDir, std::cos(c.degrees * 3.14159265f / 180.0f), 0.0001f);
            EXPECT_EQ(record->DetectedMoveTransform.get(), target->transform());
        }
        List("candidates")->Remove(MainRef(target)); // leaves the output with the candidates
        EXPECT_FALSE(Holds(List("inView"), target)) << c.degrees;
        // The exit comes after the removal has been checked, because an exited state no longer
        // follows the candidates.
        state->CheckoutExit();
    }
}

TEST_F(SightTest, AfterExitTheOutputKeepsWhatItHeldAndFollowsNothing) {
    PlaceAt(target, 0, 10);
    List("candidates")->Add(MainRef(target));
    MonoStateComponent* state = Enter("FieldOfView");
    Frames(1);
    state->CheckoutExit();
    // The same call before the exit would have taken the target out of inView at once; here
    // nothing listens to the candidates any more.
    List("candidates")->Remove(MainRef(target));
    EXPECT_TRUE(Holds(List("inView"), target));
    EXPECT_TRUE(Var<FieldOfViewDataDictionaryCVK>("viewData")->Value()->Contains(MainRef(target)));
}

TEST_F(SightTest, AMainTurningOutOfViewStaysUntilItLeavesTheCandidatesOrStops) {
    PlaceAt(target, 10, 10);
    PlaceAt(other, -10, 10);
    List("candidates")->Add(MainRef(target));
    List("candidates")->Add(MainRef(other));
    Enter("FieldOfView");
    Frames(1);
    // 120 degrees is far past the limit of 60, yet the next view test leaves the entry alone.
    // Coming into view adds a main; turning away does not remove it.
    PlaceAt(target, 120, 10);
    Frames(1);
    EXPECT_TRUE(Holds(List("inView"), target));
    List("candidates")->Remove(MainRef(target));
    EXPECT_FALSE(Holds(List("inView"), target));
    // The other main is still a candidate, so it is the stop that takes it out of the list,
    // together with its record.
    other->StopIfNot();
    EXPECT_FALSE(Holds(List("inView"), other));
    EXPECT_FALSE(Var<FieldOfViewDataDictionaryCVK>("viewData")->Value()->Contains(MainRef(other)));
}

TEST_F(SightTest, WithAHalfSecondIntervalTheViewIsTestedAtOnceThenEveryHalfSecond) {
    PlaceAt(target, 90, 10);
    List("candidates")->Add(MainRef(target));
    Enter("FieldOfViewEveryHalfSecond");
    Frames(1); // the first test, out of view
    // The target comes into view just after the first test, so frames 2 to 4 would find it if the
    // view were tested on every frame. Four frames make up the interval, which puts the second
    // test on frame 5.
    PlaceAt(target, 0, 10);
    for (int frame = 2; frame <= 4; ++frame) {
        Frames(1);
        EXPECT_FALSE(Holds(List("inView"), target)) << frame;
    }
    Frames(1); // half a second after the first test
    EXPECT_TRUE(Holds(List("inView"), target));
}

class ClearSightTest : public SensesTest {
protected:
    void SetUp() override {
        SensesTest::SetUp();
        PlaceAt(target, 0, 10);
        // The target goes straight into inView, the input of the clear-sight states, so no view
        // test has to run first.
        List("inView")->Add(MainRef(target));
    }
    // A static box centred at centre.
    static engine::BoxCollider* Wall(engine::Vector3 centre, engine::Vector3 size) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->transform()->SetPosition(centre);
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(ClearSightTest, ARayThatHitsNothingCountsAsSeenUnlessConfiguredOtherwise) {
    Enter("ClearSightOnEmptyLayer");
    Frames(1);
    EXPECT_TRUE(Holds(List("inSight"), target));
    State("ClearSightOnEmptyLayer")->CheckoutExit();
    Enter("ClearSightOnEmptyLayerBlind");
    // The first state had put the target into inSight; after this frame it has to be out again.
    Frames(1);
    EXPECT_FALSE(Holds(List("inSight"), target));
}

TEST_F(ClearSightTest, TheNearerOfTheWallAndTheCharacterColliderDecides) {
    auto* state = dynamic_cast<ViewBlockedMainDetectionState*>(Enter("ClearSight"));
    ASSERT_NE(state, nullptr);
    Frames(1); // open space: only the target's own collider is hit
    EXPECT_TRUE(Holds(List("inSight"), target));
    engine::BoxCollider* wall = Wall({0, 1, 5}, {4, 4, 0.2f});
    Frames(1);
    EXPECT_FALSE(Holds(List("inSight"), target));
    // A fatal check, since the next lines read element 0. One main in view gives one ray.
    ASSERT_EQ(state->RaycastInfos().size(), 1u);
    EXPECT_TRUE(state->RaycastInfos()[0].IsHit);
    // The wall is 0.2 deep around z 5, so its near face, where the ray stops, lies at 4.9.
    EXPECT_NEAR(state->RaycastInfos()[0].HitLocation.z, 4.9f, 0.01f);
    // Behind the target the wall decides nothing.
    wall->transform()->SetPosition({0, 1, 12});
    Frames(1);
    EXPECT_TRUE(Holds(List("inSight"), target));
}

TEST_F(ClearSightTest, AWallWhoseCentreLiesBeyondTheTargetStillBlocksIt) {
    Enter("ClearSight");
    Wall({6, 1, 5}, {14, 4, 0.2f}); // crosses the ray at z 5; its centre is 7.8 from the eye, the target 10
    // At 6 the target is nearer than the wall's centre, 7.8 away, but the ray meets the wall at
    // about 4.9. Comparing centres instead of hit points would wrongly let the target win.
    PlaceAt(target, 0, 6);
    Frames(1);
    EXPECT_TRUE(Holds(List("inSight"), target) == false);
}

TEST_F(ClearSightTest, ACharacterColliderOfAnotherMainBlocksTheView) {
    Enter("ClearSight");
    other->transform()->SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_FALSE(Holds(List("inSight"), target));
    other->transform()->SetPosition({20, 0, 20});
    Frames(1);
    EXPECT_TRUE(Holds(List("inSight"), target));
    List("inView")->Remove(MainRef(target)); // leaves sight with the view
    // No frame runs after the removal, so the change of inView itself must clear the target from
    // inSight.
    EXPECT_FALSE(Holds(List("inSight"), target));
}

TEST_F(SightTest, MovementNoiseIsTheSpeedOverTheReferenceClampedToOne) {
    Enter("Noise");
    auto noise = Var<floatCVK>("noise");
    // The rows imply a reference speed of 10: 5 / 10 gives 0.5, while 20 / 10 would give 2 and is
    // held at 1.
    for (const auto& [speed, loudness] : std::vector<std::pair<float, float>>{{20, 1}, {5, 0.5f}, {0, 0}}) {
        Var<Vector3CVK>("velocity")->SetValue({0, 0, speed});
        Frames(1);
        EXPECT_FLOAT_EQ(noise->Value(), loudness) << speed;
    }
}

} // namespace
} // namespace kestrun::ai_test
