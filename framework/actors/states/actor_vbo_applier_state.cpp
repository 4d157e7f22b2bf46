#include "framework/actors/states/actor_vbo_applier_state.h"

#include "framework/blackboards/variable_blackboard_overrider.h"
#include "framework/fields/relation_stack_definition.h"

namespace kestrun {

void ActorVBOApplierState::SetOverrider(VariableBlackboardOverrider* vbo) { _vbo = vbo; }

void ActorVBOApplierState::SetRelation(bool toRelation, RelationStackDefinition* relation) {
    _toRelation = toRelation;
    _relation = relation;
}

void ActorVBOApplierState::OnActorEnter() {
    IVariableBlackboard* target = VariableBlackboard();
    if (_toRelation) {
        RelationStackDefinition* relation = _relation.get();
        target = relation == nullptr ? nullptr : relation->GetBlackboard();
    }
    if (VariableBlackboardOverrider* vbo = _vbo.get()) vbo->TryApplyAllTypes(target);
    FinishIfNot();
}

void ActorVBOApplierState::Describe(engine::TypeBuilder<ActorVBOApplierState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ActorVBOApplierState::_toRelation>("_toRelation", FieldAccess::Private)
        .Field<&ActorVBOApplierState::_relation>("_relation", FieldAccess::Private)
        .Field<&ActorVBOApplierState::_vbo>("_vbo", FieldAccess::Private);
}

} // namespace kestrun
