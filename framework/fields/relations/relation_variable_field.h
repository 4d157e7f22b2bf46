#pragma once
// A variable field configured by separate switches: it resolves in a
// global blackboard (IsGlobal wins), through a relation stack, or in the
// owner's blackboard, and keeps what it found in Variable.
//
//   RelationVariableField<floatCVK> speed;       // Key, switches authored
//   speed.Get(&ownBlackboard);                   // resolves anew, keeps it
//   float now = speed.Value();                   // the default while nothing is kept
//
// The field is a value: each copy keeps its own variable. There is no
// missing-variable message and no CanBeNull: a field that finds nothing
// keeps null and reads its default.

#include <memory>
#include <utility>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_field_roads.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

template <class TVariableKey, class TValue = typename TVariableKey::ValueT>
class RelationVariableField : public RelationFieldSurface<RelationVariableField<TVariableKey, TValue>, TValue> {
public:
    using Surface = RelationFieldSurface<RelationVariableField, TValue>;
    using typename Surface::VariablePtr;

    engine::Ref<TVariableKey> Key;
    bool IsGlobal = false;
    // A hint for editing tools only: a field with a key still resolves.
    bool UseDefault = false;
    bool ByActorCVK = false;
    // Authored; nothing reads them.
    bool IntentionalNull = false;
    bool CanBeAddedAtRuntime = false;
    engine::Ref<ActorVariableKey> ActorCVK;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    // The variable found by the last resolution.
    std::shared_ptr<IVariable<TValue>> Variable;

    VariablePtr Get(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation = nullptr,
                    bool useOverridingRelation = false, bool ignorable = false) {
        return Roads::Get(*this, localBlackboard, overridingRelation, useOverridingRelation, ignorable);
    }
    // In the blackboard of a main: its own when it owns one, else the
    // blackboard component on its scene object; no main is the global road.
    VariablePtr GetByMain(IMainBehaviour* mainBehaviour, IRelationObject* overridingRelation = nullptr,
                          bool useOverridingRelation = false) {
        if (mainBehaviour == nullptr) return this->GetGlobal();
        return Get(MainBlackboard(mainBehaviour), overridingRelation, useOverridingRelation, false);
    }
    VariablePtr GetFromRelation(bool ignorable = false) { return Roads::GetFromRelation(*this, ignorable); }
    // The stack followed from relationObject, in the owner main's blackboard.
    VariablePtr GetFromRelation(IRelationObject* relationObject, const RelationStack& relationStack) {
        if (!Key) return nullptr;
        Variable = Key->Get(OwnerMainBlackboard(RelationStackWalk::Relation(relationObject, relationStack)));
        return Variable;
    }

    static void Describe(engine::TypeBuilder<RelationVariableField>& t) {
        t.ValueType()
            .template Field<&RelationVariableField::Key>("Key")
            .template Field<&RelationVariableField::fromRelation_>("_fromRelation", engine::FieldAccess::Private)
            .template Field<&RelationVariableField::IsGlobal>("IsGlobal")
            .template Field<&RelationVariableField::UseDefault>("UseDefault")
            .template Field<&RelationVariableField::ByActorCVK>("ByActorCVK")
            .template Field<&RelationVariableField::IntentionalNull>("IntentionalNull")
            .template Field<&RelationVariableField::CanBeAddedAtRuntime>("CanBeAddedAtRuntime")
            .template Field<&RelationVariableField::defaultValue_>("_defaultValue", engine::FieldAccess::Private)
            .template Field<&RelationVariableField::ActorCVK>("ActorCVK")
            .template Field<&RelationVariableField::BlackboardKey>("BlackboardKey")
            .template Field<&RelationVariableField::relationStackDefiner_>("_relationStackDefiner",
                                                                           engine::FieldAccess::Private)
            .template RuntimeField<&RelationVariableField::Variable>("Variable", engine::FieldAccess::Public);
        t.info().fullName = "RelationVariableField<" + engine::TypeOf<TVariableKey>().fullName + "," +
                            engine::TypeOf<TValue>().fullName + ">";
    }

private:
    using Roads = typename Surface::Roads;
    friend Roads;
    friend Surface;

    bool fromRelation_ = false;
    TValue defaultValue_{};
    engine::Ref<RelationStackDefinition> relationStackDefiner_;
};

} // namespace kestrun
