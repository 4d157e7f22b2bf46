#pragma once
// States that make one variable object reachable from a second blackboard.
// Each acts once in its actor-enter hook and finishes in the same call;
// nothing is undone on exit. No value is copied: every transfer hands the
// variable object itself to ReplaceOrCreateAdd, so both blackboards hold
// the same object afterwards.
//
//   OnEnterExportVariablesState   own blackboard -> global / related / held actor's
//   OnEnterImportVariablesState   global / related / held actor's -> own
//   OnEnterEqualizeVariablesState per setup: source's FromKey -> own ToKey
//   VariableReplacerState         per key: the held actor's variable -> own
//
// The other blackboard is the global one of a BlackboardKey, the owner
// actor's reached by a relation stack, or the blackboard of the actor held
// in an ActorCVK variable of the own blackboard. Entered by a unit or with
// no main, none of them acts or finishes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/actors/core/actor_keys.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/blackboards/blackboard_key.h"
#include "framework/fields/relation_stack_definition.h"
#include "framework/variables/custom_variable_key.h"

namespace kestrun {

// The other blackboard of a sharing state, by place: 0 the global one of
// blackboardKey, 1 that of relationStack, 2 that of the actor held in own
// under actorCVK; null for any other value or a link that reaches nothing.
IVariableBlackboard* ResolveSharedBlackboard(int32_t place, const BlackboardKey* blackboardKey,
                                             RelationStackDefinition* relationStack, const ActorCVK* actorCVK,
                                             IVariableBlackboard* own);

using SharedKeyList = std::vector<engine::Ref<CustomVariableKey<>>>;

class OnEnterExportVariablesState : public MonoStateComponent {
public:
    enum class ExportType : int32_t { ToGlobal = 0, ToRelation = 1, ToActorCVK = 2 };

    OnEnterExportVariablesState();

    bool IsFromGlobal() const { return _exportType == ExportType::ToGlobal; }
    bool IsFromRelation() const { return _exportType == ExportType::ToRelation; }
    bool IsFromActorCVK() const { return _exportType == ExportType::ToActorCVK; }

    void SetAllVariables(bool on) { _allVariables = on; }
    SharedKeyList& ExposedVariableKeys() { return _exposedVariableKeys; }
    void SetExportType(ExportType type) { _exportType = type; }
    void SetRelationStack(RelationStackDefinition* stack) { _relationStack = stack; }
    void SetTargetBlackboardKey(BlackboardKey* key) { _targetBlackboardKey = key; }
    void SetActorCVK(ActorCVK* key) { _actorCVK = key; }

    static void Describe(engine::TypeBuilder<OnEnterExportVariablesState>& t);

protected:
    void OnActorEnter() override;

private:
    void ExportAll(IVariableBlackboard& own, IVariableBlackboard& target);

    bool _allVariables = false;
    std::string _warningAboutAllVariables;
    SharedKeyList _exposedVariableKeys;
    ExportType _exportType = ExportType::ToGlobal;
    engine::Ref<RelationStackDefinition> _relationStack;
    engine::Ref<BlackboardKey> _targetBlackboardKey;
    engine::Ref<ActorCVK> _actorCVK;
};

class OnEnterImportVariablesState : public MonoStateComponent {
public:
    enum class ImportType : int32_t { FromGlobal = 0, FromRelation = 1, FromActorCVK = 2 };

    bool IsFromGlobal() const { return _importType == ImportType::FromGlobal; }
    bool IsFromRelation() const { return _importType == ImportType::FromRelation; }
    bool IsFromActorCVK() const { return _importType == ImportType::FromActorCVK; }

    SharedKeyList& ImportedVariableKeys() { return _importedVariableKeys; }
    void SetImportType(ImportType type) { _importType = type; }
    void SetRelationStack(RelationStackDefinition* stack) { _relationStack = stack; }
    void SetImportedBlackboardKey(BlackboardKey* key) { _importedBlackboardKey = key; }
    void SetActorCVK(ActorCVK* key) { _actorCVK = key; }

    static void Describe(engine::TypeBuilder<OnEnterImportVariablesState>& t);

protected:
    void OnActorEnter() override;

private:
    SharedKeyList _importedVariableKeys;
    ImportType _importType = ImportType::FromGlobal;
    engine::Ref<RelationStackDefinition> _relationStack;
    engine::Ref<BlackboardKey> _importedBlackboardKey;
    engine::Ref<ActorCVK> _actorCVK;
};

// One pairing of a source variable with an own key; a value record.
struct EqualizeVariablesSetup {
    enum class ImportType : int32_t { FromGlobal = 0, FromRelation = 1, FromActorCVKInSelf = 2 };

    ImportType Type = ImportType::FromGlobal;
    engine::Ref<CustomVariableKey<>> FromKey;
    engine::Ref<CustomVariableKey<>> ToKey;
    engine::Ref<RelationStackDefinition> _relationStack;
    engine::Ref<BlackboardKey> _importedBlackboardKey;
    engine::Ref<ActorCVK> _actorCVK; // looked up in selfBlackboard

    bool IsFromGlobal() const { return Type == ImportType::FromGlobal; }
    bool IsFromRelation() const { return Type == ImportType::FromRelation; }
    bool IsFromActorCVK() const { return Type == ImportType::FromActorCVKInSelf; }

    void Equalize(IVariableBlackboard* selfBlackboard) const;
    // The editing check: both keys set and of one value type. message (and
    // the message kind, left as it is) are the tool's in-out parameters.
    bool ValidateOfSameType(const void* value, std::string& message, int& infoMessageType) const;

    static void Describe(engine::TypeBuilder<EqualizeVariablesSetup>& t);
};

class OnEnterEqualizeVariablesState : public MonoStateComponent {
public:
    std::vector<EqualizeVariablesSetup>& Setups() { return _setups; }

    static void Describe(engine::TypeBuilder<OnEnterEqualizeVariablesState>& t);

protected:
    void OnActorEnter() override;

private:
    std::vector<EqualizeVariablesSetup> _setups;
};

class VariableReplacerState : public MonoStateComponent {
public:
    SharedKeyList& ReplacedKeys() { return _replacedKeys; }
    void SetOtherActorCVK(ActorCVK* key) { _otherActorCVK = key; }
    // The actor variable found on the last enter.
    const std::shared_ptr<IVariable<ActorValue>>& OtherActor() const { return _otherActor; }

    static void Describe(engine::TypeBuilder<VariableReplacerState>& t);

protected:
    void OnActorEnter() override;

private:
    SharedKeyList _replacedKeys;
    engine::Ref<ActorCVK> _otherActorCVK;
    std::shared_ptr<IVariable<ActorValue>> _otherActor;
};

void RegisterVariableSharingTypes();

} // namespace kestrun
