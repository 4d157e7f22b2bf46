#pragma once
// Feedback for the velocity-change reports of a hazard: each listener sits
// on the handler's object and subscribes while it is enabled.
//
//   RagdollVelocityChangeListener    the character goes limp at the first report
//   ParticleSystemVelocityChangeListener  a burst sized by the change
//   HapticVelocityChangeListener     a pulse on the phone

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/haptics/haptics.h"
#include "engine/render/particle_system.h"
#include "game/rope/hazards/velocity_change_handler.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class VelocityChangeListener : public engine::Component {
public:
    void Awake() override;
    virtual void OnVelocityChanged(float changeAmount) = 0;
    virtual void OnCalculationStarted() {}
    // Nothing raises it: the handler has no stop callback.
    virtual void OnCalculationStopped() {}

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<VelocityChangeListener>& t);

protected:
    engine::Ref<VelocityChangeHandler> _velocityChangeHandler;

private:
    void Changed(float changeAmount) { OnVelocityChanged(changeAmount); }
    void Started() { OnCalculationStarted(); }
};

class RagdollVelocityChangeListener : public VelocityChangeListener {
public:
    engine::Ref<velmor::RagdollController> _ragdollController;
    bool _inheritVelocity = false;

    void OnVelocityChanged(float changeAmount) override;

    static void Describe(engine::TypeBuilder<RagdollVelocityChangeListener>& t);
};

class ParticleSystemVelocityChangeListener : public VelocityChangeListener {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    float emitMultiplier = 1.0f;
    float minEmit = 0.0f;
    float maxEmit = 10.0f;

    void OnVelocityChanged(float changeAmount) override { EmitAllParticles(changeAmount); }
    void EmitAllParticles(float changeAmount);
    void TestEmit() { EmitAllParticles(1.0f); }

    static void Describe(engine::TypeBuilder<ParticleSystemVelocityChangeListener>& t);
};

class HapticVelocityChangeListener : public VelocityChangeListener {
public:
    bool useDXDebugger = true;
    bool playTransientHaptic = true;
    engine::HapticType haptic = engine::HapticType::LightImpact;
    float hapticIntensityMultiplier = 0.25f;
    float hapticSharpness = 0.15f;
    float maxIntensity = 1.0f;
    bool incremental = false;
    bool continious = false;

    void OnVelocityChanged(float changeAmount) override;
    void OnCalculationStarted() override;
    float CalculateIntensity(float changeAmount);

    static void Describe(engine::TypeBuilder<HapticVelocityChangeListener>& t);

private:
    float incrementalStack_ = 0.0f;
};

} // namespace game
