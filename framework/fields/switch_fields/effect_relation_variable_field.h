#pragma once
// The field of effect states: the variable lives in the blackboard of one
// participant of the effect (the source that applied it, the target, or
// the executor running the state), optionally reached from there along a
// relation stack; IsGlobal wins over both.
//
//   EffectRelationVariableField<floatCVK> damage;   // _byType Target
//   damage.Get(this);                                // on state enter
//   damage.SetValue(damage.Value() - 1.0f);
//
// With _useDefault, Get finds nothing and Value reads _defaultValue; a
// write goes to _defaultValue and to a variable an earlier resolution
// stored. A missing link (no effect, participant, owner, relation or
// blackboard) ends in the key's own lookup miss.

#include <memory>
#include <utility>

#include "engine/core/loop/application.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/switch_fields/effect_state.h"
#include "framework/fields/relations/relation_field_roads.h"
#include "framework/fields/relations/relation_links.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/switch_fields/variable_field_roads.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

// Which participant of the effect a field starts from.
enum class EffectMainType : int32_t {
    Source = 0,   // IEffectState::Source, the main that applied the effect
    Target = 1,   // IEffectState::Target, the main it was applied to
    Executor = 2, // IEffectState::Main, the main running the state
};

template <class TVariableKey, class TValue = typename TVariableKey::ValueT>
class EffectRelationVariableField {
public:
    using MainType = EffectMainType;
    using VariablePtr = std::shared_ptr<IVariable<TValue>>;

    // fromRelation continues along setup when the field's own _fromRelation
    // is off; with _fromRelation the field's own stack is always used.
    VariablePtr Get(const IEffectState* effectState, bool fromRelation = false,
                    const ExactRelationStackDefinitionSetup& setup = {}) {
        if (!Key) return nullptr;
        if (IsGlobal) return Store(Key->GetGlobal(BlackboardKey.get()));
        if (useDefault_) return nullptr;
        if (!IsParticipantType(byType_)) return Variable;
        IMainBehaviour* participant = Participant(effectState);
        const ExactRelationStackDefinitionSetup* stack = fromRelation_ ? &relation_ : fromRelation ? &setup : nullptr;
        if (stack != nullptr)
            return GetFromRelation(VariableFieldRoads::RelationObjectOfMain(participant), stack->relationStack_);
        return Store(Key->Get(OwnerBlackboard(participant, true)));
    }
    // The stack followed from relationObject, in the owner main's blackboard.
    VariablePtr GetFromRelation(IRelationObject* relationObject, const RelationStack& relationStack) {
        if (!Key) return nullptr;
        return Store(Key->Get(VariableFieldRoads::RelationOwnerBlackboard(relationObject, relationStack)));
    }
    // In the blackboard of the owner actor of the object setup leads to.
    VariablePtr GetFromRelation(IRelationObject* relationObject, const ExactRelationStackDefinitionSetup& setup) {
        if (!Key) return nullptr;
        return Store(Key->Get(setup.GetBlackboard(relationObject)));
    }
    VariablePtr GetGlobal(const engine::Object* requestingObject = nullptr) {
        return Roads::GetGlobal(*this, requestingObject);
    }

    // --- the value; the zero value and no writes while not playing
    TValue Value() const {
        if (!engine::Application::isPlaying()) return TValue{};
        if (!useDefault_ && Variable) return Variable->Value();
        return defaultValue_;
    }
    void SetValue(TValue value) {
        if (!engine::Application::isPlaying()) return;
        if (useDefault_) defaultValue_ = value;
        if (Variable) Variable->SetValue(std::move(value));
    }

    // --- hints for the editing tools
    bool ShouldGlobal() const { return IsGlobal && !useDefault_; }
    bool FromRelationAndNotDefault() const { return fromRelation_ && !useDefault_; }
    engine::Color GetValidateColor() const { return Key ? engine::Color::Green() : engine::Color::Red(); }

    // --- authored fields kept private in their stored form
    MainType ByType() const { return byType_; }
    void SetByType(MainType type) { byType_ = type; }
    bool FromRelation() const { return fromRelation_; }
    void SetFromRelation(bool on) { fromRelation_ = on; }
    bool UseDefault() const { return useDefault_; }
    void SetUseDefault(bool on) { useDefault_ = on; }
    ExactRelationStackDefinitionSetup& Relation() { return relation_; }
    const TValue& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(TValue value) { defaultValue_ = std::move(value); }

    static void Describe(engine::TypeBuilder<EffectRelationVariableField>& t) {
        t.ValueType()
            .template Field<&EffectRelationVariableField::byType_>("_byType", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::fromRelation_>("_fromRelation", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::Key>("Key")
            .template Field<&EffectRelationVariableField::IsGlobal>("IsGlobal")
            .template Field<&EffectRelationVariableField::useDefault_>("_useDefault", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::BlackboardKey>("BlackboardKey")
            .template Field<&EffectRelationVariableField::relation_>("_relation", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::defaultValue_>("_defaultValue", engine::FieldAccess::Private)
            .template RuntimeField<&EffectRelationVariableField::Variable>("Variable", engine::FieldAccess::Public);
        t.info().fullName = "EffectRelationVariableField<" + engine::TypeOf<TVariableKey>().fullName + "," +
                            engine::TypeOf<TValue>().fullName + ">";
    }

    engine::Ref<TVariableKey> Key;
    // Wins over the participant and relation roads.
    bool IsGlobal = false;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    // The variable found by the last resolution.
    VariablePtr Variable;

private:
    using Roads = RelationFieldRoads<EffectRelationVariableField>;
    friend Roads;

    static bool IsParticipantType(MainType type) {
        return type == MainType::Source || type == MainType::Target || type == MainType::Executor;
    }
    IMainBehaviour* Participant(const IEffectState* effectState) const {
        if (effectState == nullptr) return nullptr;
        switch (byType_) {
        case MainType::Source: return effectState->Source();
        case MainType::Target: return effectState->Target();
        case MainType::Executor: return effectState->Main();
        }
        return nullptr;
    }
    VariablePtr Store(VariablePtr variable) {
        Variable = std::move(variable);
        return Variable;
    }

    MainType byType_ = MainType::Source;
    bool fromRelation_ = false;
    bool useDefault_ = false;
    ExactRelationStackDefinitionSetup relation_;
    TValue defaultValue_{};
};

} // namespace kestrun
