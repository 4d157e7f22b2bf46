// Locomotion and root motion: the mixer targets and their lerp from the
// body's speed, footsteps on named events, the idle turn of the relative
// 2D state, and root motion turned into a world velocity.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "animation_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/animation/locomotion/animated_locomotion.h"
#include "framework/animation/locomotion/footstep_effect_behaviour.h"
#include "framework/animation/locomotion/relative_move_animation_state.h"
#include "framework/animation/locomotion/root_motion_handling_state.h"
#include "framework/foundation/services/configured_update_handler.h"

namespace kestrun {
namespace {

using namespace test_support;

// Checks how a body's velocity, a turn of the character or a clip's root motion becomes animation
// parameters, footstep sounds and a desired velocity. Inputs go onto the character's blackboard
// through Put, a state is entered, frames or physics steps run, and the results are read from the
// board, the mixer state or the audio source. Keys and values have to be in place before a state
// is entered. This mixer is shared by most of the tests: Walk sits at parameter 0 and Run at 3,
// the upper end of the locomotion parameter.
std::shared_ptr<engine::LinearMixerTransition> WalkRun() {
    auto mixer = std::make_shared<engine::LinearMixerTransition>();
    mixer->children = {{Clip("Walk", 1.0f), 0.0f}, {Clip("Run", 1.0f), 3.0f}};
    return mixer;
}

class LocomotionTest : public testing::Test {
protected:
    // The value is converted to the key's own value type before it is boxed, so a raw pointer can
    // be passed for a key that stores a reference type.
    template <class K, class V>
    void Put(K* key, V value) {
        hero.board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(typename K::ValueT(value)));
    }
    // Returns a copy of the value. The key must already have a variable on the board, because the
    // result of Get is used without a check.
    template <class K>
    auto Read(K* key) {
        return key->Get(hero.board)->Value();
    }

    engine::Scene* scene = ActiveScene("locomotion");
    Character hero{"Hero"};
};

// One physics step per frame.
void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }

struct LocomotionCase {
    const char* name;
    engine::Vector3 velocity;
    float targetParameter, targetSpeed;
};

class AnimatedLocomotionTest : public LocomotionTest, public testing::WithParamInterface<LocomotionCase> {};

// Each step moves the two board values from where they are toward their targets by the step time
// times 10, and the mixer state takes the same values. Both start at 0, so the first step shows
// the factor directly.
TEST_P(AnimatedLocomotionTest, TheBodysPlanarSpeedDrivesTheMixerByAFrameLerp) {
    const LocomotionCase& c = GetParam();
    hero.object->AddComponent<engine::BoxCollider>();
    auto* body = hero.object->AddComponent<engine::Rigidbody>();
    // Without gravity, and with no force asked for, the vertical speed of the second case stays at
    // 4 and the planar speed stays constant, so the targets do not move while the lerp runs.
    body->useGravity = false;
    body->SetVelocity(c.velocity);
    AnimatedLocomotion::Keys keys;
    keys.mainRigidbody = MakeKey<RigidbodyCVK>("body");
    keys.calculatedVelocity = MakeKey<Vector3CVK>("desired");
    keys.kinoraComponent = MakeKey<KinoraComponentCVK>("kinora");
    keys.locomotionMixerTransition = MakeKey<LinearMixerTransitionCVK>("mixer");
    keys.locomotionAnimationSpeed = MakeKey<floatCVK>("animSpeed");
    keys.locomotionParameterSpeed = MakeKey<floatCVK>("paramSpeed");
    Put(keys.mainRigidbody, body);
    Put(keys.calculatedVelocity, engine::Vector3::Zero()); // no forces: the body keeps its own velocity
    Put(keys.kinoraComponent, hero.player);
    Put(keys.locomotionMixerTransition, WalkRun());
    Put(keys.locomotionAnimationSpeed, 0.0f);
    Put(keys.locomotionParameterSpeed, 0.0f);
    auto* state = engine::SceneObject::Create("Locomotion")->AddComponent<AnimatedLocomotion>();
    state->SetKeys(keys);
    state->CheckoutEnter(hero.actor);
    ASSERT_TRUE(state->CanAnimate());
    ASSERT_NE(state->MixerState(), nullptr);
    EXPECT_TRUE(state->MixerState()->isPlaying());
    // For the running case this gives 0.2 x 1.15 = 0.23 for the speed and 0.2 x 3 = 0.6 for the
    // parameter.
    Step();
    // Factor 0.02 x 10 from 0: a fifth of the way to each target.
    EXPECT_NEAR(Read(keys.locomotionAnimationSpeed), 0.2f * c.targetSpeed, 1e-4f);
    EXPECT_NEAR(Read(keys.locomotionParameterSpeed), 0.2f * c.targetParameter, 1e-4f);
    EXPECT_NEAR(state->MixerState()->speed, 0.2f * c.targetSpeed, 1e-4f);
    EXPECT_NEAR(state->MixerState()->parameter(), 0.2f * c.targetParameter, 1e-4f);
    // Each step leaves 0.8 of the distance. After 61 steps about a millionth of it is left, well
    // inside the tolerance.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_NEAR(Read(keys.locomotionAnimationSpeed), c.targetSpeed, 1e-3f);
    EXPECT_NEAR(Read(keys.locomotionParameterSpeed), c.targetParameter, 1e-3f);
    EXPECT_LT(engine::Vector3::Distance(body->velocity(), c.velocity), 1e-4f);
    state->CheckoutExit();
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, AnimatedLocomotionTest,
    testing::Values(LocomotionCase{"StandingStill", {0, 0, 0}, 0.0f, 1.0f},
                    LocomotionCase{"WalkingWithAVerticalSpeedThatDoesNotCount", {3, 4, 0}, 1.8f, 1.0f},
                    LocomotionCase{"Running", {0, 0, 10}, 3.0f, 1.15f},
                    LocomotionCase{"PastTheRanges", {20, 0, 0}, 3.0f, 1.3f}),
    [](const testing::TestParamInfo<LocomotionCase>& info) { return info.param.name; });

