/*
 * Declares states that pair a target on the blackboard with the value to put there, and that
 * differ in the hook that writes and in how the target is looked up. The two plain bool setters
 * hold a key reference and carry the resolved variable from one hook to the next. The others leave
 * the lookup to a field member or do it entry by entry while writing.
 */
#pragma once
// One-shot setters of blackboard variables. Each writes at its hook and
// finishes, except OnExitSetBoolState (writes at exit) and
// OnEnterSetFloatListState, which never finish by themselves.
//
//   OnEnterSetBoolState  (_booleanCVK "isAiming", _value true)   enter -> true, finish

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class OnEnterSetBoolState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetBoolState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;

private:
    engine::Ref<boolCVK> booleanCVK_;
    // Result of the latest lookup, null when no key is set. Describe leaves it out because it is
    // derived from booleanCVK_ again at each lookup.
    std::shared_ptr<IVariable<bool>> boolean_;
    bool value_ = false;
};

class OnExitSetBoolState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnExitSetBoolState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorExit() override;

private:
    engine::Ref<boolCVK> booleanCVK_;
    std::shared_ptr<IVariable<bool>> boolean_;
    bool value_ = false;
};

// Does lookup and write together in the actor's enter, where OnEnterSetBoolState splits them over
// two hooks for any enter.
class OnEnterSetBoolVariableFieldState : public MonoStateComponent {
public:
    VarField<boolCVK> boolVariable;
    bool value = false;

    static void Describe(engine::TypeBuilder<OnEnterSetBoolVariableFieldState>& t);

protected:
    void OnActorEnter() override;
};

class OnEnterSetFloatState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetFloatState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;

private:
    VarField<floatCVK> floatValue_;
    float value_ = 0.0f;
};

class OnEnterSetFloatListState : public MonoStateComponent {
public:
    // Hands out the list itself, not a copy: edits show at the next actor enter, and it must not
    // be resized while OnActorEnter walks it.
    std::vector<floatCVK::Field>& Floats() { return floats_; }

    static void Describe(engine::TypeBuilder<OnEnterSetFloatListState>& t);

protected:
    void OnActorEnter() override;

private:
    std::vector<floatCVK::Field> floats_;
};

class OnEnterSetGenericKeyState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetGenericKeyState>& t);

protected:
    void OnActorEnter() override;

private:
    VariableField<GenericKeyCVK> key_;
    engine::Ref<GenericKey> value_;
};

} // namespace kestrun
