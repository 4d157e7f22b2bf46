// The camera rig bindings: follow and look-at targets, target-group
// members, the field-of-view kick, the greet-time point setter, and the
// explosion rumble's distance gate, haptic thresholds and noise gains.

#include <gtest/gtest.h>

#include <vector>

#include "animation_test_support.h"
#include "engine/cameras/camera_noise.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/haptics/haptics.h"
#include "framework/animation/cameras/camera_rig_states.h"
#include "framework/animation/cameras/explosion_camera_rumble.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {
namespace {

using namespace test_support;

// Drives the camera states and the rumble by hand and reads the outcome from the camera. State
// tests store the camera and the hero's transform on the hero's blackboard, enter the state and
// check the targets, the group or the field of view. The rumble tests have a fixture without a
// blackboard: they raise explosions on a signal and check the frequency, the recorded haptic calls
// and the noise gains. Time moves through Frames, so values that ease or decay can be worked out
// from the frames run.
class CameraBindingsTest : public testing::Test {
protected:
    void SetUp() override {
        camera = engine::SceneObject::Create("Vcam")->AddComponent<engine::VirtualCamera>();
        hero.board->SetValueOrCreateNewAndSet(*cameraKey, engine::Boxed::Of(VirtualCameraRef(camera)));
        hero.board->SetValueOrCreateNewAndSet(*transformKey,
                                              engine::Boxed::Of(engine::Ref<engine::Transform>(hero.object->transform())));
    }

    // Must stay above hero: members are initialised in declaration order, so the scene is already
    // active when the hero's object is created.
    engine::Scene* scene = ActiveScene("cameras");
    Character hero{"Hero"};
    engine::VirtualCamera* camera = nullptr;
    VistrelVirtualCameraCVK* cameraKey = MakeKey<VistrelVirtualCameraCVK>("vcam");
    TransformCVK* transformKey = MakeKey<TransformCVK>("self");
};

TEST_F(CameraBindingsTest, TheTargetStatesPointTheCameraAndFillTheGroupThenFinish) {
    auto* point = engine::SceneObject::Create("Point")->AddComponent<SetTransformVistrel>();
    point->Camera().Key = cameraKey;
    point->TransformField().Key = transformKey;
    point->SetRoles(true, false);
    point->CheckoutEnter(hero.actor);
    EXPECT_EQ(camera->follow.get(), hero.object->transform());
    EXPECT_EQ(camera->lookAt.get(), nullptr);
    EXPECT_TRUE(point->IsFinished());

    auto* group = engine::SceneObject::Create("Group")->AddComponent<engine::CameraTargetGroup>();
    auto* groupKey = MakeKey<VistrelTargetGroupCVK>("group");
    hero.board->SetValueOrCreateNewAndSet(*groupKey, engine::Boxed::Of(TargetGroupRef(group)));
    auto* join = engine::SceneObject::Create("Join")->AddComponent<AddTransformVistrelTargetGroupState>();
    join->TargetGroup().Key = groupKey;
    join->TransformField().Key = transformKey;
    // Weight 2 and radius 0.5 arrive unchanged in the group's entry. The state counts as finished
    // right after the enter, yet its member is taken out at the exit.
    join->SetMember(2.0f, 0.5f, true);
    join->CheckoutEnter(hero.actor);
    ASSERT_EQ(group->targets.size(), 1u);
    EXPECT_FLOAT_EQ(group->targets[0].weight, 2.0f);
    EXPECT_FLOAT_EQ(group->targets[0].radius, 0.5f);
    EXPECT_TRUE(join->IsFinished());
    join->CheckoutExit();
    EXPECT_TRUE(group->targets.empty());
}

class FOVKickTest : public CameraBindingsTest {
protected:
    void SetUp() override {
        // The base must run first, since it creates the camera and stores it under the key the
        // kick looks up.
        CameraBindingsTest::SetUp();
        kick = engine::SceneObject::Create("Kick")->AddComponent<FOVKickOnEvent>();
        kick->SetEventSignal(bang);
        kick->Camera().Key = cameraKey;
        kick->KickTimer().SetDuration(0.5f);
        // The field of view is 60 plus 30 times the curve read at elapsed time over 0.5 s. The
        // curve falls from 1 to 0, so frames of 0.1 s step it through 0.8, 0.6, 0.4, 0.2 and 0.
        kick->SetKick(KeyedCurve::Of(engine::AnimationCurve::Linear(0, 1, 1, 0)), 90.0f); // starts at 90, eases back to 60
        kick->CheckoutEnter(hero.actor);
    }
    EventSignalContainer<>* bang = engine::DataAsset::Create<EventSignalContainer<>>();
    FOVKickOnEvent* kick = nullptr;
};

TEST_F(FOVKickTest, ARaiseKicksTheFieldOfViewAndARaiseDuringTheKickStartsItOver) {
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(camera->lens.fieldOfView, 60.0f); // nothing raised yet
    bang->Raise();
    Frames(1, 0.1f); // a fifth through: lerp(60, 90, 0.8)
    EXPECT_NEAR(camera->lens.fieldOfView, 84.0f, 1e-3f);
    Frames(2, 0.1f);
    // Three frames in, the curve is at 0.4, so 60 + 30 x 0.4 = 72.
    EXPECT_NEAR(camera->lens.fieldOfView, 72.0f, 1e-3f);
    bang->Raise(); // from the beginning again
    Frames(1, 0.1f);
    // 84 shows the restart; had the first kick gone on, four frames in would give 60 + 30 x 0.2 =
    // 66.
    EXPECT_NEAR(camera->lens.fieldOfView, 84.0f, 1e-3f);
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(camera->lens.fieldOfView, 60.0f);
    EXPECT_FALSE(kick->IsKicking());
    camera->lens.fieldOfView = 50.0f; // nothing writes it once the kick is over
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(camera->lens.fieldOfView, 50.0f);
}

TEST_F(FOVKickTest, LeavingMidKickRestoresSixtyAtOnceAndForGood) {
    bang->Raise();
    Frames(2, 0.1f);
    // Two frames in, the view stands at 60 + 30 x 0.6 = 78. The exit itself writes 60, with no
    // further frame needed.
    kick->CheckoutExit();
    EXPECT_FLOAT_EQ(camera->lens.fieldOfView, 60.0f);
    bang->Raise(); // no longer heard
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(camera->lens.fieldOfView, 60.0f);
}

TEST_F(CameraBindingsTest, ThePointSetterAimsAtTheGlobalObjectsAtEachGreet) {
    auto* setter = engine::SceneObject::Create("Setter")->AddComponent<GlobalCameraPointSetter>();
    auto* globalKey = engine::DataAsset::Create<BlackboardKey>();
    globalKey->SetName("Level");
    auto* pointKey = MakeKey<SceneObjectCVK>("point");
    auto* lookKey = MakeKey<SceneObjectCVK>("look");
    setter->Set(camera, globalKey, pointKey, lookKey);
    camera->follow = hero.object->transform();
    engine::LogCapture log;
    // No blackboard is registered under globalKey yet, so this greet logs one error and leaves the
    // follow target alone.
    setter->OnGameModeGreet(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(camera->follow.get(), hero.object->transform()); // kept

    Character level{"LevelBoard"};
    engine::SceneObject* goal = engine::SceneObject::Create("Goal");
    engine::SceneObject* hazard = engine::SceneObject::Create("Hazard");
    level.board->SetValueOrCreateNewAndSet(*pointKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(goal)));
    level.board->SetValueOrCreateNewAndSet(*lookKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(hazard)));
    // From here the key leads to the level's blackboard, so the same setter succeeds at the next
    // greet without being set again.
    GlobalBlackboardKeeper::Add(globalKey, level.board);
    setter->OnGameModeGreet(true);
    EXPECT_EQ(camera->follow.get(), goal->transform());
    EXPECT_EQ(camera->lookAt.get(), hazard->transform());
}

