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

#include "engine/core/component.h"
#include "engine/core/interface_ref.h"
#include "engine/core/object.h"
#include "engine/core/serialization_callbacks.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/blackboard_reference.h"
#include "framework/variables/main_kinds.h"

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
    bool UseActor() const { return _useActor; }
    bool UseNormal() const { return !_useActor && !_useKestrun; }
    bool UseKestrun() const { return _useKestrun && !_useActor; }

    // --- authored settings
    void SetUseActor(bool on) { _useActor = on; }
    void SetActor(IActor* actor) { _actor = actor; }
    void SetUseKestrun(bool on) { _useKestrun = on; }
    void SetKestrunVariableBlackboard(BaseVariableBlackboard* blackboard) { _kestrunVariableBlackboard = blackboard; }
    // The chosen target stays here after an import.
    IVariableBlackboard* VariableBlackboard() const { return _variableBlackboard.get(); }
    void SetVariableBlackboard(IVariableBlackboard* blackboard) { _variableBlackboard = blackboard; }
    const std::string& SerializedJsonVariableBlackboard() const { return _serializedJson_variableBlackboard; }

    static void Describe(engine::TypeBuilder<VariableBlackboardImporter>& t);

private:
    // The target by the two flags; the actor's blackboard wins.
    void ChooseTarget();

    bool _useActor = false;
    engine::InterfaceRef<IActor> _actor;
    BlackboardReference _variableBlackboard;
    bool _useKestrun = false;
    engine::Ref<BaseVariableBlackboard> _kestrunVariableBlackboard;
    std::string _serializedJson_variableBlackboard;
    std::vector<engine::Ref<engine::Object>> _serializedObject_variableBlackboard;
};

} // namespace kestrun
