#pragma once
// The framework's sample machine, kept as a worked example for content
// authors: it starts in `_myState` and, from any state, goes to
// `_amazingState` while `_amazing` is true, else to `_myOtherState` while
// `_isOther` is true, else back to `_myState`. Its two bools are found in
// its main's blackboard when the machine receives it. `ExampleVBO` installs
// the bool `_isOther` and the scene object `_relationActorSceneObject` with
// their initial values.

#include "engine/core/scene/scene_object.h"
#include "framework/actors/ready_made/code_wired_machine_component.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/states/state_field.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class ExampleFSM : public kestrun::CodeWiredMachineComponent {
public:
    kestrun::StateField _myState;
    kestrun::StateField _myOtherState;
    kestrun::StateField _amazingState;
    kestrun::VariableField<kestrun::boolCVK, bool> _isOther;
    kestrun::VariableField<kestrun::boolCVK, bool> _amazing;

    static void Describe(engine::TypeBuilder<ExampleFSM>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;
    kestrun::StateField& InitialSlot() override { return _myState; }
    void InitializeSlots(kestrun::IScriptableObjectPool* pool) override;
    void WireTransitions() override;

private:
    bool IsAmazing() { return _amazing.Value(); }
    bool IsOther() { return _isOther.Value(); }
    bool IsNotOther() { return !_isOther.Value(); }
};

class ExampleVBO : public kestrun::VariableBlackboardOverrider {
public:
    using BoolField = kestrun::VariableCreateField<kestrun::boolCVK, bool>;
    using ObjectField = kestrun::VariableCreateField<kestrun::SceneObjectCVK, engine::Ref<engine::SceneObject>>;
    BoolField _isOther;
    ObjectField _relationActorSceneObject;

    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<ExampleVBO>& t);
};

} // namespace game
