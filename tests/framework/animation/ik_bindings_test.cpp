// The IK bindings: the change events of the IK data, the overriders, and
// the states that switch IK components on and off at once or over a
// curve, moving a real two-bone chain.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "animation_test_support.h"
#include "engine/animation/ik_solvers.h"
#include "framework/animation/ik/ik_overriders.h"
#include "framework/animation/ik/ik_switch_states.h"

namespace kestrun {
namespace {

using namespace test_support;

// What the data's events told, in order.
struct EventLog {
    std::vector<std::string> told;
    // The handlers hold this log's address and nothing here unsubscribes them, so a watched log
    // must not be copied or moved, and the data must raise no event after the log is gone.
    void Watch(IKDataBase& data) {
        data.onRequireRecalculate.Subscribe(Action<IKDataBase*>([this](IKDataBase*) { told.push_back("recalculate"); }));
        data.onWeightChanged.Subscribe(Action<IKDataBase*>([this](IKDataBase*) { told.push_back("weight"); }));
        data.onPositionChanged.Subscribe(Action<IKDataBase*>([this](IKDataBase*) { told.push_back("position"); }));
        data.onRotationChanged.Subscribe(Action<IKDataBase*>([this](IKDataBase*) { told.push_back("rotation"); }));
    }
};

TEST(IKDataTest, OnlyARealChangeRaisesItsOwnEventAndThenTheRecalculation) {
    IKDataHand data;
    EventLog log;
    log.Watch(data);
    data.SetWeight(0.0f); // unchanged
    EXPECT_TRUE(log.told.empty());
    // The step away from zero is cleared without a check, so the assertion below covers 0.2 to
    // 0.3, a change between two non-zero weights.
    data.SetWeight(0.2f);
    log.told.clear();
    data.SetWeight(0.3f);
    EXPECT_EQ(log.told, (std::vector<std::string>{"weight", "recalculate"}));

    log.told.clear();
    data.SetWeight(std::numeric_limits<float>::quiet_NaN()); // NaN is no change, yet stored
    EXPECT_TRUE(std::isnan(data.Weight()));
    // Comparing with NaN yields false, so going from the stored NaN back to 0.5 counts as no
    // change either. The log must stay empty over both calls.
    data.SetWeight(0.5f);
    EXPECT_TRUE(log.told.empty());

    data.SetPosition({0.0f, 0.0f, 0.000005f}); // squared distance 2.5e-11: the same point
    EXPECT_TRUE(log.told.empty());
    // The squared distance is 4e-10 from the origin, or 2.25e-10 if the previous point was stored.
    // Either counts as a move, so the limit lies above 2.5e-11 and below 4e-10.
    data.SetPosition({0.0f, 0.0f, 0.00002f});
    EXPECT_EQ(log.told, (std::vector<std::string>{"position", "recalculate"}));

    log.told.clear();
    data.SetRotation(engine::Quaternion::Euler({0, 90, 0}));
    // Of the four watched events the angle limits raise just the recalculation, which is the
    // second "recalculate" in the expected list. The first belongs to the rotation.
    data.SetHorizontalAngleLimits({-30.0f, 30.0f});
    EXPECT_EQ(log.told, (std::vector<std::string>{"rotation", "recalculate", "recalculate"}));

    log.told.clear();
    // Neither setter raises a watched event, so a listener that waits for the recalculation does
    // not learn of these two changes.
    data.SetUsePositionLerp(true);
    data.SetHandWeight(0.5f);
    EXPECT_TRUE(log.told.empty());
    // Setting the hand weight must leave the lower arm's weight at its default of 1.
    EXPECT_FLOAT_EQ(data.LowerArmWeight(), 1.0f);
}

// Gives each test a hero with a three-joint leg, a limb solver on it at weight 0, and that solver
// stored on the hero's blackboard under legKey, where the switch states look it up.
class IKBindingsTest : public testing::Test {
protected:
    void SetUp() override {
        auto* root = hero.object->transform();
        std::vector<engine::Transform*> joints;
        engine::Transform* parent = root;
        // Absolute positions, hip to foot. The middle joint lies 0.05 off the straight line, so
        // the three points span a plane. Each bone is about 0.5025 long, which gives the chain a
        // reach of about 1.005.
        const engine::Vector3 at[] = {{0, 1, 0}, {0, 0.5f, 0.05f}, {0, 0, 0}};
        for (int i = 0; i < 3; ++i) {
            engine::Transform* joint = engine::SceneObject::Create("leg" + std::to_string(i))->transform();
            // Each joint hangs under the one before it, so turning an upper bone carries the lower
            // ones along.
            joint->SetParent(parent);
            joint->SetPosition(at[i]);
            joints.push_back(joint);
            parent = joint;
        }
        foot = joints[2];
        leg = hero.object->AddComponent<engine::LimbIK>();
        leg->bone1.transform = joints[0];
        leg->bone2.transform = joints[1];
        leg->bone3.transform = joints[2];
        // About 0.787 from the first joint, within the reach of 1.005, so at full weight the foot
        // can land on the target. A target out of reach would fail the distance checks.
        leg->IKPosition = {0.2f, 0.3f, 0.3f};
        // Starting at 0 lets the enable tests tell a weight that was written from one that was
        // already there.
        leg->IKPositionWeight = 0.0f;
        auto* vbo = hero.object->AddComponent<IKVBO>();
        vbo->Set(legKey, leg);
        vbo->ApplyOverrides(*hero.board);
    }
    // Makes a state that is configured but not entered. The caller may still change it, then calls
    // CheckoutEnter with the actor whose blackboard holds the solver.
    template <class State>
    State* SwitchState(bool instant) {
        auto* state = engine::SceneObject::Create("Switch")->AddComponent<State>();
        state->IKKeys() = {legKey};
        state->SetIsInstant(instant);
        // Half a second with a rising curve, which suits enabling. An instant state finishes on
        // entry without using it, and the zero-duration test replaces it with a falling one.
        state->SetBlend(0.5f, KeyedCurve::Of(engine::AnimationCurve::Linear(0, 0, 1, 1)));
        return state;
    }

