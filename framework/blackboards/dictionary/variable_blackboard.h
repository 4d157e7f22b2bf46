#pragma once
// The scene blackboard whose variables are authored and stored with the
// object itself (as JSON text plus object lists), instead of being built in
// code. The maps are live from construction on: nothing is built, no finder
// is asked and no lookup creates a variable. Every write copies the value
// into the blackboard's own variable (see DictionaryBlackboardCore).
//
// Global registration and save files work as for every scene blackboard.
// Override blackboards and the overriders on the overrider location are
// applied once, by the first of: InitializeStandard, the first frame with
// _applyOverridesAtStart, a direct call; never when the object was stored
// with _isOverridesApplied set.
//
//   board->CreateAdd(*speedKey);
//   const auto& speed = board->Get(*speedKey, false);   // null and logged when absent

#include <functional>
#include <memory>
#include <vector>

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/dictionary/dictionary_blackboard.h"
#include "framework/blackboards/dictionary/variable_displayer.h"

namespace kestrun {

class VariableBlackboard : public DictionaryBlackboard<BaseVariableBlackboard> {
public:
    static constexpr const char* CREATION_TYPE = "VariablesBlackboard";

    VariableBlackboard() : DictionaryBlackboard(true) {}

    // Override blackboards in list order, then the overriders on the
    // overrider location in component order; with _showDebug one line per
    // source (after it) and per overrider (before it).
    void ApplyOverrideBlackboards() override;

    // Applies the overrides first when _applyOverridesAtStart, then registers.
    void Start() override;

    // --- authored settings
    bool ShowDebug() const { return showDebug_; }
    void SetShowDebug(bool on) { showDebug_ = on; }
    void SetApplyOverridesAtStart(bool on) { applyOverridesAtStart_ = on; }
    bool InspectInScene() const { return inspectInScene_; }

    // --- editor hooks: each runs its callback, when one is set
    void AddKeys() { Run(editorAddKey); }
    void CreateKey() { Run(editorCreateKeyAction); }
    void ConstructDisplayerList() { Run(editorOnConstructDisplayerList); }
    void RegroupList() { Run(editorOnConstructDisplayerList); }
    void OnAfterValidAdditionEditor(const IVariableKeyProvider<>&, const std::shared_ptr<IVariable<>>&) {
        Run(editorOnConstructDisplayerList);
    }
    void OnBeforeValidRemovalEditor(const IVariableKeyProvider<>&) {}
    void OnAfterValidRemovalEditor(const IVariableKeyProvider<>&) { Run(editorOnConstructDisplayerList); }
    void OnAfterDeserializeHandled() { Run(editorOnConstructDisplayerList); }

    // --- editor only: the running system never sets or reads these
    bool EditorShowCreationTree = false;
    std::vector<VariableDisplayerGroup> DisplayedVariables;
    bool ScheduledVariableInsertOnly = false;
    bool IsWaitingForCompilation = false;
    std::function<void()> editorAddKey;
    std::function<void()> editorCreateKeyAction;
    std::function<void()> editorOnConstructDisplayerList;

    static void Describe(engine::TypeBuilder<VariableBlackboard>& t);

private:
    static void Run(const std::function<void()>& callback) {
        if (callback) callback();
    }

    bool showDebug_ = false;
    bool applyOverridesAtStart_ = false;
    bool inspectInScene_ = false;
};

} // namespace kestrun
