/*
 * Makes variables for value types known only at run time, first by a registered maker function,
 * then by the reflected class named after the value type.
 */
#include "framework/blackboards/core/variable_class_table.h"

#include <string>
#include <unordered_map>

namespace kestrun {

namespace {

// Value types are registered once per process, like the types themselves.
std::unordered_map<const engine::TypeInfo*, VariableClassTable::Maker>& Makers() {
    static std::unordered_map<const engine::TypeInfo*, VariableClassTable::Maker> makers;
    return makers;
}

} // namespace

// Keyed by the address of the type info; registering a type again overwrites its maker.
void VariableClassTable::Add(const engine::TypeInfo& valueType, Maker maker) { Makers()[&valueType] = maker; }

std::shared_ptr<IVariable<>> VariableClassTable::Create(const engine::TypeInfo& valueType) {
    auto found = Makers().find(&valueType);
    if (found != Makers().end()) return found->second();
    // A fullName of "Foo" asks for "CustomVariable<Foo>", so the text has to match the registered
    // name exactly.
    const engine::TypeInfo* plain = engine::TypeRegistry::FindByFullName("CustomVariable<" + valueType.fullName + ">");
    return plain == nullptr ? nullptr : CreateOfClass(*plain);
}

std::shared_ptr<IVariable<>> VariableClassTable::CreateOfClass(const engine::TypeInfo& variableClass) {
    if (variableClass.createShared == nullptr) return nullptr;
    std::shared_ptr<void> made = variableClass.createShared();
    void* variable = variableClass.CastTo(made.get(), engine::TypeOf<IVariable<>>());
    if (variable == nullptr) return nullptr;
    // Shares ownership with made but points at the interface part, whose address can differ from
    // the object's start.
    return std::shared_ptr<IVariable<>>(made, static_cast<IVariable<>*>(variable));
}

} // namespace kestrun
