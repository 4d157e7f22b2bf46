#pragma once
// States that switch a list of IK components on or off for an actor: at
// once, or blended over a curve each frame until the duration has passed.
// The IK variables are read from the actor held in the state's actor
// variable when _actorCVK is set, else from the state's own blackboard.
//
//   OnEnterEnableIKState  (_isInstant false, _duration 0.5, _curve 0 -> 1)
//     enter -> each update: weight = curve(elapsed / duration), elapsed += dt
//           -> elapsed reaches 0.5 s: weight 1, FinishIfNot
//
// The disable state is the twin with a final weight of 0, and it does
// nothing at all for an actor that is being destroyed.

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/ik/ik_keys.h"

namespace kestrun {

class IKSwitchState : public MonoStateComponent {
public:
    bool IsInstant() const { return isInstant_; }
    void SetIsInstant(bool value) { isInstant_ = value; }
    void SetActorKey(ActorCVK* key) { actorCVK_ = key; }
    std::vector<engine::Ref<IKCVK>>& IKKeys() { return ikCVKs_; }
    void SetBlend(float duration, KeyedCurve curve) {
        duration_ = duration;
        curve_ = std::move(curve);
    }
    float Elapsed() const { return elapsed_; }

    static void Describe(engine::TypeBuilder<IKSwitchState>& t);

protected:
    IKSwitchState(float finalWeight, bool skipsDyingActor);

    void OnActorEnter() override;
    void OnActorExit() override;

private:
    IVariableBlackboard* TargetBlackboard(bool& actorDying) const;
    void SetWeights(float weight);
    void OnUpdate();

    engine::Ref<ActorCVK> actorCVK_;
    std::vector<engine::Ref<IKCVK>> ikCVKs_;
    bool isInstant_ = true;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    KeyedCurve curve_;
    engine::InterfaceRef<IVariableBlackboard> targetBB_;
    float finalWeight_;
    bool skipsDyingActor_;
    bool blendDone_ = false;
    UpdateListener updateListener_;
};

class OnEnterEnableIKState : public IKSwitchState {
public:
    OnEnterEnableIKState() : IKSwitchState(1.0f, false) {}
    static void Describe(engine::TypeBuilder<OnEnterEnableIKState>& t) { t.Base<IKSwitchState>(); }
};

class OnEnterDisableIKState : public IKSwitchState {
public:
    OnEnterDisableIKState() : IKSwitchState(0.0f, true) {}
    static void Describe(engine::TypeBuilder<OnEnterDisableIKState>& t) { t.Base<IKSwitchState>(); }
};

} // namespace kestrun
