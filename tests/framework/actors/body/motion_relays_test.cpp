// Motion relays: a main's move direction from a real body's velocity each
// physics step, its facing from a transform each frame, both passed on to
// related mains; the animator's root motion and rebinds relayed.

#include <gtest/gtest.h>

#include "../vector_expect.h"

#include "../actors_test_support.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/avatar.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/actors/body/motion_relay_states.h"
#include "framework/actors/core/relations/relation_object_component.h"

namespace kestrun {
namespace {

using engine::Vector3;
using kestrun::test::ExpectNear;

// Advances the application by the length of one physics step, so that work done per physics step
// gets its turn.
void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }

// A unit whose setters round what they are given to one decimal, so a copy
// that skipped the read-back would differ.
class RoundingUnit : public EmptyUnit {
public:
    // Scales by ten, rounds and scales back: 0.84 becomes 8.4, then 8, then 0.8. It is static so
    // that RoundingActor can use the same rule.
    static Vector3 Round(Vector3 v) {
        auto r = [](float f) { return std::round(f * 10.0f) / 10.0f; };
        return {r(v.x), r(v.y), r(v.z)};
    }
    // Rounds on the way in, so reading the direction back gives the rounded value and not the one
    // passed.
    void SetMoveDirection(const Vector3& d) override { EmptyUnit::SetMoveDirection(Round(d)); }
    void SetFacingDirection(const Vector3& d) override { EmptyUnit::SetFacingDirection(Round(d)); }
    static void Describe(engine::TypeBuilder<RoundingUnit>& t) { t.Base<EmptyUnit>(); }
};

// The same rounding on the main's side, for facing only; its move direction is kept as given.
class RoundingActor : public MonoActor {
public:
    void SetFacingDirection(const Vector3& d) override { MonoActor::SetFacingDirection(RoundingUnit::Round(d)); }
    static void Describe(engine::TypeBuilder<RoundingActor>& t) { t.Base<MonoActor>(); }
};

// Sets up one main with a blackboard and a relation component, plus two relation keys. Nothing is
// related yet: each test adds what it needs through Related.
struct MotionRelayFixture : testing::Test {
    MonoActor* actor = nullptr;
    VariableBlackboard* board = nullptr;
    RelationKey* escort = engine::DataAsset::Create<RelationKey>();
    RelationKey* rider = engine::DataAsset::Create<RelationKey>();

    void SetUp() override {
        engine::SceneObject* object = engine::SceneObject::Create("Hero");
        board = object->AddComponent<VariableBlackboard>();
        actor = object->AddComponent<MonoActor>();
        actor->SetBlackboard(board);
        object->AddComponent<RelationObject>()->SetMainObject(actor);
        board->InitializeStandard();
    }
    // Makes a unit with its own relation component and files that component with the actor under
    // the key. AddRelation takes the component and not the unit, so SetMainObject is what leads
    // from the relation to the unit.
    template <class U = EmptyUnit>
    U* Related(RelationKey* key, const char* name) {
        auto* unit = engine::SceneObject::Create(name)->AddComponent<U>();
        // The word template is required here: the type of unit depends on U, and without it the
        // compiler would read the angle bracket as a less-than sign.
        auto* relation = unit->sceneObject()->template AddComponent<RelationObject>();
        relation->SetMainObject(unit);
        actor->AddRelation(key, relation);
        return unit;
    }
    engine::Rigidbody* FloatingBody(Vector3 velocity) {
        engine::SceneObject* object = engine::SceneObject::Create("Body");
        object->AddComponent<engine::BoxCollider>();
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Gravity would add a downward part to the velocity at each step, and the expected
        // directions have none.
        body->useGravity = false;
        body->SetVelocity(velocity);
        return body;
    }
};

TEST_F(MotionRelayFixture, MoveDirectionFollowsTheBodyEachPhysicsStepAndReachesRelatedMains) {
    // The two related units differ on purpose: the follower rounds what it is given, the passenger
    // keeps it as it comes.
    RoundingUnit* follower = Related<RoundingUnit>(escort, "Follower");
    EmptyUnit* passenger = Related(rider, "Passenger");
    engine::Rigidbody* body = FloatingBody({3, 0, 4});
    auto* key = test_support::MakeKey<RigidbodyCVK>("body");
    // The state gets no body directly. It finds it through this key on the actor's blackboard, so
    // the value has to be there for the relay to read.
    board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<engine::Rigidbody>(body)));

    auto* state = engine::SceneObject::Create("Relay")->AddComponent<SetMoveDirectionFromRigidbodyState>();
    state->rigidbodyField().Key = key;
    // Set before CheckoutEnter, because entering is what looks the relations up.
    state->relationKeys() = {escort, rider};
    state->CheckoutEnter(actor);
    EXPECT_EQ(actor->MoveDirection(), Vector3::Zero()); // nothing before the first step
    Step();
    // The velocity (3, 0, 4) has length 5, so the direction is (0.6, 0, 0.8). It comes from a
    // division, hence the tolerance; the follower below can be compared exactly because rounding
    // removes a small error.
    ExpectNear(actor->MoveDirection(), {0.6f, 0, 0.8f});
    EXPECT_EQ(follower->MoveDirection(), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(passenger->MoveDirection(), actor->MoveDirection());

    // At rest the direction is zero.
    body->SetVelocity(Vector3::Zero());
    // A zero vector has no length to divide by, so a body at rest needs a result of its own: zero,
    // passed on to the related mains as well.
    Step();
    EXPECT_EQ(actor->MoveDirection(), Vector3::Zero());
    EXPECT_EQ(passenger->MoveDirection(), Vector3::Zero());

    // After exit the relay stops.
    state->CheckoutExit();
    // Were the relay still active, the next step would give (0, 0, 1); the zero from before must
    // stay instead.
    body->SetVelocity({0, 0, 2});
    Step();
    EXPECT_EQ(actor->MoveDirection(), Vector3::Zero());
}