class RumbleTest : public testing::Test {
protected:
    void SetUp() override {
        // The haptics state is static and outlives a test, so support, activity and the call
        // record are put back to a known start; leftover calls would be counted by Played.
        engine::Haptics::SetSupportsHaptics(true);
        engine::Haptics::SetActive(true);
        engine::Haptics::ClearCalls();
        player = engine::SceneObject::Create("Player")->transform();
        camera = engine::SceneObject::Create("Vcam")->AddComponent<engine::VirtualCamera>();
        noise = camera->sceneObject()->AddComponent<engine::CameraNoise>();
    }
    ExplosionCameraRumble* Rumble(KeyedCurve curve, engine::VirtualCamera* on) {
        auto* rumble = engine::SceneObject::Create("Rumble")->AddComponent<ExplosionCameraRumble>();
        rumble->Set(player, explosions, on, std::move(curve), true);
        // A delta of 0 lets the frame run without time passing, so nothing decays before the first
        // explosion.
        Frames(1, 0.0f); // its first frame: it listens from here on
        return rumble;
    }
    std::vector<engine::HapticType> Played() const {
        std::vector<engine::HapticType> played;
        for (const auto& call : engine::Haptics::calls())
            if (call.kind == engine::Haptics::CallKind::Preset) played.push_back(call.type);
        return played;
    }
    // The player stays at the origin, so the x coordinate is the distance.
    void Boom(float distance) { explosions->Raise(ExplosionArgs{{distance, 0, 0}, 100.0f}); }

    engine::Scene* scene = ActiveScene("rumble");
    engine::Transform* player = nullptr;
    engine::VirtualCamera* camera = nullptr;
    engine::CameraNoise* noise = nullptr;
    ExplosionEventSignalContainer* explosions = engine::DataAsset::Create<ExplosionEventSignalContainer>();
};

