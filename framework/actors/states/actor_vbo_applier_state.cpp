/*
 * Applies one overrider to a blackboard as a single step of a state machine. The setters or the
 * described fields choose the overrider and the target, and OnActorEnter does all the work.
 */
#include "framework/actors/states/actor_vbo_applier_state.h"

#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/relations/relation_stack_definition.h"

namespace kestrun {

void ActorVBOApplierState::SetOverrider(VariableBlackboardOverrider* vbo) { vbo_ = vbo; }

void ActorVBOApplierState::SetRelation(bool toRelation, RelationStackDefinition* relation) {
    toRelation_ = toRelation;
    relation_ = relation;
}

void ActorVBOApplierState::OnActorEnter() {
    IVariableBlackboard* target = VariableBlackboard();
    // The relation replaces the state's own blackboard and never falls back to it: with
    // toRelation_ set and no relation, the target is null.
    if (toRelation_) {
        RelationStackDefinition* relation = relation_.get();
        target = relation == nullptr ? nullptr : relation->GetBlackboard();
    }
    if (VariableBlackboardOverrider* vbo = vbo_.get()) vbo->TryApplyAllTypes(target);
    // Stands outside the condition so that a machine waiting for this state's finish moves on even
    // without an overrider.
    FinishIfNot();
}

void ActorVBOApplierState::Describe(engine::TypeBuilder<ActorVBOApplierState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ActorVBOApplierState::toRelation_>("_toRelation", FieldAccess::Private)
        .Field<&ActorVBOApplierState::relation_>("_relation", FieldAccess::Private)
        .Field<&ActorVBOApplierState::vbo_>("_vbo", FieldAccess::Private);
}

} // namespace kestrun