    // Members are initialised in the order they are declared, so the scene is active before the
    // hero and the key are created.
    engine::Scene* scene = ActiveScene("ik");
    Character hero{"Hero"};
    IKCVK* legKey = MakeKey<IKCVK>("leg");
    engine::LimbIK* leg = nullptr;
    engine::Transform* foot = nullptr;
};

TEST_F(IKBindingsTest, TheOverridersInstallComponentsAndSharedData) {
    EXPECT_EQ(legKey->Get(hero.board)->Value().get(), leg);
    auto* dataKey = MakeKey<IKDataBaseCVK>("hand");
    auto* otherKey = MakeKey<IKDataBaseCVK>("look");
    auto hand = std::make_shared<IKDataHand>();
    auto* single = hero.object->AddComponent<IKDataVBO>();
    // Both CreateField calls must yield the same field. Otherwise the key and the value would land
    // in different fields and the hand would not be found under dataKey.
    single->CreateField().Key = dataKey;
    single->CreateField().InitialValue = hand;
    auto* list = hero.object->AddComponent<IKBaseHandlingDataListVBO>();
    list->List().resize(1);
    list->List()[0].Key = otherKey;
    list->List()[0].InitialValue = std::make_shared<IKDataBase>();
    Character other{"Other"};
    single->ApplyOverrides(*hero.board);
    // One overrider is applied to two blackboards, which shows whether the value is shared or
    // copied for each.
    single->ApplyOverrides(*other.board);
    list->ApplyOverrides(*hero.board);
    // Held by reference: both blackboards see the one hand object.
    EXPECT_EQ(dataKey->Get(hero.board)->Value(), hand);
    EXPECT_EQ(dataKey->Get(other.board)->Value(), hand);
    EXPECT_NE(otherKey->Get(hero.board)->Value(), nullptr);
}

TEST_F(IKBindingsTest, AnInstantSwitchSetsTheFinalWeightAndFinishes) {
    auto* enable = SwitchState<OnEnterEnableIKState>(true);
    // No frame runs between entry and the checks, so the weight and the finish must both come from
    // CheckoutEnter itself.
    enable->CheckoutEnter(hero.actor);
    EXPECT_FLOAT_EQ(leg->IKPositionWeight, 1.0f);
    EXPECT_TRUE(enable->IsFinished());
    // The switch writes a number to the solver. The bones move when the solver runs in a frame, so
    // one frame must pass before the foot is measured.
    Frames(1, 0.1f);
    EXPECT_LT(engine::Vector3::Distance(foot->position(), leg->IKPosition), 0.001f); // the chain reached
    auto* disable = SwitchState<OnEnterDisableIKState>(true);
    disable->CheckoutEnter(hero.actor);
    EXPECT_FLOAT_EQ(leg->IKPositionWeight, 0.0f);
    EXPECT_TRUE(disable->IsFinished());
}

TEST_F(IKBindingsTest, ATimedEnableFollowsItsCurveAndEndsWhenTheTimeReachesTheDuration) {
    auto* enable = SwitchState<OnEnterEnableIKState>(false);
    enable->CheckoutEnter(hero.actor);
    std::vector<float> weights;
    int updates = 0;
    // The limit of 40 keeps a state that fails to finish from hanging the test. The count of 5
    // below would then fail instead.
    while (!enable->IsFinished() && updates < 40) {
        engine::Application::Step(0.1f);
        weights.push_back(leg->IKPositionWeight);
        ++updates;
    }
    // Evaluated before the time grows: 0, 0.2, 0.4, 0.6, 0.8, then the end.
    EXPECT_EQ(updates, 5);
    ASSERT_EQ(weights.size(), 5u);
    EXPECT_FLOAT_EQ(weights[0], 0.0f);
    EXPECT_NEAR(weights[2], 0.4f, 1e-5f);
    // The fifth update starts at 0.4 s, where the curve gives 0.8. Its step brings the time to 0.5
    // s, so the final weight 1 replaces 0.8 before the sample is taken.
    EXPECT_FLOAT_EQ(weights[4], 1.0f);
    // Taken while the weight is still 1, because the next frames solve at 0.5 and may move the
    // foot off the target.
    const engine::Vector3 reached = foot->position();
    leg->IKPositionWeight = 0.5f; // later updates change nothing
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(leg->IKPositionWeight, 0.5f);
    EXPECT_LT(engine::Vector3::Distance(reached, leg->IKPosition), 0.001f);
    enable->CheckoutExit();
}

TEST_F(IKBindingsTest, AZeroDurationSetsTheFinalWeightAtTheFirstUpdate) {
    auto* disable = SwitchState<OnEnterDisableIKState>(false);
    disable->SetBlend(0.0f, KeyedCurve::Of(engine::AnimationCurve::Linear(0, 1, 1, 0)));
    leg->IKPositionWeight = 1.0f;
    disable->CheckoutEnter(hero.actor);
    // Unlike an instant state, a timed one with no duration does not finish on entry. The weight
    // changes in the first update, and code that waits for the finish must allow for that frame.
    EXPECT_FALSE(disable->IsFinished());
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(leg->IKPositionWeight, 0.0f);
    EXPECT_TRUE(disable->IsFinished());
}

TEST_F(IKBindingsTest, TheDisableStateDoesNothingForAnActorBeingDestroyed) {
    auto* actorKey = MakeKey<ActorCVK>("self");
    hero.board->SetValueOrCreateNewAndSet(*actorKey, engine::Boxed::Of(ActorValue(hero.actor)));
    leg->IKPositionWeight = 0.7f;
    auto* disable = SwitchState<OnEnterDisableIKState>(true);
    disable->SetActorKey(actorKey);
    // A watcher, not the actor, holds the state's blackboard: the actor is read from it.
    Character watcher{"Watcher"};
    watcher.board->SetValueOrCreateNewAndSet(*actorKey, engine::Boxed::Of(ActorValue(hero.actor)));
    bool entered = false;
    // DestroyImmediate raises this before it returns, so capturing the locals by reference holds.
    // The state is entered while the hero is in the middle of being destroyed.
    hero.actor->SubscribeOnActorDestroyed(Action<IActor*>([&](IActor*) {
        disable->CheckoutEnter(watcher.actor);
        entered = true;
    }));
    engine::Object::DestroyImmediate(hero.object);
    // Without this check the two below would also pass if the callback had not run at all.
    ASSERT_TRUE(entered);
    // An instant disable would normally write 0 and finish at once. Here it leaves 0.7 in place
    // and stays unfinished, so nothing should wait for its finish in this case.
    EXPECT_FLOAT_EQ(leg->IKPositionWeight, 0.7f);
    EXPECT_FALSE(disable->IsFinished());
}

} // namespace
} // namespace kestrun
