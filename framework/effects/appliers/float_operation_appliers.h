#pragma once
// States that apply float operations or write a variable on contact:
//
//   ApplyFloatEffectsOnBoolValueState   operations run while a bool holds its required value
//   ApplyFloatEffectsToOther            operations on the actor a transform variable names
//   OnCollisionEnterAddFloatValue       adds to the colliding actor's float
//   OnCollisionEnterSetBoolValueState   sets a bool on every collision
//
// Each keeps the variable or detector it subscribed to, so exit leaves
// that one even if the blackboard holds another by then.

#include <string>
#include <vector>

#include "engine/core/interface_ref.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/actors/states/general_float_operation_effect.h"
#include "framework/detection/detection_keys.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/float_operator_keys.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class ApplyFloatEffectsOnBoolValueState : public MonoStateComponent {
public:
    std::vector<engine::Ref<GeneralFloatOperationEffect>> _effects;
    engine::Ref<FloatVariableOperatorComponentCVK> _floatOperatorCVK;
    engine::Ref<boolCVK> _boolValueCVK;
    bool _requiredValue = true;

    void OnValueChanged(bool value);

    static void Describe(engine::TypeBuilder<ApplyFloatEffectsOnBoolValueState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void ApplyAll();
    void StopAll();

    std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> _floatOperator;
    std::shared_ptr<IVariable<bool>> _boolValue;
    ValueWatch<bool> watch_;
};

class ApplyFloatEffectsToOther : public MonoStateComponent {
public:
    engine::Ref<kestrun::Actor> _ownerActor;
    engine::Ref<FloatVariableOperatorComponentCVK> _otherActorOperatorCVK;
    std::vector<engine::Ref<GeneralFloatOperationEffect>> _effects;
    std::string _requiredTag;
    engine::Ref<TransformCVK> _currentTargetCVK;

    IActor* Current() const { return _current.get(); }

    static void Describe(engine::TypeBuilder<ApplyFloatEffectsToOther>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::InterfaceRef<IActor> _current;
};

// The collision detector held in a variable of the state's blackboard.
class CollisionValueStateBase : public MonoStateComponent {
public:
    engine::Ref<CollisionDetectorCVK> _collisionDetectorCVK;

    void OnCollisionDetectorEnter(CollisionEventArgs collision);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<CollisionValueStateBase>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void OnCollision(const CollisionEventArgs& collision) = 0;

private:
    void Unsubscribe();

    engine::Ref<CollisionDetector> _collisionDetector;
};

class OnCollisionEnterAddFloatValue : public CollisionValueStateBase {
public:
    engine::Ref<floatCVK> _addedFloatCVK;
    float _value = 0.0f;
    bool _requireTagContainer = false;
    std::string _requiredTag;

    static void Describe(engine::TypeBuilder<OnCollisionEnterAddFloatValue>& t);

protected:
    void OnActorEnter() override;
    void OnCollision(const CollisionEventArgs& collision) override;

private:
    std::shared_ptr<IVariable<float>> _addedFloat;
};

class OnCollisionEnterSetBoolValueState : public CollisionValueStateBase {
public:
    engine::Ref<boolCVK> _booleanCVK;

    static void Describe(engine::TypeBuilder<OnCollisionEnterSetBoolValueState>& t);

protected:
    void OnActorEnter() override;
    void OnCollision(const CollisionEventArgs& collision) override;

private:
    std::shared_ptr<IVariable<bool>> _boolean;
};

} // namespace kestrun