TEST_F(MotionRelayFixture, FacingFollowsTheTransformEachFrameAndRelatedMainsGetTheMainsReadBack) {
    // The main itself rounds; related mains get what the main kept.
    engine::SceneObject* object = engine::SceneObject::Create("Rounded");
    // The fixture's actor does not round, so this test wires a rounding main by hand in the same
    // way as SetUp.
    auto* roundBoard = object->AddComponent<VariableBlackboard>();
    auto* rounded = object->AddComponent<RoundingActor>();
    rounded->SetBlackboard(roundBoard);
    auto* relations = object->AddComponent<RelationObject>();
    relations->SetMainObject(rounded);
    roundBoard->InitializeStandard();
    auto* head = engine::SceneObject::Create("Head")->transform();
    head->SetEulerAngles({0, 30, 0});
    auto* key = test_support::MakeKey<TransformCVK>("head");
    roundBoard->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<engine::Transform>(head)));
    // A plain unit that keeps what it is given. Handed the transform's raw forward it would hold
    // about 0.866 in z, so equality with the main shows that it got the value read back from it.
    auto* watcher = engine::SceneObject::Create("Watcher")->AddComponent<EmptyUnit>();
    auto* watcherRelation = watcher->sceneObject()->AddComponent<RelationObject>();
    watcherRelation->SetMainObject(watcher);
    rounded->AddRelation(escort, watcherRelation);

    auto* state = engine::SceneObject::Create("Facing")->AddComponent<SetFacingDirectionFromTransformState>();
    state->facingTransformField().Key = key;
    state->relationKeys() = {escort};
    state->CheckoutEnter(rounded);
    // One ordinary frame; the facing is taken from the head's transform during it.
    engine::Application::Step(0.02f);
    // forward of 30 degrees about up is (0.5, 0, 0.866); the main keeps (0.5, 0, 0.9)
    EXPECT_EQ(rounded->FacingDirection(), Vector3(0.5f, 0, 0.9f));
    EXPECT_EQ(watcher->FacingDirection(), rounded->FacingDirection());

    // Enter twice with an exit between: the watcher is listed once.
    state->CheckoutExit();
    state->CheckoutEnter(rounded);
    // Leaving and entering again must not add the watcher a second time, or it would be written
    // twice per frame.
    EXPECT_EQ(state->MainRelations().size(), 1u);
    head->SetEulerAngles({0, 90, 0});
    engine::Application::Step(0.02f);
    // A turn of 90 degrees about up points along x. The cosine may leave a tiny z in floating
    // point, which the main's rounding removes, so the exact comparison holds.
    EXPECT_EQ(watcher->FacingDirection(), Vector3(1, 0, 0));
    state->CheckoutExit();
}

