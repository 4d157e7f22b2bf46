/*
 * Turns the handler's two events into effects. The base class finds the handler in Awake and,
 * while enabled, routes its events through private forwarders to the virtual methods that the
 * ragdoll, particle and haptic listeners override. The start event lets the haptic listener load
 * its settings, and each later report passes the signed speed change to the effect.
 */
#include "game/rope/hazards/velocity_change_listeners.h"

#include <cmath>

#include "engine/core/scene/scene_object.h"
#include "engine/math/mathf.h"
#include "game/rope/hazards/dx_options.h"

namespace game {

void VelocityChangeListener::Awake() { _velocityChangeHandler = sceneObject()->GetComponent<VelocityChangeHandler>(); }

// Depends on Awake having found the handler; on an object without one, the listener subscribes to
// nothing and stays silent.
void VelocityChangeListener::OnEnable() {
    if (VelocityChangeHandler* handler = _velocityChangeHandler.get()) {
        handler->OnVelocityChanged += kestrun::Action<float>(this, &VelocityChangeListener::Changed);
        handler->OnCalculationStarted += kestrun::Action<>(this, &VelocityChangeListener::Started);
    }
}

// Removes the same object and method pairs that OnEnable added, so both lists must be changed
// together.
void VelocityChangeListener::OnDisable() {
    if (VelocityChangeHandler* handler = _velocityChangeHandler.get()) {
        handler->OnVelocityChanged -= kestrun::Action<float>(this, &VelocityChangeListener::Changed);
        handler->OnCalculationStarted -= kestrun::Action<>(this, &VelocityChangeListener::Started);
    }
}

void VelocityChangeListener::Describe(engine::TypeBuilder<VelocityChangeListener>& t) { t.Base<engine::Component>(); }

// Later reports do nothing once the ragdoll is converted. With _inheritVelocity the body's
// velocity is read during the report, so the ragdoll gets the speed after the jump; without a
// handler or body it converts with no velocity.
void RagdollVelocityChangeListener::OnVelocityChanged(float changeAmount) {
    (void)changeAmount;
    velmor::RagdollController* ragdoll = _ragdollController.get();
    if (ragdoll == nullptr || ragdoll->ConvertedToRagdoll()) return;
    const VelocityChangeHandler* handler = _velocityChangeHandler.get();
    const engine::Rigidbody* body = handler == nullptr ? nullptr : handler->Rigidbody();
    if (_inheritVelocity && body != nullptr) ragdoll->ConvertToRagdoll(body->velocity());
    else ragdoll->ConvertToRagdoll();
}

void RagdollVelocityChangeListener::Describe(engine::TypeBuilder<RagdollVelocityChangeListener>& t) {
    t.Base<VelocityChangeListener>()
        .Field<&RagdollVelocityChangeListener::_ragdollController>("_ragdollController")
        .Field<&RagdollVelocityChangeListener::_inheritVelocity>("_inheritVelocity");
}

void ParticleSystemVelocityChangeListener::EmitAllParticles(float changeAmount) {
    // The product is clamped before rounding, so the limits hold for the count up to rounding.
    // With the default multiplier and limits, a change of 4.2 emits 4 particles and one of 25
    // emits 10, from each system in the list.
    const int count =
        static_cast<int>(engine::Mathf::Round(engine::Mathf::Clamp(emitMultiplier * changeAmount, minEmit, maxEmit)));
    for (const auto& particles : _particles) {
        engine::ParticleSystem* system = particles.get();
        if (system == nullptr) continue;
        system->Emit(count);
        system->Play();
    }
}

void ParticleSystemVelocityChangeListener::Describe(engine::TypeBuilder<ParticleSystemVelocityChangeListener>& t) {
    t.Base<VelocityChangeListener>()
        .Field<&ParticleSystemVelocityChangeListener::_particles>("_particles")
        .Field<&ParticleSystemVelocityChangeListener::emitMultiplier>("emitMultiplier")
        .Field<&ParticleSystemVelocityChangeListener::minEmit>("minEmit")
        .Field<&ParticleSystemVelocityChangeListener::maxEmit>("maxEmit");
}

// Replaces the authored values with the shared options at each start of the watch. The continious
// flag is not among them and keeps its authored value.
void HapticVelocityChangeListener::OnCalculationStarted() {
    if (!useDXDebugger) return;
    const DXOptions& options = DXOptions::Current();
    playTransientHaptic = options.playTransientHaptic;
    haptic = options.hapticType;
    hapticIntensityMultiplier = options.hapticIntensityMultiplier;
    hapticSharpness = options.hapticSharpness;
    incremental = options.incrementalVibration;
    maxIntensity = options.maxIntensity;
}

// Uses the size of the change, so speeding up and slowing down feel alike. In incremental mode
// each call adds to a running sum, so call it once per report: with a multiplier of 0.25 and a
// maximum of 1, three changes of -2 give 0.5, 1 and 1.
float HapticVelocityChangeListener::CalculateIntensity(float changeAmount) {
    const float intensity = engine::Mathf::Clamp(std::fabs(changeAmount) * hapticIntensityMultiplier, 0.0f, maxIntensity);
    if (!incremental) return intensity;
    incrementalStack_ = engine::Mathf::Clamp(incrementalStack_ + intensity, 0.0f, maxIntensity);
    return incrementalStack_;
}

// The transient pulse takes precedence over continious. The preset branch ignores the size of the
// change and leaves the running sum alone.
void HapticVelocityChangeListener::OnVelocityChanged(float changeAmount) {
    if (playTransientHaptic) engine::Haptics::PlayTransient(CalculateIntensity(changeAmount), hapticSharpness);
    else if (!continious) engine::Haptics::Play(haptic);
    else engine::Haptics::PlayContinuous(CalculateIntensity(changeAmount), hapticSharpness, 5.0f, this);
}

void HapticVelocityChangeListener::Describe(engine::TypeBuilder<HapticVelocityChangeListener>& t) {
    t.Base<VelocityChangeListener>()
        .Field<&HapticVelocityChangeListener::useDXDebugger>("useDXDebugger")
        .Field<&HapticVelocityChangeListener::playTransientHaptic>("playTransientHaptic")
        .Field<&HapticVelocityChangeListener::haptic>("haptic")
        .Field<&HapticVelocityChangeListener::hapticIntensityMultiplier>("hapticIntensityMultiplier")
        .Field<&HapticVelocityChangeListener::hapticSharpness>("hapticSharpness")
        .Field<&HapticVelocityChangeListener::maxIntensity>("maxIntensity")
        .Field<&HapticVelocityChangeListener::incremental>("incremental")
        .Field<&HapticVelocityChangeListener::continious>("continious");
}

} // namespace game
