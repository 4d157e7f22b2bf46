#pragma once
// The holders of a relation stack: where to start and which keys to follow.
//
//   RelationStackDefinition        scene component (start + stack); the
//                                  relative finder meets it as an
//                                  IRelationStackBlackboard
//   RelationStackDefinitionSetup   the same, embedded by value
//   ExactRelationStackDefinitionSetup   the stack alone; the caller starts
//
// Nothing is cached: every call walks the stack again, so a relation
// changed since the last call is followed at once. A missing link anywhere
// (no start, a key not linked, no owner actor, no blackboard) answers null.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/finders/relation_stack_blackboard.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_object.h"

namespace kestrun {

// The walk and the blackboard the stack holders share.
struct RelationStackWalk final {
    RelationStackWalk() = delete;

    // start->GetLinkedRelation(keys); null for no start.
    static IRelationObject* Relation(IRelationObject* start, const RelationStack& keys);
    // The blackboard of the owner actor of that relation.
    static IVariableBlackboard* Blackboard(IRelationObject* start, const RelationStack& keys);
};

class RelationStackDefinition;
// The owner actor's blackboard of the object definer reaches from start;
// null for no definer.
IVariableBlackboard* RelatedActorBlackboard(const RelationStackDefinition* definer, IRelationObject* start);

class RelationStackDefinition : public engine::Component, public IRelationStackBlackboard {
public:
    IRelationObject* GetRelation() const { return RelationStackWalk::Relation(StartingRelation(), relationStack_); }
    // The stored starting object is ignored.
    IRelationObject* GetRelation(IRelationObject* overrideRelation) const {
        return RelationStackWalk::Relation(overrideRelation, relationStack_);
    }
    IVariableBlackboard* GetBlackboard() override {
        return RelationStackWalk::Blackboard(StartingRelation(), relationStack_);
    }
    IVariableBlackboard* GetBlackboard(IRelationObject* overrideRelation) const {
        return RelationStackWalk::Blackboard(overrideRelation, relationStack_);
    }

    // --- authored fields
    const std::string& DefinitionType() const { return definitionType_; }
    void SetDefinitionType(std::string label) { definitionType_ = std::move(label); }
    // A component answering IRelationObject (the relation component or an actor).
    const engine::Ref<engine::Component>& RelationObject() const { return relationObject_; }
    void SetRelationObject(engine::Component* relationObject) { relationObject_ = relationObject; }
    const RelationStack& Stack() const { return relationStack_; }
    void SetStack(RelationStack keys) { relationStack_ = std::move(keys); }

    static void Describe(engine::TypeBuilder<RelationStackDefinition>& t);

private:
    IRelationObject* StartingRelation() const;

    std::string definitionType_;
    engine::Ref<engine::Component> relationObject_;
    RelationStack relationStack_;
};

struct RelationStackDefinitionSetup {
    // A label for the author; never read at run time.
    std::string definitionType_;
    // A component answering IRelationObject.
    engine::Ref<engine::Component> relationObject_;
    RelationStack relationStack_;

    IRelationObject* GetRelation() const;
    IRelationObject* GetRelation(IRelationObject* overrideRelation) const {
        return RelationStackWalk::Relation(overrideRelation, relationStack_);
    }
    IVariableBlackboard* GetBlackboard() const;
    IVariableBlackboard* GetBlackboard(IRelationObject* overrideRelation) const {
        return RelationStackWalk::Blackboard(overrideRelation, relationStack_);
    }

    static void Describe(engine::TypeBuilder<RelationStackDefinitionSetup>& t);
};

struct ExactRelationStackDefinitionSetup {
    RelationStack relationStack_;

    IRelationObject* GetRelation(IRelationObject* relationObject) const {
        return RelationStackWalk::Relation(relationObject, relationStack_);
    }
    IVariableBlackboard* GetBlackboard(IRelationObject* overrideRelation) const {
        return RelationStackWalk::Blackboard(overrideRelation, relationStack_);
    }

    static void Describe(engine::TypeBuilder<ExactRelationStackDefinitionSetup>& t);
};

} // namespace kestrun