TEST_F(RumbleTest, TheDistanceGateCountsTheMaximumAndTheCurveIsReadByNearness) {
    // A linear curve times 10: the frequency is twice the nearness.
    ExplosionCameraRumble* rumble = Rumble(KeyedCurve::Of(engine::AnimationCurve::Linear(0, 0, 1, 10)), camera);
    Boom(15.01f);
    EXPECT_FLOAT_EQ(rumble->CurrentFrequency(), 0.0f);
    EXPECT_TRUE(Played().empty());
    Boom(15.0f); // exactly at the maximum: counts, with nearness 0
    EXPECT_FLOAT_EQ(rumble->CurrentFrequency(), 0.0f);
    EXPECT_EQ(Played().size(), 1u);
    // Nearness is 1 - distance / 15, here 0.5, so the curve gives 5 and the frequency is 0.2 x 5 =
    // 1. No frame has run since the last explosion, so the cooldown has not moved.
    Boom(7.5f); // within the cooldown: a frequency, no second vibration
    EXPECT_FLOAT_EQ(rumble->CurrentFrequency(), 1.0f);
    EXPECT_EQ(Played().size(), 1u);
    Boom(0.0f); // at the player: the curve at 1, 0.2 x 10
    EXPECT_FLOAT_EQ(rumble->CurrentFrequency(), 2.0f);
    Frames(1, 0.1f); // decays by a tenth, and drives the noise stage
    EXPECT_NEAR(rumble->CurrentFrequency(), 1.8f, 1e-5f);
    // With the frequency at 1.8, the two gains come to a quarter and a half of it.
    EXPECT_NEAR(noise->frequencyGain, 0.45f, 1e-5f);
    EXPECT_NEAR(noise->amplitudeGain, 0.9f, 1e-5f);
}

// One explosion at the player. Below 2, half the cap, the impact is light; between 2 and 4 it is
// medium; above 4 it is heavy; exactly 2 and exactly 4 play nothing.
struct HapticCase {
    const char* name;
    float curveAtPlayer;  // f = 0.2 x this, against M = 4
    bool plays;
    engine::HapticType type;
    float frequencyAfter;  // capped at 4
};

class RumbleHapticTest : public RumbleTest, public testing::WithParamInterface<HapticCase> {};

TEST_P(RumbleHapticTest, TheImpactFollowsTheFrequencyAgainstTheCap) {
    const HapticCase& c = GetParam();
    ExplosionCameraRumble* rumble = Rumble(KeyedCurve::Of(engine::AnimationCurve::Constant(0, 1, c.curveAtPlayer)), camera);
    Boom(0.0f);
    const std::vector<engine::HapticType> played = Played();
    // Fatal on a mismatch, so played[0] below is not read from an empty list.
    ASSERT_EQ(played.size(), c.plays ? 1u : 0u);
    if (c.plays) EXPECT_EQ(played[0], c.type);
    EXPECT_FLOAT_EQ(rumble->CurrentFrequency(), c.frequencyAfter);
    EXPECT_FLOAT_EQ(rumble->HapticElapsed(), 0.0f); // the cooldown restarts, played or not
}

// The last row shows that the impact is chosen before the cap is applied: 0.2 x 25 = 5 is above 4
// and plays heavy, whereas 5 cut to 4 first would play nothing, as in the row above it. In the
// silent rows the type is a filler that is not compared.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, RumbleHapticTest,
    testing::Values(HapticCase{"Light", 5.0f, true, engine::HapticType::LightImpact, 1.0f},
                    HapticCase{"ExactlyHalfTheCap", 10.0f, false, engine::HapticType::None, 2.0f},
                    HapticCase{"Medium", 15.0f, true, engine::HapticType::MediumImpact, 3.0f},
                    HapticCase{"ExactlyTheCap", 20.0f, false, engine::HapticType::None, 4.0f},
                    HapticCase{"HeavyAndCapped", 25.0f, true, engine::HapticType::HeavyImpact, 4.0f}),
    [](const testing::TestParamInfo<HapticCase>& info) { return info.param.name; });

TEST_F(RumbleTest, ACameraWithoutANoiseStageIsShakenByNothing) {
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<engine::VirtualCamera>();
    ExplosionCameraRumble* rumble = Rumble(KeyedCurve::Of(engine::AnimationCurve::Constant(0, 1, 5)), bare);
    Boom(1.0f);
    Frames(3, 0.1f);
    EXPECT_GT(rumble->CurrentFrequency(), 0.0f);
    // The stage of another camera goes mid-run: the rumble reads it as none.
    ExplosionCameraRumble* withNoise = Rumble(KeyedCurve::Of(engine::AnimationCurve::Constant(0, 1, 5)), camera);
    // Destroyed after the rumble's first frame, so a stage it found then is gone by the next
    // explosion.
    engine::Object::DestroyImmediate(noise);
    Boom(1.0f);
    Frames(2, 0.1f);
    EXPECT_GT(withNoise->CurrentFrequency(), 0.0f);
}

} // namespace
} // namespace kestrun
