#pragma once
// What every create field shares: the option queries, the unset-key report,
// the import marks of a new variable, and the read of a variable already
// present in a blackboard.

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/objects/object.h"
#include "framework/foundation/editor/class_attributes.h"
#include "framework/fields/create_fields/variable_create_options.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

// The option queries of a create field Derived, read from its CreateOptions.
template <class Derived>
class CreateOptionsView {
public:
    // Shown with a title at the top of the inspector.
    using Attributes = std::tuple<TopTitleAttribute>;

    bool IsGlobal() const { return Has(VariableCreateOptions::Global); }
    bool IsRuntime() const { return Has(VariableCreateOptions::Runtime); }
    bool Ignorable() const { return Has(VariableCreateOptions::Ignorable); }
    bool AllMustBeDelegated() const { return Has(VariableCreateOptions::AllMustBeDelegated); }

protected:
    bool Has(VariableCreateOptions flag) const {
        return HasCreateOption(static_cast<const Derived&>(*this).CreateOptions, flag);
    }
};

namespace create_field {

// "Key is null! <blackboard> ignoring this one!", unless the field is ignorable.
void ReportUnsetKey(const IVariableBlackboard& blackboard, bool ignorable);

// A global field's variable is replaced by the importer with the global one.
inline void MarkForImport(IVariable<>& variable, bool isGlobal) {
    variable.SetImportFromGlobalBlackboard(isGlobal);
    variable.SetIsImportable(isGlobal);
}

// The variable under key among the blackboard's own ones, as a variable of
// T. GetBoxed never starts the blackboard's override application, which a
// field installed during that application must not re-enter. A variable of
// another value type is logged and answers null.
void ReportForeignVariable(const IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key);

template <class T>
std::shared_ptr<IVariable<T>> PresentVariable(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key) {
    std::shared_ptr<IVariable<T>> typed = std::dynamic_pointer_cast<IVariable<T>>(blackboard.GetBoxed(key));
    if (!typed) ReportForeignVariable(blackboard, key);
    return typed;
}

// The field's key, or null after reporting it unset.
template <class Field>
auto KeyToInstall(const Field& field, const IVariableBlackboard& blackboard) {
    auto* key = field.Key.get();
    if (key == nullptr) ReportUnsetKey(blackboard, field.Ignorable());
    return key;
}

// A new variable made by the field's key and marked for import as the
// field says; null without a key.
template <class Field>
auto NewMarkedVariable(const Field& field) {
    auto* key = field.Key.get();
    decltype(key->CreateVariable()) variable;
    if (key != nullptr) variable = key->CreateVariable();
    if (variable) MarkForImport(*variable, field.IsGlobal());
    return variable;
}

// Adds a freshly created variable under key, after the requested override
// of its initial value.
template <class T>
std::shared_ptr<IVariable<T>> InstallCreated(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                                             std::shared_ptr<IVariable<T>> variable, bool overrideInitialValue,
                                             T initialValueOverride) {
    if (!variable) return nullptr;
    if (overrideInitialValue) variable->SetValue(std::move(initialValueOverride));
    blackboard.SetValueOrCreateNewAndSet(key, variable);
    return variable;
}

template <class T>
struct IsSharedObject : std::false_type {};
template <class T>
struct IsSharedObject<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable : std::bool_constant<std::is_pointer_v<T> || IsSharedObject<T>::value> {};
template <class T>
struct IsNullable<engine::Ref<T>> : std::true_type {};

// A reference that names nothing (a value type is never unset).
template <class T>
bool IsUnset(const T& value) {
    if constexpr (IsNullable<T>::value) return value == nullptr;
    else return false;
}

// A held collection (a shared list, set or signaling list) with no elements.
template <class T>
bool IsEmptyCollection(const T& value) {
    if constexpr (requires { value->Count(); }) return value != nullptr && value->Count() == 0;
    else if constexpr (requires { value->size(); }) return value != nullptr && value->size() == 0;
    else return false;
}

} // namespace create_field
} // namespace kestrun
