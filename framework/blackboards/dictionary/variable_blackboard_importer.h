#pragma once
// Importers make a local framework blackboard share variables with global
// blackboards: every local variable marked for import (IsImportable and
// ImportFromGlobalBlackboard) is replaced by the variable object of the
// first global blackboard its key names (ImportableBlackboardIDs, in
// order), so both blackboards hold one and the same variable.
//
//   importer->ImportVariables();   // e.g. by a spawner, before the actor starts
//
// The target is the actor's own blackboard when _useActor is set, else
// _kestrunVariableBlackboard when _useKestrun is set, else the authored
// _variableBlackboard (any blackboard, stored as JSON text plus its object
// list). A target that is not a framework blackboard imports nothing,
// silently. The walk collects first and replaces after, so the target's map
// is unchanged while it is walked; a global blackboard that lacks the key
// never puts an empty variable into the target.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/core/blackboard_reference.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class VariableBlackboardImporterBase : public engine::Component {
public:
    virtual void ImportVariables() = 0;

    static void Describe(engine::TypeBuilder<VariableBlackboardImporterBase>& t) { t.Base<engine::Component>(); }
};

class VariableBlackboardImporter : public VariableBlackboardImporterBase,
                                   public engine::ISerializationCallbackReceiver {
public:
    void ImportVariables() override;

    // --- the engine's storing and restoring hooks
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    // --- how the target is chosen (nothing in the system reads these)
    bool UseActor() const { return useActor_; }
    bool UseNormal() const { return !useActor_ && !useKestrun_; }
    bool UseKestrun() const { return useKestrun_ && !useActor_; }

    // --- authored settings
    void SetUseActor(bool on) { useActor_ = on; }
    void SetActor(IActor* actor) { actor_ = actor; }
    void SetUseKestrun(bool on) { useKestrun_ = on; }
    void SetKestrunVariableBlackboard(BaseVariableBlackboard* blackboard) { kestrunVariableBlackboard_ = blackboard; }
    // The chosen target stays here after an import.
    IVariableBlackboard* VariableBlackboard() const { return variableBlackboard_.get(); }
    void SetVariableBlackboard(IVariableBlackboard* blackboard) { variableBlackboard_ = blackboard; }
    const std::string& SerializedJsonVariableBlackboard() const { return serializedJson_variableBlackboard_; }

    static void Describe(engine::TypeBuilder<VariableBlackboardImporter>& t);

private:
    // The target by the two flags; the actor's blackboard wins.
    void ChooseTarget();

    bool useActor_ = false;
    engine::InterfaceRef<IActor> actor_;
    BlackboardReference variableBlackboard_;
    bool useKestrun_ = false;
    engine::Ref<BaseVariableBlackboard> kestrunVariableBlackboard_;
    std::string serializedJson_variableBlackboard_;
    std::vector<engine::Ref<engine::Object>> serializedObject_variableBlackboard_;
};

} // namespace kestrun
