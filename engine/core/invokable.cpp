/*
 * Holds, per type, the operations that content may call by name; Add fills the table and Find
 * searches it from the target's dynamic type up through its registered bases. An operation on a
 * derived type therefore hides one of the same name on a base.
 */
#include "engine/core/invokable.h"

#include <unordered_map>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine {
namespace {

using Table = std::unordered_map<std::type_index, std::vector<Invokable>>;

Table& T() {
    static Table table;
    return table;
}

const Invokable* FindOn(std::type_index type, std::string_view name) {
    auto it = T().find(type);
    if (it == T().end()) return nullptr;
    for (const Invokable& invokable : it->second)
        if (invokable.name == name) return &invokable;
    return nullptr;
}

} // namespace

void Invokables::Add(std::type_index type, Invokable invokable) {
    std::vector<Invokable>& list = T()[type];
    for (Invokable& existing : list) {
        if (existing.name == invokable.name) {
            // Replacing in place keeps the registration order and leaves one entry per name.
            existing = std::move(invokable);
            return;
        }
    }
    // Growth can move the entries, so pointers from Find or Of may not outlive a later Add on this
    // type.
    list.push_back(std::move(invokable));
}

std::vector<const Invokable*> Invokables::Of(std::type_index type) {
    std::vector<const Invokable*> out;
    auto it = T().find(type);
    if (it != T().end())
        for (const Invokable& invokable : it->second) out.push_back(&invokable);
    return out;
}

const Invokable* Invokables::Find(const Object& target, std::string_view name) {
    const std::type_index dynamicType = typeid(target);
    // Tried before the registry walk, so a type with operations but no TypeInfo is still served.
    if (const Invokable* own = FindOn(dynamicType, name)) return own;
    for (const TypeInfo* t = TypeRegistry::Find(dynamicType); t != nullptr; t = t->base)
        if (const Invokable* inherited = FindOn(t->type, name)) return inherited;
    return nullptr;
}

} // namespace engine