TEST_F(LocomotionTest, TheMovementHandlerPlaysTheMixerOnceAndSmoothsByTheFrameTime) {
    MovementAnimationHandler handler;
    handler.Set(hero.player, WalkRun());
    // The ranges come in pairs, input then output: body speed 0 to 5 gives parameter 0 to 3, and 5
    // to 15 gives animation speed 1 to 1.3.
    handler.SetRanges({0, 5}, {0, 3}, {5, 15}, {1, 1.3f});
    engine::Application::Step(0.05f);
    handler.UpdateAnimation(10.0f); // factor 0.5
    ASSERT_NE(handler.MixerState(), nullptr);
    engine::LinearMixerState* mixer = handler.MixerState();
    // A body speed of 10 has the targets 3 and 1.15, and half of the way from 0 is 1.5 and 0.575.
    EXPECT_NEAR(handler.CurrentParameter(), 1.5f, 1e-5f);
    EXPECT_NEAR(handler.CurrentAnimationSpeed(), 0.575f, 1e-5f);
    // Called again in the same frame, it uses the same factor: 1.5 + 0.5 x (3 - 1.5) = 2.25. The
    // mixer state must be the same object, since playing it anew on every update would restart the
    // motion.
    handler.UpdateAnimation(10.0f);
    EXPECT_EQ(handler.MixerState(), mixer);
    EXPECT_NEAR(mixer->parameter(), 2.25f, 1e-5f);
}

// Plays the walk mixer on a layer player and lets the footstep behaviour listen to that player's
// named events. The tests raise the events by hand, so the times between steps are set by the
// frames alone.
class FootstepTest : public LocomotionTest {
protected:
    void SetUp() override {
        layerPlayer = engine::SceneObject::Create("Layer")->AddComponent<KinoraLayerPlayerState>();
        auto* kinoraKey = MakeKey<KinoraComponentCVK>("kinora");
        Put(kinoraKey, hero.player);
        layerPlayer->KinoraField().Key = kinoraKey;
        layerPlayer->CheckoutEnter(hero.actor);
        walk = MakeSetup(WalkRun())->CreatePlayDataInstance();
        layerPlayer->Play(walk, false, nullptr, false, false);
        source = hero.object->AddComponent<engine::AudioSource>();
        steps = engine::SceneObject::Create("Steps")->AddComponent<FootstepEffectBehaviour>();
        steps->Set(layerPlayer, source, {engine::AudioClip::Create("step", 100, 1, 44100)});
        // A frame of zero length lets the behaviour start without moving the clock or the clips.
        Frames(1, 0.0f); // its first frame: it listens
    }
    // Null unless the layer player's current state is a linear mixer, which holds here because
    // SetUp plays the walk mixer.
    engine::LinearMixerState* Mixer() { return dynamic_cast<engine::LinearMixerState*>(layerPlayer->CurrentPrimeState()); }
    std::vector<float> Volumes() const {
        std::vector<float> volumes;
        for (const auto& call : source->calls()) volumes.push_back(call.volumeScale);
        return volumes;
    }

