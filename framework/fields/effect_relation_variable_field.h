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

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "engine/math/color.h"
#include "framework/blackboards/blackboard_key.h"
#include "framework/fields/effect_state.h"
#include "framework/fields/relation_field_roads.h"
#include "framework/fields/relation_links.h"
#include "framework/fields/relation_stack_definition.h"
#include "framework/fields/variable_field_roads.h"
#include "framework/variables/variable.h"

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
        if (_useDefault) return nullptr;
        if (!IsParticipantType(_byType)) return Variable;
        IMainBehaviour* participant = Participant(effectState);
        const ExactRelationStackDefinitionSetup* stack = _fromRelation ? &_relation : fromRelation ? &setup : nullptr;
        if (stack != nullptr)
            return GetFromRelation(VariableFieldRoads::RelationObjectOfMain(participant), stack->_relationStack);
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
        if (!_useDefault && Variable) return Variable->Value();
        return _defaultValue;
    }
    void SetValue(TValue value) {
        if (!engine::Application::isPlaying()) return;
        if (_useDefault) _defaultValue = value;
        if (Variable) Variable->SetValue(std::move(value));
    }

    // --- hints for the editing tools
    bool ShouldGlobal() const { return IsGlobal && !_useDefault; }
    bool FromRelationAndNotDefault() const { return _fromRelation && !_useDefault; }
    engine::Color GetValidateColor() const { return Key ? engine::Color::Green() : engine::Color::Red(); }

    // --- authored fields kept private in their stored form
    MainType ByType() const { return _byType; }
    void SetByType(MainType type) { _byType = type; }
    bool FromRelation() const { return _fromRelation; }
    void SetFromRelation(bool on) { _fromRelation = on; }
    bool UseDefault() const { return _useDefault; }
    void SetUseDefault(bool on) { _useDefault = on; }
    ExactRelationStackDefinitionSetup& Relation() { return _relation; }
    const TValue& DefaultValue() const { return _defaultValue; }
    void SetDefaultValue(TValue value) { _defaultValue = std::move(value); }

    static void Describe(engine::TypeBuilder<EffectRelationVariableField>& t) {
        t.ValueType()
            .template Field<&EffectRelationVariableField::_byType>("_byType", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::_fromRelation>("_fromRelation", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::Key>("Key")
            .template Field<&EffectRelationVariableField::IsGlobal>("IsGlobal")
            .template Field<&EffectRelationVariableField::_useDefault>("_useDefault", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::BlackboardKey>("BlackboardKey")
            .template Field<&EffectRelationVariableField::_relation>("_relation", engine::FieldAccess::Private)
            .template Field<&EffectRelationVariableField::_defaultValue>("_defaultValue", engine::FieldAccess::Private)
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
        switch (_byType) {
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

    MainType _byType = MainType::Source;
    bool _fromRelation = false;
    bool _useDefault = false;
    ExactRelationStackDefinitionSetup _relation;
    TValue _defaultValue{};
};

} // namespace kestrun
