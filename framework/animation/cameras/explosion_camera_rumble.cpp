/*
 * Turns explosion events into a fading noise gain on a camera, with optional haptics. Start
 * registers the handler and caches the noise stage, and OnDestroy removes the handler again. In
 * between, OnExplosion and Update meet in two fields: the handler writes the current frequency and
 * restarts the haptic timer, while Update fades the first and advances the second.
 */
#include "framework/animation/cameras/explosion_camera_rumble.h"

#include "engine/core/loop/time.h"
#include "engine/haptics/haptics.h"
#include "engine/math/mathf.h"

namespace kestrun {

// The signal and the noise stage are read once, here, so Set has to be called before Start to take
// effect on them.
void ExplosionCameraRumble::Start() {
    if (ExplosionEventSignalContainer* explosions = explosionEvent_.get()) {
        explosions->Register(Action<ExplosionArgs>(this, &ExplosionCameraRumble::OnExplosion));
        // Remembered because Set may replace explosionEvent_ later, and OnDestroy must unregister
        // from the container that holds the handler.
        listenedTo_ = explosions;
    }
    engine::VirtualCamera* camera = virtualCamera_.get();
    noise_ = camera != nullptr ? camera->noise() : nullptr;
    // The first explosion may vibrate at once.
    hapticElapsed_ = hapticCooldown_;
}

void ExplosionCameraRumble::OnDestroy(bool applicationQuitting) {
    if (ExplosionEventSignalContainer* explosions = listenedTo_.get())
        explosions->Unregister(Action<ExplosionArgs>(this, &ExplosionCameraRumble::OnExplosion));
    listenedTo_ = nullptr;
    Component::OnDestroy(applicationQuitting);
}

// The magnitude is not used: nearness alone sets the shake.
void ExplosionCameraRumble::OnExplosion(ExplosionArgs explosion) {
    const engine::Transform* player = playerPosition_.get();
    // The negated comparison rejects a NaN range as well as zero and negative ones, which keeps
    // the division below away from zero.
    if (player == nullptr || !(maxDistance_ > 0.0f)) return;
    const float distance = engine::Vector3::Distance(explosion.Origin, player->position());
    if (distance > maxDistance_) return;
    // The curve's input is 1 at the player and 0 at the edge of the range. With the defaults, a
    // distance of 6 gives (15 - 6) / 15 = 0.6; if the curve returns 0.6, the frequency is 0.2 x
    // 0.6 = 0.12.
    const float frequency = perUnitFrequency_ * distanceCurve_.Evaluate((maxDistance_ - distance) / maxDistance_);
    currentFrequency_ = frequency;
    if (alsoHaptic_ && hapticElapsed_ >= hapticCooldown_) {
        hapticElapsed_ = 0.0f;
        Haptic(frequency);
    }
    // The cap comes after the haptic on purpose of order: Haptic needs the uncapped value, since a
    // value already cut to the cap could never reach its heavy branch.
    if (currentFrequency_ > totalMaxFrequency_) currentFrequency_ = totalMaxFrequency_;
}

// Exactly half the cap, or the cap, plays nothing (the cooldown restarts all the same).
void ExplosionCameraRumble::Haptic(float frequency) const {
    // With the default cap of 4, a frequency of 1.5 plays light, 3 medium and 5 heavy.
    const float cap = totalMaxFrequency_;
    if (frequency < 0.5f * cap)
        engine::Haptics::Play(engine::HapticType::LightImpact);
    else if (frequency > 0.5f * cap && frequency < cap)
        engine::Haptics::Play(engine::HapticType::MediumImpact);
    else if (frequency > cap)
        engine::Haptics::Play(engine::HapticType::HeavyImpact);
}

void ExplosionCameraRumble::Update() {
    const float delta = engine::Time::deltaTime();
    if (hapticElapsed_ < hapticCooldown_) hapticElapsed_ += delta;
    // The step is a share of what is left, not a fixed amount: at a delta of 0.02, a frequency of
    // 3 becomes 2.94.
    currentFrequency_ = engine::Mathf::Lerp(currentFrequency_, 0.0f, delta);
    engine::CameraNoise* noise = noise_.get();
    // Placed after the timer and the fade, so both go on for a camera that has no noise stage.
    if (noise == nullptr) return;
    noise->frequencyGain = 0.25f * currentFrequency_;
    noise->amplitudeGain = 0.5f * currentFrequency_;
    if (currentFrequency_ == 0.0f)
        noise->pivotOffset = engine::Vector3::Lerp(noise->pivotOffset, engine::Vector3::Zero(), engine::Mathf::Clamp01(delta));
}

// noise_ and listenedTo_ are not described, as Start fills them at run time.
void ExplosionCameraRumble::Describe(engine::TypeBuilder<ExplosionCameraRumble>& t) {
    using engine::FieldAccess;
    using R = ExplosionCameraRumble;
    t.Base<engine::Component>()
        .Field<&R::playerPosition_>("_playerPosition", FieldAccess::Private)
        .Field<&R::explosionEvent_>("_explosionEvent", FieldAccess::Private)
        .Field<&R::virtualCamera_>("_virtualCamera", FieldAccess::Private)
        .Field<&R::maxDistance_>("_maxDistance", FieldAccess::Private)
        .Field<&R::perUnitFrequency_>("_perUnitFrequency", FieldAccess::Private)
        .Field<&R::totalMaxFrequency_>("_totalMaxFrequency", FieldAccess::Private)
        .Field<&R::currentFrequency_>("_currentFrequency", FieldAccess::Private)
        .Field<&R::distanceCurve_>("_distanceCurve", FieldAccess::Private)
        .Field<&R::alsoHaptic_>("_alsoHaptic", FieldAccess::Private)
        .Field<&R::hapticCooldown_>("_hapticCooldown", FieldAccess::Private)
        .RuntimeField<&R::hapticElapsed_>("_hapticElapsed");
}

} // namespace kestrun
