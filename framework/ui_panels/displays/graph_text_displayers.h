#pragma once
// Texts of a variable held by a global graph blackboard (found by the
// blackboard key's id, the variable by the key's id), shown while the
// state runs and refreshed on each change of the variable.
//
//   "Level " + (index + 1)   IndexVariableTextDisplayer with _addition = 1
//
// The last text stays after exit.

#include <string>

#include "engine/graph/graph_variable.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/key_families/scalar_keys_fwd.h"

namespace kestrun {

// The shared part: finding the variable, the change listener and its removal.
class GraphVariableTextDisplayer : public MonoStateComponent {
public:
    void Configure(BlackboardKey* blackboard, std::string prefix, std::string suffix, engine::TextLabel* text);
    engine::GraphVariableBase* variable() const { return variable_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<GraphVariableTextDisplayer>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    virtual std::string VariableName() const = 0;
    // The text between prefix and suffix, read from the variable.
    virtual std::string ValueText() const = 0;
    // Whether the found variable is of the value type shown.
    virtual bool Accepts(const engine::GraphVariableBase& variable) const {
        (void)variable;
        return true;
    }
    void Refresh();

    engine::Ref<BlackboardKey> blackboardKey_;
    std::string prefixText_;
    std::string suffixText_;
    engine::Ref<engine::TextLabel> text_;

private:
    void StopListening();

    engine::GraphVariableBase* variable_ = nullptr;
    std::shared_ptr<engine::GraphVariableBase> kept_;
    int listenerId_ = 0;
};

class GlobalBlackboardVariableTextDisplayer : public GraphVariableTextDisplayer {
public:
    void SetVariableKey(CustomVariableKey<>* key) { variableKey_ = key; }
    static void Describe(engine::TypeBuilder<GlobalBlackboardVariableTextDisplayer>& t);

protected:
    std::string VariableName() const override;
    std::string ValueText() const override;

private:
    engine::Ref<CustomVariableKey<>> variableKey_;
};

class IndexVariableTextDisplayer : public GraphVariableTextDisplayer {
public:
    void SetVariableKey(intCVK* key, int addition);
    static void Describe(engine::TypeBuilder<IndexVariableTextDisplayer>& t);

protected:
    std::string VariableName() const override;
    std::string ValueText() const override;
    bool Accepts(const engine::GraphVariableBase& variable) const override;

private:
    engine::Ref<intCVK> variableKey_;
    int addition_ = 0;
};

} // namespace kestrun
