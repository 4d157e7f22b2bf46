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

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/variables/keys/custom_variable_key.h"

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

    bool IsFromGlobal() const { return exportType_ == ExportType::ToGlobal; }
    bool IsFromRelation() const { return exportType_ == ExportType::ToRelation; }
    bool IsFromActorCVK() const { return exportType_ == ExportType::ToActorCVK; }

    void SetAllVariables(bool on) { allVariables_ = on; }
    SharedKeyList& ExposedVariableKeys() { return exposedVariableKeys_; }
    void SetExportType(ExportType type) { exportType_ = type; }
    void SetRelationStack(RelationStackDefinition* stack) { relationStack_ = stack; }
    void SetTargetBlackboardKey(BlackboardKey* key) { targetBlackboardKey_ = key; }
    void SetActorCVK(ActorCVK* key) { actorCVK_ = key; }

    static void Describe(engine::TypeBuilder<OnEnterExportVariablesState>& t);

protected:
    void OnActorEnter() override;

private:
    void ExportAll(IVariableBlackboard& own, IVariableBlackboard& target);

    bool allVariables_ = false;
    std::string warningAboutAllVariables_;
    SharedKeyList exposedVariableKeys_;
    ExportType exportType_ = ExportType::ToGlobal;
    engine::Ref<RelationStackDefinition> relationStack_;
    engine::Ref<BlackboardKey> targetBlackboardKey_;
    engine::Ref<ActorCVK> actorCVK_;
};

class OnEnterImportVariablesState : public MonoStateComponent {
public:
    enum class ImportType : int32_t { FromGlobal = 0, FromRelation = 1, FromActorCVK = 2 };

    bool IsFromGlobal() const { return importType_ == ImportType::FromGlobal; }
    bool IsFromRelation() const { return importType_ == ImportType::FromRelation; }
    bool IsFromActorCVK() const { return importType_ == ImportType::FromActorCVK; }

    SharedKeyList& ImportedVariableKeys() { return importedVariableKeys_; }
    void SetImportType(ImportType type) { importType_ = type; }
    void SetRelationStack(RelationStackDefinition* stack) { relationStack_ = stack; }
    void SetImportedBlackboardKey(BlackboardKey* key) { importedBlackboardKey_ = key; }
    void SetActorCVK(ActorCVK* key) { actorCVK_ = key; }

    static void Describe(engine::TypeBuilder<OnEnterImportVariablesState>& t);

protected:
    void OnActorEnter() override;

private:
    SharedKeyList importedVariableKeys_;
    ImportType importType_ = ImportType::FromGlobal;
    engine::Ref<RelationStackDefinition> relationStack_;
    engine::Ref<BlackboardKey> importedBlackboardKey_;
    engine::Ref<ActorCVK> actorCVK_;
};

// One pairing of a source variable with an own key; a value record.
struct EqualizeVariablesSetup {
    enum class ImportType : int32_t { FromGlobal = 0, FromRelation = 1, FromActorCVKInSelf = 2 };

    ImportType Type = ImportType::FromGlobal;
    engine::Ref<CustomVariableKey<>> FromKey;
    engine::Ref<CustomVariableKey<>> ToKey;
    engine::Ref<RelationStackDefinition> relationStack_;
    engine::Ref<BlackboardKey> importedBlackboardKey_;
    engine::Ref<ActorCVK> actorCVK_; // looked up in selfBlackboard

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
    std::vector<EqualizeVariablesSetup>& Setups() { return setups_; }

    static void Describe(engine::TypeBuilder<OnEnterEqualizeVariablesState>& t);

protected:
    void OnActorEnter() override;

private:
    std::vector<EqualizeVariablesSetup> setups_;
};

class VariableReplacerState : public MonoStateComponent {
public:
    SharedKeyList& ReplacedKeys() { return replacedKeys_; }
    void SetOtherActorCVK(ActorCVK* key) { otherActorCVK_ = key; }
    // The actor variable found on the last enter.
    const std::shared_ptr<IVariable<ActorValue>>& OtherActor() const { return otherActor_; }

    static void Describe(engine::TypeBuilder<VariableReplacerState>& t);

protected:
    void OnActorEnter() override;

private:
    SharedKeyList replacedKeys_;
    engine::Ref<ActorCVK> otherActorCVK_;
    std::shared_ptr<IVariable<ActorValue>> otherActor_;
};

void RegisterVariableSharingTypes();

} // namespace kestrun
