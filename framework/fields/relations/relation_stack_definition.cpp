/*
 * Carries out the walks declared by the stack holders and describes their fields to the type
 * system. Every holder goes through RelationStackWalk, so a rule changed there changes for all of
 * them. The holders differ in where the start comes from: a stored component, or the caller's
 * argument.
 */
#include "framework/fields/relations/relation_stack_definition.h"

#include "framework/fields/relations/relation_links.h"

namespace kestrun {

IRelationObject* RelationStackWalk::Relation(IRelationObject* start, const RelationStack& keys) {
    // With the keys {a, b}, start is asked for a and the object found there for b; if a is not
    // linked, the answer is null. An empty stack answers start itself.
    return start == nullptr ? nullptr : start->GetLinkedRelation(keys);
}

IVariableBlackboard* RelationStackWalk::Blackboard(IRelationObject* start, const RelationStack& keys) {
    return OwnerActorBlackboard(Relation(start, keys));
}

IVariableBlackboard* RelatedActorBlackboard(const RelationStackDefinition* definer, IRelationObject* start) {
    return definer == nullptr ? nullptr : definer->GetBlackboard(start);
}

// A stored component that does not implement IRelationObject counts as no start.
IRelationObject* RelationStackDefinition::StartingRelation() const { return RelationObjectOf(relationObject_); }

// The quoted names are independent of the member names, so renaming a member leaves the described
// name as it is.
void RelationStackDefinition::Describe(engine::TypeBuilder<RelationStackDefinition>& t) {
    t.Base<engine::Component>()
        .Field<&RelationStackDefinition::definitionType_>("_definitionType", engine::FieldAccess::Private)
        .Field<&RelationStackDefinition::relationObject_>("_relationObject", engine::FieldAccess::Private)
        .Field<&RelationStackDefinition::relationStack_>("_relationStack", engine::FieldAccess::Private);
}

IRelationObject* RelationStackDefinitionSetup::GetRelation() const {
    return RelationStackWalk::Relation(RelationObjectOf(relationObject_), relationStack_);
}

IVariableBlackboard* RelationStackDefinitionSetup::GetBlackboard() const {
    return RelationStackWalk::Blackboard(RelationObjectOf(relationObject_), relationStack_);
}

void RelationStackDefinitionSetup::Describe(engine::TypeBuilder<RelationStackDefinitionSetup>& t) {
    t.ValueType()
        .Field<&RelationStackDefinitionSetup::definitionType_>("_definitionType")
        .Field<&RelationStackDefinitionSetup::relationObject_>("_relationObject")
        .Field<&RelationStackDefinitionSetup::relationStack_>("_relationStack");
}

// The stack is the single field, as this form has no start of its own to describe.
void ExactRelationStackDefinitionSetup::Describe(engine::TypeBuilder<ExactRelationStackDefinitionSetup>& t) {
    t.ValueType().Field<&ExactRelationStackDefinitionSetup::relationStack_>("_relationStack");
}

} // namespace kestrun
