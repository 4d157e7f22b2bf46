#pragma once
// The graph blackboard answering the framework's blackboard interface, so
// it can be handed wherever framework code expects a blackboard. A thin
// translation: a key names the graph variable called its VariableID, a
// key's ValueType is the type of a variable made for it, and values are
// always copied into graph variables (a framework variable object is never
// stored). No maps, finders, overrides or save files of its own; it is not
// an ICustomVariableBlackboard, so importing and overriders pass it by.
//
//   auto* board = object->AddComponent<WeaveBlackboard>();
//   board->SetValueOrCreateNewAndSet(*scoreKey, Boxed::Of(3));  // graph variable "score"
//   board->Get(*scoreKey, false)->Value();                      // 3, through IVariable<int>
//
// Misses are silent. Save, load and replacing a variable object are
// refused with an information line, overriding another blackboard with an
// error line; none changes anything.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_blackboard.h"
#include "framework/blackboards/core/variable_slot.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class WeaveBlackboard : public engine::GraphBlackboard, public IVariableBlackboard {
public:
    BBType BlackboardType() const override { return BBType::Weave; }
    void CreateAdd(const IVariableKeyProvider<>& key) override;
    void CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                   const engine::Boxed& defaultValue) override;
    void SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                   const engine::Boxed& value) override;
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                   const std::shared_ptr<IVariable<>>& variable) override;
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) override;
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key) override;
    std::shared_ptr<IVariable<>> GetBoxed(const std::string& id) override;
    StringKeyMap StringKeyDictionary() override;
    std::vector<std::shared_ptr<IVariable<>>> Variables() override;
    std::vector<VariablePseudo> VariablePseudos() override;
    std::string Name() const override { return name(); }
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders) override;
    void SaveBlackboardToFile() override;
    void LoadBlackboardFromFile() override;
    void OverrideBlackboard(IVariableBlackboard& target) override;
    void Remove(const IVariableKeyProvider<>& key) override;
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) override;
    const void* FindTyped(const TypedKey& key, bool canBeAddedAtRuntime) override;
    const void* FindTyped(const std::string& id, const VariableValueKind& kind) override;

    static void Describe(engine::TypeBuilder<WeaveBlackboard>& t);

private:
    // A graph variable seen as a framework variable; null when it is none.
    static std::shared_ptr<IVariable<>> AsVariable(const std::shared_ptr<engine::GraphVariableBase>& variable);
    std::shared_ptr<IVariable<>> Find(const std::string& name) const;
    // Adds the variable and sets value (a null box keeps the default).
    void Add(const std::string& name, const engine::TypeInfo* valueType, const engine::Boxed& value);
    void Set(engine::GraphVariableBase& variable, const engine::Boxed& value);
    // The typed view that a typed Get hands out, kept while the variable is.
    const void* TypedView(const std::string& name, const VariableValueKind& kind);

    std::vector<VariableSlot> typedViews_;
};

// Registers the adapter, makes the graph variables of the common value
// types the framework's graph variables (WeaveVariable<T>), and lets graph
// ports holding a graph blackboard, a scene blackboard or a code-built one
// feed ports that take InterfaceRef<IVariableBlackboard>.
void RegisterWeaveBlackboardTypes();

} // namespace kestrun
