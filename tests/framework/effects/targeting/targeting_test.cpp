// Targeting: one configured actor, and the nearest actor of a list inside
// a cone, whose selection outlives the cone.

#include <gtest/gtest.h>

#include "../projectiles/combat_world.h"
#include "framework/effects/targeting/targeting_states.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// Checks which actor a targeter picks and which direction it writes. The list targeter takes its
// cone's axis from a velocity variable, picks the nearest listed actor inside, and writes target,
// flag and direction into variables on the hunter. The cone test calls the static geometry
// function alone, and the last test covers the targeter that is given a single actor. The states
// are evaluated on entering and again as frames pass.
const test::Setup setup([] { engine::RegisterType<PooledActor>(); });

class ListTargeterTest : public testing::Test {
protected:
    // The hunter looks along +z with both candidates straight ahead at 3 and 5, inside the 30
    // degrees and the distance of 10. The flag starts as true so that the empty-list test can see
    // it being cleared.
    ListTargeterTest() {
        list = hunter.Set(listKey, std::make_shared<std::vector<ActorValue>>());
        hunter.Set(velocityKey, engine::Vector3(0, 0, 1));
        direction = hunter.Set(directionKey, engine::Vector3{});
        target = hunter.Set(targetKey, ActorValue{});
        has = hunter.Set(hasKey, true);
        near.object()->transform()->SetPosition({0, 0, 3});
        far.object()->transform()->SetPosition({0, 0, 5});
        state = hunter.object()->AddComponent<ActorListDirectionTargeterState>();
        state->targetList_.Key = listKey;
        state->desiredVelocity_.Key = velocityKey;
        state->targetDirection_.Key = directionKey;
        state->mainTargetActor_.Key = targetKey;
        state->hasMainTargetActor_.Key = hasKey;
        state->angle_ = 30.0f;
        state->maxDistance_ = 10.0f;
    }
    // Unwraps the stored reference to a plain pointer, so it can be compared with a fighter's
    // actor or with null.
    const engine::Component* Target() const { return target->Value().get(); }

    ListActorCVK* listKey = MakeKey<ListActorCVK>("list");
    Vector3CVK* velocityKey = MakeKey<Vector3CVK>("velocity");
    Vector3CVK* directionKey = MakeKey<Vector3CVK>("direction");
    ActorCVK* targetKey = MakeKey<ActorCVK>("target");
    boolCVK* hasKey = MakeKey<boolCVK>("has");
    Fighter hunter{"Hunter"};
    Fighter near{"Near"};
    Fighter far{"Far"};
    std::shared_ptr<CustomVariable<ListOf<ActorValue>>> list;
    std::shared_ptr<CustomVariable<engine::Vector3>> direction;
    std::shared_ptr<CustomVariable<ActorValue>> target;
    std::shared_ptr<CustomVariable<bool>> has;
    ActorListDirectionTargeterState* state = nullptr;
};

TEST_F(ListTargeterTest, TheNearestInsideIsChosenAndKeptUntilAnotherComesInside) {
    // The farther actor stands first, so taking the first entry would fail. The vector is filled
    // in place through the shared pointer that the variable holds.
    list->Value()->assign({ActorValue(far.actor), ActorValue(near.actor)});
    state->CheckoutEnter(hunter.actor);
    EXPECT_EQ(Target(), near.actor) << "at 3 against 5, already at enter";
    EXPECT_TRUE(has->Value());
    EXPECT_EQ(direction->Value(), engine::Vector3(0, 0, 1));

    // At 90 degrees to the axis but only 5 away, both actors are ruled out by the angle alone.
    near.object()->transform()->SetPosition({5, 0, 0});
    far.object()->transform()->SetPosition({-5, 0, 0});
    Frames(1);
    EXPECT_EQ(Target(), near.actor) << "both outside the cone: the selection stays";
    EXPECT_EQ(direction->Value(), engine::Vector3(1, 0, 0)) << "and is still aimed at";

    // Only this one returns to the axis; the other still stands at (5, 0, 0), so the kept
    // selection gives way to the candidate inside.
    far.object()->transform()->SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_EQ(Target(), far.actor);
}

TEST_F(ListTargeterTest, AnEmptyListWithoutASelectionAimsForward) {
    // A quarter turn about the up axis makes +x the hunter's forward while the velocity still
    // points along +z, so the result shows that the transform's forward is used. The rotation
    // brings rounding, hence the tolerance.
    hunter.object()->transform()->SetRotation(engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()));
    state->CheckoutEnter(hunter.actor);
    EXPECT_FALSE(has->Value());
    EXPECT_EQ(Target(), nullptr);
    EXPECT_NEAR(direction->Value().x, 1.0f, 1e-5f);
}

// The angle is measured from the axis to one side: {0.9, 0, 1} lies about 42 degrees off and is
// inside at 45, which it would not be if 45 were the full opening.
TEST(ConeTest, BothBoundsAreStrictAndAZeroAxisCountsAsAngleZero) {
    struct Row {
        engine::Vector3 point, axis;
        bool inside;
    } rows[] = {
        {{0, 0, 4.9f}, {0, 0, 1}, true},
        {{0, 0, 5}, {0, 0, 1}, false},          // the distance bound
        {{1, 0, 1}, {0, 0, 1}, false},          // exactly 45 degrees
        {{0.9f, 0, 1}, {0, 0, 1}, true},
        {{0, 0, -3}, {0, 0, 0}, true},          // no axis
    };
    for (const Row& row : rows) {
        // An impossible start value shows that the distance is written for rejected points too.
        // The cone's tip is the origin, so it equals the point's own length.
        float distance = -1.0f;
        EXPECT_EQ(ActorListDirectionTargeterState::IsPointInsideCone(row.point, {}, row.axis, 45.0f, 5.0f, distance),
                  row.inside)
            << row.point.x << " " << row.point.z;
        EXPECT_FLOAT_EQ(distance, row.point.Magnitude());
    }
}

TEST(ActorTargeter, AimsAtTheConfiguredActorAndADestroyedOneIsNoTarget) {
    auto* actorKey = MakeKey<ActorCVK>("actor");
    auto* directionKey = MakeKey<Vector3CVK>("direction");
    auto* targetKey = MakeKey<ActorCVK>("target");
    auto* hasKey = MakeKey<boolCVK>("has");
    Fighter hunter{"Hunter"};
    Fighter prey{"Prey"};
    // Four units straight up, so the expected (0, 1, 0) also shows that the direction is
    // normalised.
    prey.object()->transform()->SetPosition({0, 4, 0});
    hunter.Set(actorKey, ActorValue(prey.actor));
    auto direction = hunter.Set(directionKey, engine::Vector3{});
    hunter.Set(targetKey, ActorValue{});
    auto has = hunter.Set(hasKey, false);
    auto* state = hunter.object()->AddComponent<ActorDirectionTargeterState>();
    state->actor_.Key = actorKey;
    state->targetDirection_.Key = directionKey;
    state->mainTargetActor_.Key = targetKey;
    state->hasMainTargetActor_.Key = hasKey;
    state->CheckoutEnter(hunter.actor);
    EXPECT_TRUE(has->Value());
    EXPECT_EQ(direction->Value(), engine::Vector3(0, 1, 0));
    // The hunter's variable is not cleared here, so the state itself has to notice that the actor
    // it refers to is gone.
    engine::Object::Destroy(prey.object());
    Frames(2);
    EXPECT_FALSE(has->Value());
    EXPECT_EQ(direction->Value(), engine::Vector3(0, 1, 0)) << "without a target the direction stays";
}

} // namespace
} // namespace kestrun::effects_test