    KinoraLayerPlayerState* layerPlayer = nullptr;
    std::shared_ptr<KinoraPlayData> walk;
    engine::AudioSource* source = nullptr;
    FootstepEffectBehaviour* steps = nullptr;
};

// A step sounds only if enough time has passed, and its volume comes from the mixer parameter at
// the moment of the event: 3.5 gives 0.5 and 9 gives the full 1.
TEST_F(FootstepTest, StepsCloserThanTheLeastTimePlayOnceAndTheVolumeFollowsTheParameter) {
    Mixer()->SetParameter(3.5f);
    layerPlayer->OnKinoraEvent("FootstepR");
    Frames(1, 0.05f);
    layerPlayer->OnKinoraEvent("FootstepL"); // 0.05 s later: too soon
    EXPECT_EQ(Volumes(), std::vector<float>{0.5f});
    // This brings the time since the step that sounded to 0.11 s, which is enough, where 0.05 s
    // was not.
    Frames(1, 0.06f);
    Mixer()->SetParameter(9.0f);
    layerPlayer->OnKinoraEvent("FootstepL");
    layerPlayer->OnKinoraEvent("Jump"); // not a footstep
    EXPECT_EQ(Volumes(), (std::vector<float>{0.5f, 1.0f}));
    // The gap is well above the least time, so the silence that follows comes from the parameter
    // and not from the timing.
    Frames(1, 0.2f);
    Mixer()->SetParameter(0.5f); // exactly 0.5: silent
    layerPlayer->OnKinoraEvent("FootstepR");
    EXPECT_EQ(Volumes().size(), 2u);
}

TEST_F(LocomotionTest, TheIdleTurnFeedsItsMixerAThirdOfTheTargetsTurn) {
    auto* layerPlayer = engine::SceneObject::Create("Layer")->AddComponent<KinoraLayerPlayerState>();
    auto* kinoraKey = MakeKey<KinoraComponentCVK>("kinora");
    auto* layerKey = MakeKey<KinoraLayerPlayerStateCVK>("layer");
    auto* moveKey = MakeKey<KinoraPlayDataCVK>("move");
    auto* turnKey = MakeKey<KinoraPlayDataCVK>("turn");
    auto* velocityKey = MakeKey<Vector3CVK>("velocity");
    auto* targetKey = MakeKey<TransformCVK>("target");
    // The same key goes into the handler's configuration and into the state's SetUpdateKey. It
    // links the state's updates to this handler, so the two must stay the same object.
    auto* tick = engine::DataAsset::Create<GenericKey>();
    tick->SetID("Animation");
    Put(kinoraKey, hero.player);
    Put(layerKey, layerPlayer);
    auto move = MakeSetup(WalkRun())->CreatePlayDataInstance();
    auto turnMixer = std::make_shared<engine::LinearMixerTransition>();
    // The ends at -10 and 10 match a third of a 30 degree turn to either side, so the turn below
    // reaches the left clip exactly.
    turnMixer->children = {{Clip("TurnLeft", 1.0f), -10.0f}, {Clip("TurnRight", 1.0f), 10.0f}};
    auto turn = MakeSetup(turnMixer)->CreatePlayDataInstance();
    Put(moveKey, move);
    Put(turnKey, turn);
    Put(velocityKey, engine::Vector3{0, 0, 0.009f}); // below 0.01: idle
    Put(targetKey, hero.object->transform());
    layerPlayer->KinoraField().Key = kinoraKey;
    layerPlayer->CheckoutEnter(hero.actor);
    auto* handler = hero.object->AddComponent<ConfiguredUpdateHandler>();
    handler->updateConfiguration() = {tick};
    handler->InitializeIfNot();
    hero.actor->SetConfiguredUpdateHandler(handler);

    auto* state = engine::SceneObject::Create("Relative")->AddComponent<RelativeMoveAnimation2DState>();
    state->SetUpdateKey(tick);
    state->SetIdleRotate(true);
    state->LayerPlayer().Key = layerKey;
    state->LocomotionPlayData().Key = moveKey;
    state->IdleRotatePlayData().Key = turnKey;
    state->IdleRotateTarget().Key = targetKey;
    state->CurrentVelocity().Key = velocityKey;
    state->CheckoutEnter(hero.actor);
    EXPECT_TRUE(state->IsIdle());
    EXPECT_EQ(layerPlayer->CurrentPlayData(), turn);
    ASSERT_NE(state->IdleRotateState(), nullptr);
    // Turned after the state was entered, so the first update sees the whole difference: -30
    // degrees, and a third of it, -10, for the mixer.
    hero.object->transform()->SetRotation(engine::Quaternion::Euler({0, -30, 0})); // 30 degrees to the left
    Frames(1, 0.02f);
    EXPECT_NEAR(state->RotateDelta(), -30.0f, 1e-3f);
    EXPECT_NEAR(state->IdleRotateState()->parameter(), -10.0f, 1e-3f);
    // The turn is measured from one frame to the next, not added up. With the target at rest the
    // parameter falls back to 0, although the target still stands at -30 degrees.
    Frames(1, 0.02f); // no further turn
    EXPECT_NEAR(state->IdleRotateState()->parameter(), 0.0f, 1e-3f);

    // Moving again plays the locomotion and writes its 2D parameter.
    Put(velocityKey, engine::Vector3{1, 0, 2});
    // The target is still turned by -30 degrees here, which must not turn the parameter written
    // from the velocity.
    Frames(1, 0.02f);
    EXPECT_FALSE(state->IsIdle());
    EXPECT_EQ(layerPlayer->CurrentPlayData(), move);
    // Relative to the facing definer (none: no turn), x and z.
    EXPECT_EQ(move->Vector2Parameter(), (engine::Vector2{1, 2}));
    state->CheckoutExit();
}

