/*
 * Draws the guidance for one pin couple: a halo laid between two points and a hand that runs from
 * the first to the second. Create makes the hidden halo once, Show places and reveals it with the
 * hand, and Sweep is the routine that keeps the hand moving. Hide does not end a Sweep that its
 * owner started, so the owner stops the routine first.
 */
#include "game/level_flow/tutorials/rope_guidance.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animation_state.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/rope/aids/halo_placement.h"

namespace game {

void RopeGuidance::Create(engine::SceneObject& parent, engine::SceneObject* haloTemplate) {
    if (haloTemplate == nullptr) return;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*haloTemplate, parent.transform());
    copy->SetActive(false);
    halo = copy;
}

void RopeGuidance::Show(engine::Vector3 from, engine::Vector3 to) {
    if (engine::SceneObject* shown = halo.get()) {
        shown->SetActive(true);
        PlaceHalo(*shown->transform(), from, to, offset);
    }
    if (engine::Transform* pointer = hand.get()) pointer->sceneObject()->SetActive(true);
}

void RopeGuidance::Hide() {
    if (engine::SceneObject* shown = halo.get()) shown->SetActive(false);
    if (engine::Transform* pointer = hand.get()) {
        // A move still under way would go on shifting the hidden hand, so it is dropped before the
        // object goes inactive.
        engine::Tweens::Kill(pointer);
        pointer->sceneObject()->SetActive(false);
    }
}

namespace {

engine::ClipState* PlayClip(engine::AnimationPlayer* player, engine::AnimationClip* clip) {
    return player == nullptr || clip == nullptr ? nullptr : player->Play(clip);
}

} // namespace

// One routine waits for each step itself: a nested routine's end is seen a
// frame late, and the sweeps drifted by it.

engine::Routine RopeGuidance::Sweep(engine::Vector3 from, engine::Vector3 to, std::function<bool()> keepShowing) {
    while (true) {
        if (keepShowing && !keepShowing()) {
            Hide();
            co_return;
        }
        engine::Transform* pointer = hand.get();
        if (pointer != nullptr) pointer->SetPosition(from + offset);
        if (engine::ClipState* up = PlayClip(handPlayer.get(), scaleUp.get())) co_await up->WaitForEnd();
        // The hand is read again because it may have been destroyed while the scale-up clip was
        // awaited.
        if ((pointer = hand.get()) != nullptr) engine::Tweens::Move(pointer, to + offset, moveDuration);
        // Waited even without a hand or clips, so the endless loop still reaches a wait on each
        // pass.
        co_await engine::WaitForSeconds{moveDuration};
        if (engine::ClipState* down = PlayClip(handPlayer.get(), scaleDown.get())) co_await down->WaitForEnd();
        co_await engine::WaitForSeconds{repeatCooldown};
    }
}

} // namespace game
