#pragma once
// Runs one configured sub-main (an object with its own main, such as an
// actor with its own machine) for the actor that enters it, and finishes
// when that sub-main stops by itself:
//
//   MainBehaviourExecutionState  _fromTemplate true, _template "companion"
//   enter: instance from the owner's pool, linked by the relation keys, begun
//   the companion stops itself -> links dropped, the state finishes
//   exit while it runs         -> links dropped, stopped (not as its own stop)
//
// The runner stops listening before it stops the sub-main itself, so its own
// stop never reads as the sub-main's.

#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class MainBehaviourExecutionState : public MonoStateComponent {
public:
    IMainBehaviour* ExecutedMain() const { return executedMain_.get(); }

    static void Describe(engine::TypeBuilder<MainBehaviourExecutionState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void OnOtherStop(IMainBehaviour* main);

private:
    SubBehaviourLinks Links() const;

    bool fromTemplate_ = false;
    VariableField<SceneObjectCVK> template_;
    VariableField<SceneObjectCVK> nonTemplate_;
    engine::Ref<RelationKey> relationOtherToThis_;
    engine::Ref<RelationKey> relationThisToOther_;
    engine::InterfaceRef<IMainBehaviour> executedMain_;
};

} // namespace kestrun