// Custom root motion is given in the animator's axes and has to be turned by its rotation, while
// the animator's own root velocity is taken as it is. Both are scaled by the state's multiplier
// before they are written to the board.
TEST_F(LocomotionTest, CustomRootMotionTurnsFromTheAnimatorsAxesIntoTheWorld) {
    auto* layerPlayer = engine::SceneObject::Create("Layer")->AddComponent<KinoraLayerPlayerState>();
    auto* kinoraKey = MakeKey<KinoraComponentCVK>("kinora");
    Put(kinoraKey, hero.player);
    layerPlayer->KinoraField().Key = kinoraKey;
    layerPlayer->CheckoutEnter(hero.actor);
    auto lunge = MakeSetup(Transition(Clip("Lunge", 1.0f)))->CreatePlayDataInstance();
    lunge->UseCustomRootMotion = true;
    // With a single key the curve has the value 2 throughout, so the expected velocity does not
    // depend on when it is evaluated.
    lunge->CustomRootT.X = KeyedCurve({{0.0f, 2.0f}});
    lunge->UpdateRootMotion(); // last evaluation (2, 0, 0)
    layerPlayer->Play(lunge, false, nullptr, false, false);

    auto* animator = hero.object->AddComponent<engine::Animator>();
    hero.object->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0})); // local +X is world -Z
    auto* motion = hero.object->AddComponent<AnimatorMotion>();
    motion->SetAnimator(animator);
    auto* motionKey = MakeKey<AnimatorMotionCVK>("motion");
    auto* layerKey = MakeKey<KinoraLayerPlayerStateCVK>("layer");
    auto* outKey = MakeKey<Vector3CVK>("desired");
    Put(motionKey, motion);
    Put(layerKey, layerPlayer);
    Put(outKey, engine::Vector3::Zero());
    auto* state = engine::SceneObject::Create("RootMotion")->AddComponent<DirectionalAnimationRootMotionHandlingState>();
    state->AnimatorMotionField().Key = motionKey;
    state->LayerPlayer().Key = layerKey;
    state->FinalDesiredVelocity().Key = outKey;
    state->SetMultiplier(1.5f);
    state->CheckoutEnter(hero.actor);
    EXPECT_TRUE(state->IsUsingCustomRootMotion());
    Step();
    // (2, 0, 0) turned by 90 degrees about Y is (0, 0, -2), and times 1.5 it is (0, 0, -3).
    EXPECT_LT(engine::Vector3::Distance(Read(outKey), {0, 0, -3}), 1e-4f);
    state->CheckoutExit();

    // Without custom root motion the animator's own root velocity is used.
    lunge->UseCustomRootMotion = false;
    animator->SetRootMotion({0, 0, 4}, {});
    motion->OnAnimatorMove(); // as the animator's step tells it
    // The flag was changed while the state was out, and entering again makes the new choice take
    // hold.
    state->CheckoutEnter(hero.actor);
    Step();
    EXPECT_FALSE(state->IsUsingCustomRootMotion());
    // Only the multiplier applies: 4 x 1.5 = 6 along the same axis. Had the rotation been applied
    // here too, the result would lie along X.
    EXPECT_LT(engine::Vector3::Distance(Read(outKey), {0, 0, 6}), 1e-4f);
}

} // namespace
} // namespace kestrun
