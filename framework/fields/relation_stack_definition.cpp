/*
 * Resolves a stack of relation keys to the object at its end, or to the blackboard of that
 * object's owner actor. The static walk does the work, while the component and the by-value setup
 * supply the keys and a stored start. That start is converted from a component reference on each
 * call, so a reassigned one counts from the next call on.
 */
#include "framework/fields/relation_stack_definition.h"

#include "framework/fields/relation_links.h"

namespace kestrun {

IRelationObject* RelationStackWalk::Relation(IRelationObject* start, const RelationStack& keys) {
    return start == nullptr ? nullptr : start->GetLinkedRelation(keys);
}

// The blackboard is that of the owner of the object reached, not of start. A null from the walk is
// handed on untested.
IVariableBlackboard* RelationStackWalk::Blackboard(IRelationObject* start, const RelationStack& keys) {
    return OwnerActorBlackboard(Relation(start, keys));
}

// Tested here so that a caller with no definer assigned can pass its pointer straight in.
IVariableBlackboard* RelatedActorBlackboard(const RelationStackDefinition* definer, IRelationObject* start) {
    return definer == nullptr ? nullptr : definer->GetBlackboard(start);
}

IRelationObject* RelationStackDefinition::StartingRelation() const { return RelationObjectOf(_relationObject); }

void RelationStackDefinition::Describe(engine::TypeBuilder<RelationStackDefinition>& t) {
    t.Base<engine::Component>()
        .Field<&RelationStackDefinition::_definitionType>("_definitionType", engine::FieldAccess::Private)
        .Field<&RelationStackDefinition::_relationObject>("_relationObject", engine::FieldAccess::Private)
        .Field<&RelationStackDefinition::_relationStack>("_relationStack", engine::FieldAccess::Private);
}

IRelationObject* RelationStackDefinitionSetup::GetRelation() const {
    return RelationStackWalk::Relation(RelationObjectOf(_relationObject), _relationStack);
}

IVariableBlackboard* RelationStackDefinitionSetup::GetBlackboard() const {
    return RelationStackWalk::Blackboard(RelationObjectOf(_relationObject), _relationStack);
}

// Described as a value type, without the component base that the scene form names.
void RelationStackDefinitionSetup::Describe(engine::TypeBuilder<RelationStackDefinitionSetup>& t) {
    t.ValueType()
        .Field<&RelationStackDefinitionSetup::_definitionType>("_definitionType")
        .Field<&RelationStackDefinitionSetup::_relationObject>("_relationObject")
        .Field<&RelationStackDefinitionSetup::_relationStack>("_relationStack");
}

void ExactRelationStackDefinitionSetup::Describe(engine::TypeBuilder<ExactRelationStackDefinitionSetup>& t) {
    t.ValueType().Field<&ExactRelationStackDefinitionSetup::_relationStack>("_relationStack");
}

} // namespace kestrun
