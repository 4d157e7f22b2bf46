// The pointing hand's sweep on the engine's animation player and tweens:
// one sweep is the scale-up clip, the move, the scale-down clip and the
// cooldown, and the next one starts when they add up, not frames later.

#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "game/level_flow/tutorials/rope_guidance.h"

namespace game::test {
namespace {

// A power of two, so the clip, move and cooldown times are whole frames.
constexpr float kFrame = 1.0f / 64.0f;

engine::AnimationClip* Clip(float length) {
    auto* clip = engine::DataAsset::Create<engine::AnimationClip>();
    clip->length = length;
    return clip;
}

TEST(RopeGuidanceSweep, TheNextSweepStartsWhenTheClipsTheMoveAndTheCooldownAddUp) {
    engine::ResetEngineState();
    engine::SceneObject* hand = engine::SceneObject::Create("Hand");
    RopeGuidance guidance;
    guidance.hand = hand->transform();
    guidance.handPlayer = hand->AddComponent<engine::AnimationPlayer>();
    guidance.scaleUp = Clip(0.25f);
    guidance.scaleDown = Clip(0.25f);
    guidance.moveDuration = 1.0f;
    guidance.repeatCooldown = 0.5f;
    const engine::Vector3 from{0, 0, 0}, to{4, 0, 0};
    engine::Application::Step(kFrame);
    guidance.handPlayer->StartRoutine(guidance.Sweep(from, to, {}));
    const float started = engine::Time::time();

    bool reachedTheSecondPin = false;
    float restarted = -1.0f;
    for (int frame = 0; frame < 400 && restarted < 0.0f; ++frame) {
        engine::Application::Step(kFrame);
        const engine::Vector3 at = hand->transform()->position();
        if (at == to) reachedTheSecondPin = true;
        if (reachedTheSecondPin && at == from) restarted = engine::Time::time() - started;
    }
    ASSERT_TRUE(reachedTheSecondPin);
    EXPECT_FLOAT_EQ(restarted, 0.25f + 1.0f + 0.25f + 0.5f);
    engine::ResetEngineState();
}

} // namespace
} // namespace game::test
