/*
 * Answers the framework's blackboard interface from a graph blackboard, whose variables are found
 * by name. A key counts only through its id text, so two keys with the same id reach the same
 * variable. Writes go to the graph variables themselves, while lookups return only those that also
 * implement the framework's variable interface. Typed lookups keep one slot per variable in
 * typedViews_, and Remove has to drop that slot along with the variable. Registration supplies the
 * variable classes for common value types and the conversions that let blackboard outputs feed
 * interface inputs.
 */
#include "framework/blackboards/core/weave_blackboard.h"

#include <algorithm>
#include <exception>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/graph/port_conversion.h"
#include "engine/graph/graph_types.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/variables/core/weave_variable.h"

namespace kestrun {

std::shared_ptr<IVariable<>> WeaveBlackboard::AsVariable(const std::shared_ptr<engine::GraphVariableBase>& variable) {
    if (variable == nullptr) return nullptr;
    auto* framework = dynamic_cast<IVariable<>*>(variable.get());
    // Shares the graph's ownership while pointing at the framework interface; a separate shared
    // pointer made from the raw cast would delete the variable a second time.
    return framework != nullptr ? std::shared_ptr<IVariable<>>(variable, framework) : nullptr;
}

// Null means either that the name is unknown or that its graph variable has no framework
// interface.
std::shared_ptr<IVariable<>> WeaveBlackboard::Find(const std::string& name) const {
    const auto* found = FindShared(name);
    return found != nullptr ? AsVariable(*found) : nullptr;
}

void WeaveBlackboard::Set(engine::GraphVariableBase& variable, const engine::Boxed& value) {
    // The graph variable's own setter decides what fits; a value that does
    // not is reported and leaves the variable as it was.
    try {
        variable.WriteBoxed(value);
    } catch (const std::exception& error) {
        engine::Debug::LogError("Couldn't set the graph variable \"" + variable.graphName() + "\" of " + name() +
                                    ": " + error.what(),
                                this);
    }
}

// The type comes as a pointer because a key's value type can be null; the overload that takes a
// reference never meets this check.
void WeaveBlackboard::Add(const std::string& id, const engine::TypeInfo* valueType, const engine::Boxed& value) {
    if (valueType == nullptr) {
        engine::Debug::LogError("A graph variable \"" + id + "\" needs a value type", this);
        return;
    }
    engine::GraphVariableBase* made = AddVariable(id, *valueType);
    // A null value leaves the new variable as AddVariable made it. A value that does not fit is
    // reported by Set, and the variable stays in the graph all the same.
    if (made != nullptr && !value.IsNull()) Set(*made, value);
}

void WeaveBlackboard::CreateAdd(const IVariableKeyProvider<>& key) { Add(key.VariableID(), key.ValueType(), {}); }

void WeaveBlackboard::CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                                const engine::Boxed& defaultValue) {
    Add(id, &valueType, defaultValue);
}

// valueType matters only for a new id. If "score" is already an int variable, a call with the
// float type still goes to the int variable's setter, which decides whether the value fits. A null
// value is also passed to an existing variable, whereas Add skips it for a new one.
void WeaveBlackboard::SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                                const engine::Boxed& value) {
    if (engine::GraphVariableBase* found = FindVariable(id)) Set(*found, value);
    else Add(id, &valueType, value);
}

// Takes only the boxed value; the given variable itself is not filed. A variable created here has
// the key's value type, not one taken from the given variable.
void WeaveBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                const std::shared_ptr<IVariable<>>& variable) {
    if (variable == nullptr) {
        engine::Debug::LogError("No variable to copy into \"" + key.VariableID() + "\" of " + name(), this);
        return;
    }
    SetValueOrCreateNewAndSet(key, variable->BoxedValue());
}

void WeaveBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) {
    if (engine::GraphVariableBase* found = FindVariable(key.VariableID())) Set(*found, value);
    else Add(key.VariableID(), key.ValueType(), value);
}

std::shared_ptr<IVariable<>> WeaveBlackboard::GetBoxed(const IVariableKeyProvider<>& key) {
    return Find(key.VariableID());
}

std::shared_ptr<IVariable<>> WeaveBlackboard::GetBoxed(const std::string& id) { return Find(id); }

// Graph variables without the framework interface are left out, so the map can be smaller than the
// list from VariablePseudos.
IVariableBlackboard::StringKeyMap WeaveBlackboard::StringKeyDictionary() {
    StringKeyMap map;
    for (const auto& variable : variables())
        if (auto framework = AsVariable(variable)) map.Insert(variable->graphName(), std::move(framework));
    return map;
}

std::vector<std::shared_ptr<IVariable<>>> WeaveBlackboard::Variables() {
    std::vector<std::shared_ptr<IVariable<>>> out;
    for (const auto& variable : variables())
        if (auto framework = AsVariable(variable)) out.push_back(std::move(framework));
    return out;
}

std::vector<VariablePseudo> WeaveBlackboard::VariablePseudos() {
    std::vector<VariablePseudo> out;
    for (const auto& variable : variables()) out.emplace_back(variable->graphName(), &variable->valueType());
    return out;
}

