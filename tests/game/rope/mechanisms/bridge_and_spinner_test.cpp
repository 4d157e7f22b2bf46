/*
 * Drives a turning bridge, its falling environment and a powered spinner through simulated frames
 * and checks the rotation, spin and events that come out. Both setup structs fill in the component
 * while its object is still inactive, then activate it and run one frame, so a test can raise
 * simulationStarted straight away. From there the tests alternate between raising stage events and
 * stepping, and read the results from the rigidbody. A step is 0.02 s, which the frame counts and
 * expected speeds rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/flow/game_mode_listener_controller.h"
#include "game/rope/mechanisms/bridge.h"
#include "game/rope/mechanisms/spiner.h"
#include "mechanism_stage.h"
#include "studio/extensions/rigidbody_extension.h"

namespace game::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

struct BridgeSetup {
    MechanismStage stage;
    Bridge* bridge = nullptr;
    // Members are built in declaration order, so the stage exists before this object is created,
    // and the constructor body can already use the target.
    engine::Transform* target = engine::SceneObject::Create("Target")->transform();

    explicit BridgeSetup(Vector3 targetEuler, bool continuous) {
        target->SetRotation(Quaternion::Euler(targetEuler));
        bridge = stage.Body<Bridge>("Bridge", {0, 2, 0}, {4, 0.2f, 1});
        engine::Rigidbody* body = MechanismStage::BodyOf(*bridge);
        body->useGravity = false;
        body->constraints = engine::RigidbodyConstraints::FreezePosition;
        bridge->simulationStartedEvent = stage.simulationStarted;
        bridge->rotate = true;
        bridge->isContinious = continuous;
        bridge->rotationSpeed = 60;
        bridge->targetRotationTransform = target;
        // Body returns an inactive object; activating it last lets the component wake with its
        // event, speed and target in place.
        bridge->sceneObject()->SetActive(true);
        stage.Step(1);
    }
};

TEST(Bridge, AContinuousBridgeEndsExactlyOnItsTargetWithoutAngularVelocity) {
    // Below zero too: the turn takes the short way round.
    for (Vector3 euler : {Vector3{0, 0, 30}, Vector3{0, 0, -30}, Vector3{20, 0, 0}}) {
        SCOPED_TRACE(euler.z + euler.x);
        // Has to come before the setup, which creates scene objects that a later reset would take
        // away.
        engine::ResetEngineState();
        BridgeSetup s(euler, true);
        s.stage.simulationStarted->Raise();
        EXPECT_TRUE(s.bridge->IsTurning());
        int frames = 0;
        // The cap keeps a bridge that does not arrive from hanging the test: 600 frames are 12 s
        // against an expected second.
        while (s.bridge->IsTurning() && frames < 600) {
            s.stage.Step(1);
            ++frames;
        }
        EXPECT_FALSE(s.bridge->IsTurning());
        // 30 degrees at 60 * 0.5 deg/s: about a second.
        EXPECT_LT(frames, 100);
        engine::Rigidbody* body = MechanismStage::BodyOf(*s.bridge);
        EXPECT_LT(Quaternion::Angle(body->rotation(), Quaternion::Euler(euler)), 0.01f);
        EXPECT_EQ(body->angularVelocity(), Vector3::Zero());
        EXPECT_EQ(body->angularDrag, 2.0f);
        s.stage.Step(10);
        EXPECT_LT(Quaternion::Angle(body->rotation(), Quaternion::Euler(euler)), 0.01f);
    }
}

TEST(Bridge, AOneShotBridgeIsGivenOneAngularVelocityTowardItsTarget) {
    BridgeSetup s({0, 0, -30}, false);
    s.stage.simulationStarted->Raise();
    engine::Rigidbody* body = MechanismStage::BodyOf(*s.bridge);
    EXPECT_FALSE(body->isKinematic);
    // The sign follows the target: -30 degrees gives -60 deg/s about z. The one-shot mode uses the
    // whole rotationSpeed, where the continuous turn runs at half of it.
    ExpectNear(body->angularVelocity(), {0, 0, -60 * velmor::RigidbodyExtension::kDegreesToAngularVelocity});
}

TEST(BridgeEnvironmentController, FallsAFrameAfterTheStartAndStopsTheLevelAfterTheDelay) {
    MechanismStage stage;
    auto* falling = CharacterStage::Asset<velmor::GameEvent>("StartFalling");
    auto* stop = CharacterStage::Asset<velmor::GameEvent>("StopLevel");
    int fell = 0, stopped = 0;
    falling->AddInstantListener([&](engine::Boxed) { ++fell; });
    stop->AddInstantListener([&](engine::Boxed) { ++stopped; });
    auto* environment = engine::SceneObject::Create("Environment")->AddComponent<BridgeEnvironmentController>();
    environment->StartFallingEvent = falling;
    environment->StopLevelEvent = stop;
    environment->Delay = 0.5f;
    stage.Step(1);
    EXPECT_EQ(fell, 0);
    stage.Step(1);
    EXPECT_EQ(fell, 1);
    // The delay of 0.5 s is 25 frames. These 24 make 0.48 s since the fall, and the two after them
    // 0.52 s, so the stop has to land in that window.
    stage.Step(24);
    EXPECT_EQ(stopped, 0);
    stage.Step(2);
    EXPECT_EQ(stopped, 1);
}

struct SpinnerSetup {
    MechanismStage stage;
    Spiner* spiner = nullptr;
    engine::Rigidbody* body = nullptr;

    SpinnerSetup() {
        engine::SceneObject::Create("GameMode")->AddComponent<kestrun::ZidazizGameModeBehaviourController>();
        spiner = stage.Body<Spiner>("Spinner", {0, 1, 0}, {3, 0.3f, 0.4f});
        body = MechanismStage::BodyOf(*spiner);
        body->isKinematic = false;
        body->useGravity = false;
        body->constraints = engine::RigidbodyConstraints::FreezePosition |
                            engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
        spiner->_simulationStartedEvent = stage.simulationStarted;
        spiner->_levelSucceedEvent = stage.levelSucceed;
        spiner->_levelFailedEvent = stage.levelFailed;
        spiner->_turnVelocity = {0, 180, 0};
        spiner->sceneObject()->SetActive(true);
        stage.Step(1);
        // Initialisation is what subscribes the spinner to its events, so it has to run before a
        // test raises one.
        spiner->OnGameModeInitialize(true);
    }
};

TEST(Spiner, AcceleratesTowardItsTurnRateFromTheStartUntilTheOutcome) {
    SpinnerSetup s;
    engine::LogCapture log;
    s.stage.simulationStarted->Raise();
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"max angular speed : 7"}));
    // One step from rest: 180 deg/s x gain 10, converted, for 0.02 s.
    const float target = 180 * velmor::RigidbodyExtension::kDegreesToAngularVelocity;
    s.stage.Step(1);
    // The factor is 10 * 0.02 = 0.2, so the first step brings a fifth of the target rate.
    EXPECT_NEAR(s.body->angularVelocity().y, target * 10 * kStep, 1e-3f);
    s.stage.Step(100);
    EXPECT_NEAR(s.body->angularVelocity().y, target, 0.03f);

    s.stage.levelSucceed->Raise();
    EXPECT_FALSE(s.spiner->IsSpinning());
    s.stage.Step(1); // the last push was already queued
    // Zeroed after the queued push has been spent; done before that step, the push would show up
    // below as if the spinner were still running.
    s.body->SetAngularVelocity(Vector3::Zero());
    s.stage.Step(5);
    EXPECT_NEAR(s.body->angularVelocity().y, 0.0f, 1e-4f);
    // A replayed initialisation subscribes once: one start, one spin.
    s.spiner->OnGameModeInitialize(true);
    s.stage.simulationStarted->Raise();
    s.stage.Step(1);
    EXPECT_NEAR(s.body->angularVelocity().y, target * 10 * kStep, 1e-3f);
}

TEST(Spiner, ALossStopsItToo) {
    SpinnerSetup s;
    s.stage.simulationStarted->Raise();
    s.stage.Step(5);
    s.stage.levelFailed->Raise();
    EXPECT_FALSE(s.spiner->IsSpinning());
}

} // namespace
} // namespace game::test
