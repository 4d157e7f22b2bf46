/*
 * Holds a graph's named variables and a process-wide list of the boards that can be found by name.
 * Variables are shared pointers searched front to back. Enlisting happens in SetGlobal, which
 * Awake repeats for a board already flagged; OnDestroy takes the board off the list again.
 */
#include "engine/graph/graph_blackboard.h"

#include <algorithm>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/graph/graph_variable_table.h"

namespace engine {
namespace {

void ResetGlobals();

// The reset hook is added at first use. The flag outlives a reset, which only empties the list, so
// the hook is added once per process.
std::vector<Ref<GraphBlackboard>>& Globals() {
    static std::vector<Ref<GraphBlackboard>> globals;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        AddResetHook(&ResetGlobals);
    }
    return globals;
}

void ResetGlobals() { Globals().clear(); }

// Entries whose reference now reads null are swept out along with the board.
void Unlist(const GraphBlackboard* board) {
    auto& globals = Globals();
    globals.erase(std::remove_if(globals.begin(), globals.end(),
                                 [&](const Ref<GraphBlackboard>& r) { return r.get() == nullptr || r.get() == board; }),
                  globals.end());
}

} // namespace

GraphBlackboard::~GraphBlackboard() = default;

// The result points into the vector, so adding or removing a variable can invalidate it. Copy the
// shared pointer to hold on to the variable.
const std::shared_ptr<GraphVariableBase>* GraphBlackboard::FindShared(const std::string& name) const {
    for (const auto& variable : variables_)
        if (variable->graphName() == name) return &variable;
    return nullptr;
}

GraphVariableBase* GraphBlackboard::FindVariable(const std::string& name) const {
    const auto* found = FindShared(name);
    return found != nullptr ? found->get() : nullptr;
}

GraphVariableBase* GraphBlackboard::AddVariable(const std::string& name, const TypeInfo& valueType) {
    // The existing variable is returned even when its value type differs: asking for "score" as a
    // float when it is an int yields the int variable.
    if (GraphVariableBase* existing = FindVariable(name)) return existing;
    std::shared_ptr<GraphVariableBase> made = GraphVariableTable::Create(valueType, name);
    if (made == nullptr) {
        Debug::LogError("No graph variable class for the value type " + valueType.fullName + " of \"" + name + "\"",
                        this);
        return nullptr;
    }
    variables_.push_back(std::move(made));
    return variables_.back().get();
}

void GraphBlackboard::RemoveVariable(const std::string& name) {
    variables_.erase(std::remove_if(variables_.begin(), variables_.end(),
                                    [&](const auto& variable) { return variable->graphName() == name; }),
                     variables_.end());
}

void GraphBlackboard::SetGlobal(bool global) {
    isGlobal_ = global;
    // Unlisting first keeps a board from being listed twice, however often this is called.
    Unlist(this);
    if (global) Globals().emplace_back(this);
}

GraphBlackboard* GraphBlackboard::FindGlobal(const std::string& name) {
    // When two boards share a name, the one listed earlier wins.
    for (const Ref<GraphBlackboard>& board : Globals())
        if (board.get() != nullptr && board->name() == name) return board.get();
    return nullptr;
}

void GraphBlackboard::Awake() {
    // The flag can be restored as a described field without SetGlobal having run, so the board is
    // listed here.
    if (isGlobal_) SetGlobal(true);
}

void GraphBlackboard::OnDestroy(bool) { Unlist(this); }

void GraphBlackboard::Describe(TypeBuilder<GraphBlackboard>& t) {
    t.Base<Component>().Field<&GraphBlackboard::isGlobal_>("isGlobal", FieldAccess::Private);
}

} // namespace engine