// Ignores the flag and asks the graph directly, so it is true even for a variable that Find
// answers with null; callers still have to check the lookup's result.
bool WeaveBlackboard::HasKey(const IVariableKeyProvider<>& key, bool) { return FindVariable(key.VariableID()) != nullptr; }

void WeaveBlackboard::SaveBlackboardToFile() { engine::Debug::Log("Must be global", this); }
void WeaveBlackboard::LoadBlackboardFromFile() { engine::Debug::Log("Must be global", this); }
void WeaveBlackboard::OverrideBlackboard(IVariableBlackboard&) { engine::Debug::LogError("NOT IMPLEMENTED!", this); }

void WeaveBlackboard::Remove(const IVariableKeyProvider<>& key) {
    // Looked up before the removal, as the name finds nothing afterwards. Holding the pointer also
    // keeps the variable alive, so its address stays unique during the comparison below.
    std::shared_ptr<IVariable<>> removed = Find(key.VariableID());
    RemoveVariable(key.VariableID());
    // Erasing a slot destroys its holder, so a pointer from FindTyped must not be kept across
    // Remove. If removed is null no slot matches, because TypedView files only variables that
    // exist.
    typedViews_.erase(std::remove_if(typedViews_.begin(), typedViews_.end(),
                                     [&](const VariableSlot& view) { return view.get() == removed.get(); }),
                      typedViews_.end());
}

void WeaveBlackboard::ReplaceOrCreateAdd(const IVariableKeyProvider<>&, std::shared_ptr<IVariable<>>) {
    engine::Debug::Log("Not Allowed for now...", this);
}

// Slots are matched by variable object, not by name, so a name that now stands for another
// variable gets a new slot instead of the old view. Asking for the same kind again returns the
// kept holder.
const void* WeaveBlackboard::TypedView(const std::string& id, const VariableValueKind& kind) {
    std::shared_ptr<IVariable<>> variable = Find(id);
    if (variable == nullptr) return nullptr;
    for (VariableSlot& view : typedViews_)
        if (view.get() == variable.get()) return view.TypedHolder(kind);
    // Filed before the kind is tried: a wrong type leaves a slot without a view, which a later
    // lookup of the right type fills. Moving a slot hands over its holder pointer, so holders
    // given out earlier keep their address when the container grows.
    typedViews_.emplace_back(std::move(variable));
    return typedViews_.back().TypedHolder(kind);
}

const void* WeaveBlackboard::FindTyped(const TypedKey& key, bool) { return TypedView(key.key.VariableID(), key.kind); }

const void* WeaveBlackboard::FindTyped(const std::string& id, const VariableValueKind& kind) {
    return TypedView(id, kind);
}

// Describes no fields of its own; the typed views are a cache that lookups fill again.
void WeaveBlackboard::Describe(engine::TypeBuilder<WeaveBlackboard>& t) {
    t.Base<engine::GraphBlackboard>();
}

namespace {

// An output holding a blackboard component of class Board feeds an input
// that takes the blackboard interface.
template <class Board>
void FeedsBlackboardInterface() {
    using Target = engine::InterfaceRef<IVariableBlackboard>;
    engine::RegisterPortConversion(engine::TypeOf<engine::Ref<Board>>(), engine::TypeOf<Target>(),
                                   [](const void* source, void* target) {
                                       // The cast looks at the actual object, so an output typed
                                       // as engine::GraphBlackboard can deliver a WeaveBlackboard.
                                       // An empty reference, or an object without the interface,
                                       // gives the input a null target.
                                       Board* board = static_cast<const engine::Ref<Board>*>(source)->get();
                                       *static_cast<Target*>(target) = Target(dynamic_cast<IVariableBlackboard*>(board));
                                   });
}

template <class T>
void UseWeaveVariables() {
    // The lambda captures nothing; T is fixed at compile time, which gives each value type its own
    // maker.
    engine::GraphVariableTable::Add(engine::TypeOf<T>(), [](std::string name) -> std::shared_ptr<engine::GraphVariableBase> {
        return std::make_shared<WeaveVariable<T>>(std::move(name));
    });
}

} // namespace

void RegisterWeaveBlackboardTypes() {
    // Comes first because WeaveBlackboard describes itself on top of engine::GraphBlackboard.
    engine::RegisterGraphTypes();
    engine::RegisterType<WeaveBlackboard>();
    UseWeaveVariables<bool>();
    UseWeaveVariables<int>();
    UseWeaveVariables<float>();
    UseWeaveVariables<double>();
    UseWeaveVariables<std::string>();
    UseWeaveVariables<engine::Vector2>();
    UseWeaveVariables<engine::Vector3>();
    UseWeaveVariables<engine::Quaternion>();
    FeedsBlackboardInterface<WeaveBlackboard>();
    FeedsBlackboardInterface<engine::GraphBlackboard>();
    FeedsBlackboardInterface<BaseVariableBlackboard>();
    FeedsBlackboardInterface<CustomVariableBlackboard>();
}

} // namespace kestrun
