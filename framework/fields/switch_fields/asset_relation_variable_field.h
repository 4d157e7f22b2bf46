#pragma once
// The field of reusable descriptions kept in data assets (hit-detection
// shapes of attacks, ...): the user passes the blackboard and the relation
// object of the main it currently works for, and the field resolves
// globally (IsGlobal wins), along its own relation stack from that
// relation object, or in that blackboard.
//
//   AssetRelationVariableField<floatCVK> radius;
//   radius.Get(mainBlackboard, mainRelation);    // when parameters update
//
// _useDefault is only an editing hint: a field with a key always
// resolves. Without a stored variable Value reads _defaultValue and a
// write is dropped.

#include <memory>
#include <utility>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_field_roads.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/switch_fields/variable_field_roads.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

template <class TVariableKey, class TValue = typename TVariableKey::ValueT>
class AssetRelationVariableField {
public:
    using VariablePtr = std::shared_ptr<IVariable<TValue>>;

    // An empty localBlackboard is the key's lookup miss.
    VariablePtr Get(IVariableBlackboard* localBlackboard, IRelationObject* relationObject) {
        if (!Key) return nullptr;
        if (IsGlobal) return Store(Key->GetGlobal(BlackboardKey.get()));
        if (fromRelation_) return GetFromRelation(relationObject);
        return Store(Key->Get(localBlackboard));
    }
    // In the blackboard of the owner actor of the object the field's own
    // stack leads to from relationObject.
    VariablePtr GetFromRelation(IRelationObject* relationObject) {
        if (!Key) return nullptr;
        return Store(Key->Get(relationStackDefiner_.GetBlackboard(relationObject)));
    }
    // The stack followed from relationObject, in the owner main's blackboard.
    VariablePtr GetFromRelation(IRelationObject* relationObject, const RelationStack& relationStack) {
        if (!Key) return nullptr;
        return Store(Key->Get(VariableFieldRoads::RelationOwnerBlackboard(relationObject, relationStack)));
    }
    VariablePtr GetGlobal(const engine::Object* requestingObject = nullptr) {
        return Roads::GetGlobal(*this, requestingObject);
    }

    TValue Value() const { return Roads::Value(*this); }
    void SetValue(TValue value) { Roads::SetValue(*this, std::move(value)); }

    // --- hints for the editing tools
    bool IsKeyFieldNull() const { return !Key; }
    bool FromRelation() const { return fromRelation_; }
    bool FromRelationOrUseDefault() const { return fromRelation_ || useDefault_; }
    // Unlike the other fields, tested against the relation switch.
    bool ShouldGlobal() const { return IsGlobal && !fromRelation_; }
    engine::Color GetValidateColor() const { return Key ? engine::Color::Green() : engine::Color::Red(); }

    // --- authored fields kept private in their stored form
    bool UseDefault() const { return useDefault_; }
    void SetUseDefault(bool on) { useDefault_ = on; }
    void SetFromRelation(bool on) { fromRelation_ = on; }
    const TValue& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(TValue value) { defaultValue_ = std::move(value); }
    ExactRelationStackDefinitionSetup& RelationStackDefiner() { return relationStackDefiner_; }

    static void Describe(engine::TypeBuilder<AssetRelationVariableField>& t) {
        t.ValueType()
            .template Field<&AssetRelationVariableField::useDefault_>("_useDefault", engine::FieldAccess::Private)
            .template Field<&AssetRelationVariableField::fromRelation_>("_fromRelation", engine::FieldAccess::Private)
            .template Field<&AssetRelationVariableField::Key>("Key")
            .template Field<&AssetRelationVariableField::IsGlobal>("IsGlobal")
            .template Field<&AssetRelationVariableField::BlackboardKey>("BlackboardKey")
            .template Field<&AssetRelationVariableField::defaultValue_>("_defaultValue", engine::FieldAccess::Private)
            .template RuntimeField<&AssetRelationVariableField::Variable>("Variable", engine::FieldAccess::Public)
            .template Field<&AssetRelationVariableField::relationStackDefiner_>("_relationStackDefiner",
                                                                                engine::FieldAccess::Private);
        t.info().fullName = "AssetRelationVariableField<" + engine::TypeOf<TVariableKey>().fullName + "," +
                            engine::TypeOf<TValue>().fullName + ">";
    }

    engine::Ref<TVariableKey> Key;
    // Wins over the relation road.
    bool IsGlobal = false;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    // The variable found by the last resolution.
    VariablePtr Variable;

private:
    using Roads = RelationFieldRoads<AssetRelationVariableField>;
    friend Roads;

    VariablePtr Store(VariablePtr variable) {
        Variable = std::move(variable);
        return Variable;
    }

    bool useDefault_ = false;
    bool fromRelation_ = false;
    TValue defaultValue_{};
    ExactRelationStackDefinitionSetup relationStackDefiner_;
};

} // namespace kestrun
