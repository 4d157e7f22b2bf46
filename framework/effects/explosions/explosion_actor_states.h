#pragma once
// The states an explosion actor runs: a beginning that copies the
// launcher's released energy and renderer and plays the main particle, a
// blast whose sphere grows along a curve for a timer's duration and then
// stops the actor, and a stop that waits for a particle to end and returns
// the actor to its pool at exit.
//
//   ExplosionRadiusMoveState  enter: radius 0.1; each frame: lerp(x, y, curve(t)); t = 1: Stop

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "engine/math/vector2.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class ExplosionBeginningState : public MonoStateComponent {
public:
    engine::Ref<RendererCVK> rendererCVK_;
    engine::Ref<floatCVK> releasedEnergyPoolCVK_;
    engine::Ref<IVariableBlackboardCVK> explodingActorBlackboardCVK_;
    engine::Ref<engine::ParticleSystem> mainParticle_;
    // Kept for content: the engine's particles have no emission shape yet
    // for the launcher's renderer to define.
    std::vector<engine::Ref<engine::ParticleSystem>> allParticles_;

    static void Describe(engine::TypeBuilder<ExplosionBeginningState>& t);

protected:
    void OnActorEnter() override;

private:
    std::shared_ptr<IVariable<BlackboardReference>> explodingActorBlackboard_;
};

// On a character's explosion (the launcher's skinned body).
class CharacterExplosionBeginning : public ExplosionBeginningState {
public:
    static void Describe(engine::TypeBuilder<CharacterExplosionBeginning>& t) { t.Base<ExplosionBeginningState>(); }
};

// On any other object's explosion (the launcher's mesh).
class NonCharacterExplosionBeginning : public ExplosionBeginningState {
public:
    static void Describe(engine::TypeBuilder<NonCharacterExplosionBeginning>& t) {
        t.Base<ExplosionBeginningState>();
    }
};

class ExplosionRadiusMoveState : public MonoStateComponent {
public:
    engine::Ref<engine::SphereCollider> collider_;
    KeyedCurve explosionCurve_;
    Timer explosionTimer_;
    engine::Vector2 explosionRange_;
    engine::Ref<floatCVK> explosionScaleOptCVK_;
    engine::Ref<floatCVK> radiusCVK_;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ExplosionRadiusMoveState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    std::shared_ptr<IVariable<float>> explosionScaleOpt_;
    bool explosionScaleUseVar_ = false;
    std::shared_ptr<IVariable<float>> radius_;
    UpdateHook hook_;
};

class ExplosionStoppingState : public MonoStateComponent {
public:
    engine::Ref<engine::ParticleSystem> waitedParticle_;
    engine::Ref<GOPoolMember> memberBehaviour_;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ExplosionStoppingState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    UpdateHook hook_;
};

// Finishes as soon as it is entered.
class CharacterStoppingState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<CharacterStoppingState>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnActorEnter() override;
};

} // namespace kestrun
