/*
 * Holds the process-wide table of run-time types and answers lookups by C++ type, by name and by
 * base class. Add moves each description to the heap, and the list and both maps then refer to
 * that one address. A type is therefore identified by its TypeInfo pointer, which the base-chain
 * walks compare and follow. Those pointers stay valid until ResetForTests destroys the
 * descriptions.
 */
#include "engine/core/type_registry.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Registry {
    // Each TypeInfo has its own allocation, so when this vector grows only the unique_ptrs move
    // and the raw pointers in the other three containers stay good.
    std::vector<std::unique_ptr<TypeInfo>> owned;
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::string, const TypeInfo*> byName;
};

Registry& R() {
    // Built on the first call, so registration during static initialisation of another source file
    // still finds a constructed registry.
    static Registry registry;
    return registry;
}

} // namespace

std::string detail::ShortTypeName(std::type_index type) { return std::string(TypeNames::Of(type)); }

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    // Starts at base, so a type is not a subclass of itself.
    for (const TypeInfo* t = base; t != nullptr; t = t->base)
        if (t == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields) out.push_back(&field);
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Searches the most derived type first, so a field hides a base field of the same name.
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

void TypeInfo::CopySerializedFields(const void* source, void* target) const {
    // toBase takes a non-const pointer. The source is still only read, since copy receives it as
    // const.
    auto* src = const_cast<void*>(source);
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (const FieldInfo& field : t->fields)
            if (field.serialized) field.copy(src, target);
        if (t->base == nullptr) break;
        // A base subobject may lie at another offset, so both pointers must step to the base
        // together before its fields are copied.
        src = t->toBase(src);
        target = t->toBase(target);
    }
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& map = R().byType;
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
    auto& map = R().byName;
    auto it = map.find(std::string(name));
    return it == map.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() { return R().ordered; }

std::vector<const TypeInfo*> TypeRegistry::GetAllTypesFromBaseType(const TypeInfo& base) {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : R().ordered)
        if (t->IsSubclassOf(base)) out.push_back(t);
    return out;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    Registry& r = R();
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* added = owned.get();
    // Must follow the move to the heap: declaringType needs the final address, not that of the
    // parameter.
    for (FieldInfo& field : added->fields) field.declaringType = added;
    r.owned.push_back(std::move(owned));
    r.ordered.push_back(added);
    r.byType[added->type] = added;
    // emplace keeps the first type registered under a name, whereas byType above takes the latest
    // entry.
    r.byName.emplace(added->name, added);
    TypeNames::Set(added->type, added->name);
    return *added;
}

void TypeRegistry::ResetForTests() {
    Registry& r = R();
    r.ordered.clear();
    r.byType.clear();
    r.byName.clear();
    // Owners go last, so no container is left pointing at destroyed descriptions.
    r.owned.clear();
}

} // namespace engine
