/*
 * Bundles what one variable lookup needs, the key, the switches and a default, with the variable
 * it found. The class has no lookup logic of its own: both getters hand the whole object to the
 * Roads helpers named by the base surface. Describe publishes the authored members by name and
 * adds Variable as a runtime field.
 */
#pragma once
// The class form of RelationVariableField: holders share one instance (by
// std::shared_ptr), so one resolution serves all of them. The same roads,
// never ignorable, without GetByMain and without CanBeAddedAtRuntime.

#include <memory>
#include <utility>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_field_roads.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

// TValue follows from the key's ValueT, so naming the key is normally enough. The class passes
// itself to its base, which lets the base work on the members below without virtual calls.
template <class TVariableKey, class TValue = typename TVariableKey::ValueT>
class RelationVariableFieldRef : public RelationFieldSurface<RelationVariableFieldRef<TVariableKey, TValue>, TValue> {
public:
    using Surface = RelationFieldSurface<RelationVariableFieldRef, TValue>;
    using typename Surface::VariablePtr;

    engine::Ref<TVariableKey> Key;
    bool IsGlobal = false;
    // A hint for editing tools only.
    bool UseDefault = false;
    bool ByActorCVK = false;
    // Authored; nothing reads it.
    bool IntentionalNull = false;
    engine::Ref<ActorVariableKey> ActorCVK;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class.
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    // Shared like the rest of the instance: a resolution made through one holder is what the other
    // holders read next.
    std::shared_ptr<IVariable<TValue>> Variable;

    VariablePtr Get(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation = nullptr,
                    bool useOverridingRelation = false) {
        return Roads::Get(*this, localBlackboard, overridingRelation, useOverridingRelation, false);
    }
    VariablePtr GetFromRelation() { return Roads::GetFromRelation(*this, false); }

    // There is no ValueType() call here, unlike in the value form, because instances are shared
    // and not copied into their holders.
    static void Describe(engine::TypeBuilder<RelationVariableFieldRef>& t) {
        t.template Field<&RelationVariableFieldRef::fromRelation_>("_fromRelation", engine::FieldAccess::Private)
            .template Field<&RelationVariableFieldRef::Key>("Key")
            .template Field<&RelationVariableFieldRef::IsGlobal>("IsGlobal")
            .template Field<&RelationVariableFieldRef::UseDefault>("UseDefault")
            .template Field<&RelationVariableFieldRef::ByActorCVK>("ByActorCVK")
            .template Field<&RelationVariableFieldRef::IntentionalNull>("IntentionalNull")
            .template Field<&RelationVariableFieldRef::defaultValue_>("_defaultValue", engine::FieldAccess::Private)
            .template Field<&RelationVariableFieldRef::ActorCVK>("ActorCVK")
            .template Field<&RelationVariableFieldRef::BlackboardKey>("BlackboardKey")
            .template Field<&RelationVariableFieldRef::relationStackDefiner_>("_relationStackDefiner",
                                                                              engine::FieldAccess::Private)
            .template RuntimeField<&RelationVariableFieldRef::Variable>("Variable", engine::FieldAccess::Public);
        // Built from both arguments so that instantiations get distinct names: full names A and B
        // give RelationVariableFieldRef<A,B>, with no space after the comma.
        t.info().fullName = "RelationVariableFieldRef<" + engine::TypeOf<TVariableKey>().fullName + "," +
                            engine::TypeOf<TValue>().fullName + ">";
    }

private:
    using Roads = typename Surface::Roads;
    // A base class cannot reach private members of the class derived from it, so both helpers need
    // friendship to use the three fields below.
    friend Roads;
    friend Surface;

    bool fromRelation_ = false;
    // The braces value-initialise it: 0 for a number, null for a pointer.
    TValue defaultValue_{};
    engine::Ref<RelationStackDefinition> relationStackDefiner_;
};

} // namespace kestrun