TEST_F(MotionRelayFixture, AKeyTheActorDoesNotHoldFailsTheEnterWithKeyNotFound) {
    auto* state = engine::SceneObject::Create("Relay")->AddComponent<SetMoveDirectionFromRigidbodyState>();
    // This test adds no relation to the actor, so the lookup under rider finds nothing.
    state->relationKeys() = {rider};
    EXPECT_THROW(state->CheckoutEnter(actor), engine::KeyNotFoundError);
    // The failed enter must not leave a partly filled list behind.
    EXPECT_TRUE(state->MainRelations().empty());
}

// --- AnimatorMotion

struct AnimatorMotionFixture : testing::Test {
    // Declared before the animator and the motion, whose initializers add components to it.
    engine::SceneObject* character = engine::SceneObject::Create("Character");
    engine::Animator* animator = character->AddComponent<engine::Animator>();
    AnimatorMotion* motion = character->AddComponent<AnimatorMotion>();
    int moves = 0;
    int rebinds = 0;
    AnimatorMotion* moved = nullptr;
    // Builds the smallest controller the tests need: one layer with one state.
    void SetUp() override {
        auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
        engine::AnimatorLayerDefinition layer;
        layer.name = "Base";
        // Has to match the name of a state in this layer, here the one pushed below.
        layer.entryState = "Idle";
        engine::AnimatorStateDefinition idle;
        idle.name = "Idle";
        idle.length = 1.0f;
        // The list stores a copy, so the state is filled in before it is pushed, and the layer in
        // turn before it goes into the controller.
        layer.states.push_back(idle);
        controller->layers.push_back(layer);
        animator->SetController(controller);
    }
    void OnMove(AnimatorMotion* m) {
        ++moves;
        moved = m;
    }
    void OnRebind() { ++rebinds; }
};

TEST_F(AnimatorMotionFixture, RootMotionIsKeptAndAnnouncedAfterEachAnimatorUpdate) {
    // Called by hand to make the motion pick up the animator on its own scene object, as the next
    // check shows.
    motion->OnValidate();
    ASSERT_EQ(motion->animator(), animator);
    // Kept in a variable because the same action is needed again to unsubscribe.
    Action<AnimatorMotion*> onMove([this](AnimatorMotion* m) { OnMove(m); });
    motion->SubscribeOnAnimatorMove(onMove);
    animator->SetRootMotion({0, 0, 2}, {0, 45, 0});
    engine::Application::Step(0.02f);
    // The value is a velocity and equals what was set; it is not scaled by the 0.02 of the step.
    EXPECT_EQ(motion->Velocity(), Vector3(0, 0, 2));
    EXPECT_EQ(motion->AngularVelocity(), Vector3(0, 45, 0));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(moved, motion);
    motion->UnsubscribeOnAnimatorMove(onMove);
    // The animator still updates here, so an unchanged count shows that the unsubscribe worked.
    engine::Application::Step(0.02f);
    EXPECT_EQ(moves, 1);
}

TEST_F(AnimatorMotionFixture, RebindTellsItsListenersAndInjectBonesFindsTheChest) {
    auto* avatar = engine::DataAsset::Create<engine::Avatar>();
    // The map gives only the name. The chest is found because an object called Chest is placed
    // under the character below.
    avatar->bones = {{engine::HumanBone::Chest, "Chest"}};
    animator->SetAvatar(avatar);
    engine::SceneObject* chest = engine::SceneObject::Create("Chest");
    chest->transform()->SetParent(character->transform());
    motion->OnValidate();
    Action<> onRebind([this] { OnRebind(); });
    motion->SubscribeOnAnimatorRebind(onRebind);
    motion->Rebind();
    EXPECT_EQ(rebinds, 1);
    // Rebind tells its listeners but does not look for bones; the chest stays null until
    // InjectBones.
    EXPECT_EQ(motion->chestTransform(), nullptr);
    motion->InjectBones();
    EXPECT_EQ(motion->chestTransform(), chest->transform());
}

TEST(AnimatorMotionWithout, AnAnimatorLogsAndDoesNothing) {
    auto* motion = engine::SceneObject::Create("Loose")->AddComponent<AnimatorMotion>();
    int rebinds = 0;
    // The count is captured by reference, so it must outlive every call that can reach this
    // action. Without an animator, Rebind returns without telling its listeners.
    motion->SubscribeOnAnimatorRebind(Action<>([&rebinds] { ++rebinds; }));
    motion->Rebind();
    // Nothing is checked after this call in particular; it only has to return with no animator
    // present.
    motion->OnAnimatorMove();
    EXPECT_EQ(rebinds, 0);
}

} // namespace
} // namespace kestrun
