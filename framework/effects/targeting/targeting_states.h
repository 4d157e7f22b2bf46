#pragma once
// States that publish a target, whether there is one, and the direction to
// it, every frame from enter on (the first step runs at enter).
//
//   ActorDirectionTargeterState      the one configured actor
//   ActorListDirectionTargeterState  the nearest actor of a list inside a cone around
//                                    the desired velocity; the selection stays while
//                                    nothing is inside, and survives exits
//
// A destroyed target counts as none.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class ActorDirectionTargeterState : public MonoStateComponent {
public:
    VariableField<ActorCVK> actor_;
    VariableField<Vector3CVK> targetDirection_;
    VariableField<ActorCVK> mainTargetActor_;
    VariableField<boolCVK, bool> hasMainTargetActor_;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ActorDirectionTargeterState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    UpdateHook hook_;
};

class ActorListDirectionTargeterState : public MonoStateComponent {
public:
    VariableField<ListActorCVK> targetList_;
    VariableField<Vector3CVK> targetDirection_;
    VariableField<Vector3CVK> desiredVelocity_;
    VariableField<ActorCVK> mainTargetActor_;
    VariableField<boolCVK, bool> hasMainTargetActor_;
    float angle_ = 0.0f;
    float maxDistance_ = 0.0f;

    // Strictly nearer than maxDistance and strictly inside maxAngle degrees
    // of direction (a zero direction or offset counts as angle 0); distance
    // is written in any case.
    static bool IsPointInsideCone(engine::Vector3 point, engine::Vector3 coneOrigin, engine::Vector3 coneDirection,
                                  float maxAngle, float maxDistance, float& distance);
    const ActorValue& SelectedActor() const { return selectedActor_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ActorListDirectionTargeterState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    ActorValue selectedActor_;
    UpdateHook hook_;
};

} // namespace kestrun
