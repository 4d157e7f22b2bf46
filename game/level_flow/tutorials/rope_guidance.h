#pragma once
// What a tutorial shows for one pin couple: a glowing halo laid between
// the two pins and a pointing hand that sweeps from the first pin to the
// second, again and again.
//
//   guidance.Create(*owner->sceneObject(), haloTemplate);      // hidden halo child
//   guidance.Show(from, to);                                   // halo placed, hand shown
//   owner->StartRoutine(guidance.Sweep(from, to, [] { return true; }));
//   guidance.Hide();
//
// Both tutorial controllers carry the same authored fields; they copy them
// into a RopeGuidance so the halo placement and the sweep are written once.
// The sweep runs on the engine's animation player (the hand's scale-up and
// scale-down clips) and tweens (the move), in scaled time.

#include <functional>

#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/math/vector3.h"
#include "game/rope/aids/halo_placement.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

struct RopeGuidance {
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::AnimationPlayer> handPlayer;
    engine::Ref<engine::AnimationClip> scaleUp;
    engine::Ref<engine::AnimationClip> scaleDown;
    float repeatCooldown = 1.0f;
    float moveDuration = 1.0f;
    engine::Vector3 offset;
    engine::Ref<engine::SceneObject> halo;

    // The halo from its template, a hidden child of parent; none without a template.
    void Create(engine::SceneObject& parent, engine::SceneObject* haloTemplate);
    // Places and shows the halo and shows the hand.
    void Show(engine::Vector3 from, engine::Vector3 to);
    // Hides the halo and the hand and stops the hand's move.
    void Hide();
    // Repeats the sweep until stopped; when keepShowing answers false at the
    // start of a sweep, hides everything and ends.
    engine::Routine Sweep(engine::Vector3 from, engine::Vector3 to, std::function<bool()> keepShowing);
};

} // namespace game
