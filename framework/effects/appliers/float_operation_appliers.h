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

#include "engine/core/objects/interface_ref.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/states/general_float_operation_effect.h"
#include "framework/detection/detection_keys.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/operators/float_operator_keys.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class ApplyFloatEffectsOnBoolValueState : public MonoStateComponent {
public:
    std::vector<engine::Ref<GeneralFloatOperationEffect>> effects_;
    engine::Ref<FloatVariableOperatorComponentCVK> floatOperatorCVK_;
    engine::Ref<boolCVK> boolValueCVK_;
    bool requiredValue_ = true;

    void OnValueChanged(bool value);

    static void Describe(engine::TypeBuilder<ApplyFloatEffectsOnBoolValueState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void ApplyAll();
    void StopAll();

    std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> floatOperator_;
    std::shared_ptr<IVariable<bool>> boolValue_;
    ValueWatch<bool> watch_;
};

class ApplyFloatEffectsToOther : public MonoStateComponent {
public:
    engine::Ref<kestrun::Actor> ownerActor_;
    engine::Ref<FloatVariableOperatorComponentCVK> otherActorOperatorCVK_;
    std::vector<engine::Ref<GeneralFloatOperationEffect>> effects_;
    std::string requiredTag_;
    engine::Ref<TransformCVK> currentTargetCVK_;

    IActor* Current() const { return current_.get(); }

    static void Describe(engine::TypeBuilder<ApplyFloatEffectsToOther>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::InterfaceRef<IActor> current_;
};

// The collision detector held in a variable of the state's blackboard.
class CollisionValueStateBase : public MonoStateComponent {
public:
    engine::Ref<CollisionDetectorCVK> collisionDetectorCVK_;

    void OnCollisionDetectorEnter(CollisionEventArgs collision);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<CollisionValueStateBase>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void OnCollision(const CollisionEventArgs& collision) = 0;

private:
    void Unsubscribe();

    engine::Ref<CollisionDetector> collisionDetector_;
};

class OnCollisionEnterAddFloatValue : public CollisionValueStateBase {
public:
    engine::Ref<floatCVK> addedFloatCVK_;
    float value_ = 0.0f;
    bool requireTagContainer_ = false;
    std::string requiredTag_;

    static void Describe(engine::TypeBuilder<OnCollisionEnterAddFloatValue>& t);

protected:
    void OnActorEnter() override;
    void OnCollision(const CollisionEventArgs& collision) override;

private:
    std::shared_ptr<IVariable<float>> addedFloat_;
};

class OnCollisionEnterSetBoolValueState : public CollisionValueStateBase {
public:
    engine::Ref<boolCVK> booleanCVK_;

    static void Describe(engine::TypeBuilder<OnCollisionEnterSetBoolValueState>& t);

protected:
    void OnActorEnter() override;
    void OnCollision(const CollisionEventArgs& collision) override;

private:
    std::shared_ptr<IVariable<bool>> boolean_;
};

} // namespace kestrun
