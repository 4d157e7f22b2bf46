// The stop target base and the car on real bodies: event wiring, the
// hazard list, IsStopped, the slide-in, the stretch, hits, resets and the
// store look through a stand-in store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/engine_keys.h"
#include "hazard_level.h"

namespace game::test {
namespace {

using engine::Vector3;

// The store as far as hazards see it: hands every receiver one look.
class StoreDouble : public engine::Component, public IStoreItemsHelper {
public:
    // Has to be set before a hazard registers, because the receiver gets it during registration.
    engine::SceneObject* look = nullptr;
    std::vector<IMarketVisualReciever*> receivers;
    // Calls back inside the registration, so the hazard has its look by the time its enabling
    // returns and a test needs no step in between.
    void AssignVisualReciever(IMarketVisualReciever* receiver) override {
        receivers.push_back(receiver);
        receiver->RefreshVisual(look);
    }
    // Removing a receiver that isn't in the list changes nothing, and one listed twice would lose
    // both entries.
    void UnassignVisualReciever(IMarketVisualReciever* receiver) override {
        std::erase(receivers, receiver);
    }
};

TEST(StopTargetTest, IsStoppedAsksTheCarOnlyOnceItHasStarted) {
    HazardLevel level;
    EXPECT_FALSE(level.carTarget->IsStopped()) << "at rest before the start: not stopped";
    level.Prepare();
    level.Start();
    EXPECT_FALSE(level.carTarget->IsStopped()) << "moving forward";
    struct Case {
        Vector3 velocity;
        bool stopped;
    };
    // The forward part along z decides: 0.01 still counts as moving, while 0 and -1 count as
    // stopped. Sideways speed has no say, so (3, 0, 0) is stopped and (3, 0, 0.1) is not. The
    // velocity is read back without a step, so no damping can blur these borders.
    for (const Case& c : {Case{{0, 0, 0.01f}, false}, Case{{0, 0, 0}, true}, Case{{0, 0, -1}, true},
                          Case{{3, 0, 0}, true}, Case{{3, 0, 0.1f}, false}}) {
        level.carBody->SetVelocity(c.velocity);
        EXPECT_EQ(level.carTarget->IsStopped(), c.stopped) << c.velocity.x << "," << c.velocity.z;
    }
}

TEST(StopTargetTest, TheCarSlidesInKinematicAndTurnsDynamicExactlyAtTheTweensEnd) {
    HazardLevel level;
    level.prepareSimulation->Raise();
    EXPECT_TRUE(level.carBody->isKinematic);
    engine::Transform* model = level.carTarget->Model.get();
    RopeLevel::Step(1);
    // The model starts one slide-in behind the car: 5 m/s for 1 s back from z = -6 gives -11. The
    // tolerance allows for the step already taken, in which a steady slide covers 0.1.
    EXPECT_NEAR(model->position().z, -6.0f - 5.0f * 1.0f, 0.3f) << "where it was a slide-in ago";
    int frames = 0;
    // The limit of 200 frames, 4 s, ends the loop if the body stays kinematic; the check after it
    // then fails instead of the test hanging.
    while (level.carBody->isKinematic && frames < 200) {
        RopeLevel::Step(1);
        ++frames;
        // Together with the check after the loop this pins both changes to one frame: while the
        // body is kinematic the model must still be away from zero, and once it is dynamic the
        // model must be exactly there.
        if (level.carBody->isKinematic) EXPECT_GT(Vector3::Distance(model->localPosition(), Vector3{}), 0.0f);
    }
    EXPECT_FALSE(level.carBody->isKinematic);
    EXPECT_EQ(model->localPosition(), Vector3{}) << "dynamic in the frame the model lands";
    // One step ran before the counting began, so a slide of 50 steps gives a count near 49. The
    // tolerance is two and a half frames.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 1.0f, 0.05f);
    EXPECT_EQ(level.carBody->velocity(), Vector3{});
    level.Start();
    EXPECT_EQ(level.carBody->velocity(), (Vector3{0, 0, 5})) << "StartVelocity on SimulationStarted";
    EXPECT_EQ(level.carBody->constraints,
              engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
}

TEST(StopTargetTest, ConstraintsAtTheStart) {
    struct Case {
        bool freezeY, freeConstraints;
        engine::RigidbodyConstraints expected;
    };
    using C = engine::RigidbodyConstraints;
    // The body begins with FreezePositionX, which shows whether the start replaces or extends what
    // was authored. Without freeConstraints it is replaced by the two rotation locks, with both
    // flags FreezePositionY is added to it, and with freeConstraints alone it stays untouched.
    for (const Case& c : {Case{true, false, C::FreezeRotationX | C::FreezeRotationZ},
                          Case{true, true, C::FreezePositionX | C::FreezePositionY},
                          Case{false, true, C::FreezePositionX}}) {
        HazardLevel level;
        level.carBody->constraints = C::FreezePositionX;
        level.carTarget->FreezeYPos = c.freezeY;
        level.carTarget->freeConstraints = c.freeConstraints;
        level.Start();
        EXPECT_EQ(level.carBody->constraints, c.expected) << c.freezeY << c.freeConstraints;
        // Each pass builds a full level, so the previous car and its listeners are cleared before
        // the next one. The level's pointers must not be used after this call.
        engine::ResetEngineState();
    }
}

TEST(StopTargetTest, TheModelStretchesWithTheZAccelerationWithinItsClamp) {
    EXPECT_FLOAT_EQ(VehicleMotion::Stretch(1.0f, 0.0f, 0.02f, 1.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_GT(VehicleMotion::Stretch(1.0f, 5.0f, 0.02f, 1.0f, 1.0f, 1.0f), 1.0f) << "speeding up lengthens";
    EXPECT_LT(VehicleMotion::Stretch(1.0f, -5.0f, 0.02f, 1.0f, 1.0f, 1.0f), 1.0f) << "braking shortens";
    // Extreme accelerations expose the clamp, which is not symmetric: from a scale of 1 the result
    // stops at 1.5 when lengthening and at 0.2 when shortening.
    EXPECT_FLOAT_EQ(VehicleMotion::Stretch(1.0f, 1000.0f, 0.02f, 1.0f, 1.0f, 1.0f), 1.5f);
    EXPECT_FLOAT_EQ(VehicleMotion::Stretch(1.0f, -1000.0f, 0.02f, 1.0f, 1.0f, 1.0f), 0.2f);
    // At constant velocity the scale returns toward its creation value.
    float z = 1.4f;
    // Fifty steps are one second. The scale has to come down from 1.4 without reaching or passing
    // 1, so the return is gradual and does not overshoot.
    for (int i = 0; i < 50; ++i) z = VehicleMotion::Stretch(z, 0.0f, 0.02f, 1.0f, 1.0f, 1.0f);
    EXPECT_LT(z, 1.4f);
    EXPECT_GT(z, 1.0f);

    HazardLevel level;
    level.Start();
    // The start set 5 m/s, so writing 1 before the next step looks like a loss of 4 m/s within one
    // frame of 0.02 s, a deceleration of 200 m/s².
    level.carBody->SetVelocity({0, 0, 1});
    RopeLevel::Step(1);
    EXPECT_LT(level.carTarget->Model->localScale().z, 1.0f) << "a sharp drop of z speed shortens the model";
    EXPECT_EQ(level.carTarget->Model->localScale().x, 1.0f);
}

TEST(StopTargetTest, SidewaysSpeedIsSlowed) {
    HazardLevel level;
    level.Start();
    level.carBody->SetVelocity({4, 0, 5});
    RopeLevel::Step(10);
    // Ten steps must take more than 5 % off the sideways speed, from 4 to below 3.8, while the
    // forward speed stays within 0.01 of 5. General drag would fail the second check.
    EXPECT_LT(level.carBody->velocity().x, 4.0f * 0.95f);
    EXPECT_NEAR(level.carBody->velocity().z, 5.0f, 0.01f);
}

TEST(StopTargetTest, HitsEndsAndResets) {
    HazardLevel level;
    level.Prepare();
    level.Start();
    RopeLevel::Step(5);
    level.hit->Raise(engine::Boxed::Of(Vector3{}));
    EXPECT_FLOAT_EQ(level.carBody->drag, 10.0f);
    // Cleared by hand so that the next hit, with the option off, would be seen if it wrote the
    // drag again.
    level.carBody->drag = 0.0f;
    level.carTarget->IncreaseDragOnHit = false;
    level.hit->Raise(engine::Boxed::Of(Vector3{}));
    EXPECT_FLOAT_EQ(level.carBody->drag, 0.0f);
    level.carTarget->IncreaseDragOnHit = true;
    level.levelSucceed->Raise();
    EXPECT_FLOAT_EQ(level.carBody->drag, 3.0f) << "a car still moving at success brakes";

    level.resetGame->Raise();
    EXPECT_TRUE(level.carBody->isKinematic);
    EXPECT_EQ(level.carBody->position(), (Vector3{2.5f, 0.3f, -6.0f}));
    EXPECT_TRUE(level.carTarget->isStarted()) << "the base leaves isStarted set";
    // The figure is that of the authored start speed and mass, half of 1 times 5 squared, which is
    // 12.5.
    EXPECT_NEAR(level.carTarget->GetKineticEnergy(), 0.5f * 1.0f * 25.0f, 1e-4f);
}

TEST(StopTargetTest, TheLevelsHazardListFollowsEnableAndDisable) {
    HazardLevel level;
    int changes = 0;
    // Subscribes after the level is built, so the car's first entry is not counted. The two
    // changes expected below are the removal and the return.
    level.stopTargets->OnValueChanged += kestrun::Action<std::vector<engine::Ref<engine::SceneObject>>>(
        [&](std::vector<engine::Ref<engine::SceneObject>>) { ++changes; });
    ASSERT_EQ(level.stopTargets->Data().size(), 1u);
    level.carTarget->SetEnabled(false);
    EXPECT_TRUE(level.stopTargets->Data().empty());
    // Moved while disabled, so that a start pose kept from the first enabling would differ from
    // the one expected.
    level.carBody->SetPosition({1, 0.3f, -7});
    level.carTarget->SetEnabled(true);
    EXPECT_EQ(level.stopTargets->Data().size(), 1u);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(level.carTarget->startPosition, (Vector3{1, 0.3f, -7})) << "the start pose is taken again";
    level.carTarget->SetEnabled(false);
    level.Start();
    EXPECT_FALSE(level.carTarget->isStarted()) << "a disabled hazard no longer listens";
}

TEST(StopTargetTest, AMissingResetEventIsLogged) {
    HazardLevel level;
    engine::LogCapture log;
    // The event is taken away while the hazard is disabled and has stopped listening; the missing
    // event is then reported on the next enabling.
    level.carTarget->SetEnabled(false);
    level.carTarget->ResetEvent = nullptr;
    level.carTarget->SetEnabled(true);
    EXPECT_TRUE(log.Contains("RESET EVENT IS NULL!!!!"));
}

TEST(StopTargetTest, TheStoreLookReplacesTheAuthoredModel) {
    HazardLevel level;
    // The hazard finds the store in steps: the board key leads to a board in the global keeper,
    // the variable key to an entry on that board, and the entry to the object carrying the store
    // component. Each link has to be in place before the hazard is enabled.
    auto* storeBoard = engine::DataAsset::Create<kestrun::BlackboardKey>();
    storeBoard->SetVariableConfigKeyID("Store");
    auto* storeKey = engine::DataAsset::Create<kestrun::SceneObjectCVK>();
    storeKey->SetOwnID("StoreItemsManager");
    engine::SceneObject* storeObject = engine::SceneObject::Create("Store");
    auto* store = storeObject->AddComponent<StoreDouble>();
    store->look = engine::SceneObject::CreateTemplate("RedCar");
    auto variable = std::make_shared<kestrun::CustomVariable<engine::Ref<engine::SceneObject>>>();
    variable->SetValue(storeObject);
    auto* board = engine::SceneObject::Create("StoreBoard")->AddComponent<ListedBoard>();
    board->initial.emplace_back(storeKey, variable);
    kestrun::GlobalBlackboardKeeper::Add(storeBoard, board);

    // Held through a Ref, which reads null once the object is destroyed; a raw pointer would
    // dangle at the check further down.
    engine::Ref<engine::SceneObject> authored(level.carTarget->Model->sceneObject());
    // Disabled while the keys are filled in, because the store is asked during enabling.
    level.carTarget->SetEnabled(false);
    level.carTarget->StoreItemsBlackboardKey = storeBoard;
    level.carTarget->StoreItemsManagerCVK = storeKey;
    level.carTarget->DefaultVisualKey = engine::DataAsset::Create<velmor::BoolData>(); // any item key asset
    level.carTarget->SetEnabled(true);
    ASSERT_EQ(store->receivers.size(), 1u);
    ASSERT_NE(level.carTarget->VisualInstance(), nullptr);
    EXPECT_EQ(level.carTarget->Model->sceneObject(), level.carTarget->VisualInstance());
    EXPECT_EQ(level.carTarget->VisualInstance()->transform()->parent(), level.carTarget->transform());
    // The new look is in place at once, but the authored model is checked after a step, when its
    // destruction has taken effect.
    RopeLevel::Step(1);
    EXPECT_EQ(authored.get(), nullptr) << "the authored model is gone";
    level.carTarget->SetEnabled(false);
    EXPECT_TRUE(store->receivers.empty());

    // Without a store key the hazard never asks the store.
    level.carTarget->DefaultVisualKey = nullptr;
    level.carTarget->SetEnabled(true);
    EXPECT_TRUE(store->receivers.empty());
}

} // namespace
} // namespace game::test
