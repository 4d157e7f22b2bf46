/*
 * Stores every type description, answers lookups by C++ type, short name and full name, and
 * implements the hierarchy walks, enum access and field copying of the descriptions. Registration
 * enters a description by type first and publishes its names once it is filled in, so the fields
 * of a type can refer to the type itself. Giving a type a new name later rewrites the names
 * composed from it and rebuilds both name indexes. All functions share one registry without
 * locking, so callers must not register and look up concurrently.
 */
#include "engine/core/types/type_registry.h"

#include <memory>
#include <string>
#include <unordered_map>

#include <algorithm>
#include <cctype>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/nearest_names.h"
#include "engine/core/types/type_name.h"

namespace engine {
namespace {

// The descriptions live behind unique_ptr, so their addresses survive growth of the vector; the
// other four members and the links between descriptions are plain pointers to them. Holders are
// found through byType only.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> owned;
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::string, const TypeInfo*> byFullName;
};

// Built on first call, so registration that runs during static initialization finds a constructed
// registry.
Registry& R() {
    static Registry registry;
    return registry;
}

template <class Map>
const TypeInfo* Lookup(const Map& map, std::string_view key) {
    auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : it->second;
}

} // namespace

std::string detail::ShortTypeName(std::type_index type) { return std::string(TypeNames::Of(type)); }

const TypeInfo* detail::FindType(std::type_index type) { return TypeRegistry::Find(type); }

// Compares addresses, which works because types are identified by their description object. The
// walk starts at the base, so a type is not a subclass of itself.
bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = base; t != nullptr; t = t->base)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    // Holders are unwrapped on both sides, so a Ref of a derived class is accepted where a Ref of
    // its base, or the base itself, is expected.
    const TypeInfo& wanted = Declared();
    const TypeInfo& given = other.Declared();
    if (&wanted == &given) return true;
    for (const TypeInfo* t = &given; t != nullptr; t = t->base) {
        if (t == &wanted) return true;
        // The recursion also follows the bases and interfaces of each interface.
        for (const InterfaceLink& link : t->interfaces)
            if (wanted.IsAssignableFrom(*link.type)) return true;
    }
    return false;
}

// The address may change at each step, because a base or interface subobject can lie at an offset
// inside the object. Each cast therefore gets a pointer already adjusted to the type that owns the
// link. Interfaces are searched depth first before the base, and the first path that reaches the
// wanted type wins.
void* TypeInfo::CastTo(void* object, const TypeInfo& wanted) const {
    if (object == nullptr) return nullptr;
    if (this == &wanted) return object;
    for (const InterfaceLink& link : interfaces)
        if (void* cast = link.type->CastTo(link.cast(object), wanted)) return cast;
    if (base != nullptr) return base->CastTo(toBase(object), wanted);
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields) out.push_back(&field);
    return out;
}

std::vector<const FieldInfo*> TypeInfo::InstanceFields() const {
    std::vector<const FieldInfo*> out;
    for (const FieldInfo& field : fields) out.push_back(&field);
    for (const TypeInfo* t = base; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields)
            if (field.access != FieldAccess::Private) out.push_back(&field);
    return out;
}

// The most derived type is searched first, so a field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

// Gives null when the field's declaring type is not in this type's base chain. Interfaces are not
// searched.
void* TypeInfo::FieldOwner(void* object, const FieldInfo& field) const {
    for (const TypeInfo* t = this; t != nullptr && object != nullptr; t = t->base) {
        if (t == field.declaringType) return object;
        object = t->base != nullptr ? t->toBase(object) : nullptr;
    }
    return nullptr;
}

// When several names share a value, the one declared first is returned.
const EnumValue* TypeInfo::FindEnumValue(int64_t value) const {
    for (const EnumValue& entry : enumValues)
        if (entry.value == value) return &entry;
    return nullptr;
}

const EnumValue* TypeInfo::FindEnumName(std::string_view valueName) const {
    for (const EnumValue& entry : enumValues)
        if (entry.name == valueName) return &entry;
    return nullptr;
}

namespace {

template <class I>
int64_t ReadAs(const void* address) {
    return static_cast<int64_t>(*static_cast<const I*>(address));
}

template <class I>
void WriteAs(void* address, int64_t value) {
    *static_cast<I*>(address) = static_cast<I>(value);
}

} // namespace

// Signedness decides how a small value widens: a one-byte enum holding 0xFF reads as -1 when
// signed and 255 when unsigned.
int64_t TypeInfo::ReadEnum(const void* address) const {
    switch (enumSize) {
    case 1: return enumSigned ? ReadAs<int8_t>(address) : ReadAs<uint8_t>(address);
    case 2: return enumSigned ? ReadAs<int16_t>(address) : ReadAs<uint16_t>(address);
    case 4: return enumSigned ? ReadAs<int32_t>(address) : ReadAs<uint32_t>(address);
    default: return ReadAs<int64_t>(address);
    }
}

// A value too large for the underlying integer keeps only its low bits: 300 written to one byte
// becomes 44.
void TypeInfo::WriteEnum(void* address, int64_t value) const {
    switch (enumSize) {
    case 1: enumSigned ? WriteAs<int8_t>(address, value) : WriteAs<uint8_t>(address, value); break;
    case 2: enumSigned ? WriteAs<int16_t>(address, value) : WriteAs<uint16_t>(address, value); break;
    case 4: enumSigned ? WriteAs<int32_t>(address, value) : WriteAs<uint32_t>(address, value); break;
    default: WriteAs<int64_t>(address, value); break;
    }
}

// A field whose type has no assign operation is left unchanged in the target.
void FieldInfo::copy(const void* source, void* target) const {
    if (fieldType != nullptr && fieldType->assign != nullptr) fieldType->assign(address(target), constAddress(source));
}

void FieldInfo::remap(void* owner, const ObjectRemap& remap) const {
    if (fieldType != nullptr && fieldType->remapRefs != nullptr) fieldType->remapRefs(address(owner), remap);
}

void TypeInfo::CopySerializedFields(const void* source, void* target) const {
    auto* src = const_cast<void*>(source);
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (const FieldInfo& field : t->fields)
            if (field.serialized) field.copy(src, target);
        // The root has no base to convert to, so the walk stops before toBase is called. Source
        // and target must move up together to stay at the same subobject.
        if (t->base == nullptr) break;
        src = t->toBase(src);
        target = t->toBase(target);
    }
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& map = R().byType;
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindNaming(std::type_index type, std::string_view name) {
    const TypeInfo* existing = Find(type);
    if (existing != nullptr && !name.empty()) Name(*existing, name);
    return existing;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) { return Lookup(R().byName, name); }

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) { return Lookup(R().byFullName, fullName); }

const std::vector<const TypeInfo*>& TypeRegistry::All() { return R().ordered; }

std::vector<const TypeInfo*> TypeRegistry::GetAllTypesFromBaseType(const TypeInfo& base) {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : R().ordered)
        if (t->IsSubclassOf(base)) out.push_back(t);
    return out;
}

// Walks the published types only, so holders are not in the result although IsAssignableFrom would
// accept them.
std::vector<const TypeInfo*> TypeRegistry::GetAllAssignableTo(const TypeInfo& base) {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : R().ordered)
        if (base.IsAssignableFrom(*t)) out.push_back(t);
    return out;
}

// The description is findable by type from here on, while still unnamed and empty. The reference
// stays valid until ResetForTests, even if describing the fields registers further types.
TypeInfo& TypeRegistry::Begin(std::type_index type) {
    Registry& r = R();
    auto owned = std::make_unique<TypeInfo>();
    TypeInfo* info = owned.get();
    info->type = type;
    r.owned.push_back(std::move(owned));
    r.byType[type] = info;
    return *info;
}

// Call once per Begin, after the fields are complete: the declaring type is written into the
// fields present now, and a second call would list the type twice.
void TypeRegistry::Finish(TypeInfo& info) {
    Registry& r = R();
    for (FieldInfo& field : info.fields) field.declaringType = &info;
    // Holders share the name and kind of what they declare: lookups and
    // walks of the registry find that instead.
    if (!info.isHolder()) {
        r.ordered.push_back(&info);
        // emplace keeps the first type registered under a name, so a later one with the same short
        // name is reachable by type or by its full name, if that is unique. Only two explicit
        // names are reported as a clash; collections are exempt because they share short names.
        auto [it, added] = r.byName.emplace(info.name, &info);
        if (!added && info.explicitName && it->second->explicitName && !info.IsCollection())
            Debug::LogError("Type name clash: '" + info.name + "' names both " + TypeNames::Readable(info.type) +
                            " and " + TypeNames::Readable(it->second->type));
        r.byFullName.emplace(info.fullName, &info);
    }
    TypeNames::Set(info.type, info.name);
}

namespace {

// Replaces whole occurrences of a type's full name inside a composed one
// ("List<Old>", "Dictionary<Int32,Old>", "Old[3]").
std::string ReplaceTypeToken(const std::string& text, const std::string& from, const std::string& to) {
    // A hit counts only when delimiters or the ends of the text enclose it. Replacing "Old" with
    // "New" turns "Dictionary<Int32,Old>" into "Dictionary<Int32,New>" but leaves "List<Older>"
    // alone, since an "e" follows the hit. The search text must not be empty, because the scan
    // advances by its length.
    std::string out;
    size_t at = 0;
    while (true) {
        size_t hit = text.find(from, at);
        if (hit == std::string::npos) break;
        const size_t end = hit + from.size();
        const bool startOk = hit == 0 || text[hit - 1] == '<' || text[hit - 1] == ',';
        const bool endOk = end == text.size() || text[end] == '>' || text[end] == ',' || text[end] == '[';
        out += text.substr(at, hit - at);
        out += startOk && endOk ? to : from;
        at = end;
    }
    return out + text.substr(at);
}

void Rename(Registry& r, TypeInfo& info, const std::string& name) {
    // Copied up front, because the loop below also visits info and changes its strings while the
    // other descriptions still need the old ones.
    const std::string oldName = info.name;
    const std::string oldFull = info.fullName;
    const std::string newFull = oldFull == oldName ? name : ReplaceTypeToken(oldFull, oldName, name);
    for (const auto& owned : r.owned) {
        TypeInfo& other = *owned;
        // Holders of the type carry its name, so they are renamed with it. Other types only have
        // the name inside their full name, as "List<Old>" does, and keep their short name.
        if (&other == &info || other.target == &info) {
            if (other.name == oldName) other.name = name;
            other.fullName = other.fullName == oldFull ? newFull : other.fullName;
        } else {
            other.fullName = ReplaceTypeToken(other.fullName, oldFull, newFull);
        }
        if (other.isHolder() || &other == &info) TypeNames::Set(other.type, other.name);
    }
    // The old names are keys in these maps, so both are refilled. Going through the registration
    // order keeps the rule that the first type with a name wins.
    r.byName.clear();
    r.byFullName.clear();
    for (const TypeInfo* t : r.ordered) {
        r.byName.emplace(t->name, t);
        r.byFullName.emplace(t->fullName, t);
    }
}

} // namespace

void TypeRegistry::Name(const TypeInfo& info, std::string_view name) {
    if (info.name == name) {
        Edit(info).explicitName = true;
        return;
    }
    // The first explicit name stays in force; a different second one is logged and dropped.
    if (info.explicitName) {
        Debug::LogError("Type name clash: " + TypeNames::Readable(info.type) + " is registered as '" + info.name +
                        "' and as '" + std::string(name) + "'");
        return;
    }
    TypeInfo& named = Edit(info);
    Rename(R(), named, std::string(name));
    named.explicitName = true;
}

std::vector<std::string> TypeRegistry::NearestNames(std::string_view name, size_t count) {
    std::vector<std::string> candidates;
    // Collections are skipped because their short name does not identify one type.
    for (const auto& [candidate, type] : R().byName)
        if (!type->IsCollection()) candidates.push_back(candidate);
    // Sorted first, so equally near names come alphabetically.
    std::sort(candidates.begin(), candidates.end());
    return engine::NearestNames(name, candidates, count);
}

std::string TypeRegistry::UnknownTypeMessage(std::string_view name) {
    std::string message = "unknown type '" + std::string(name) + "'";
    return message + NearestSuffix(NearestNames(name));
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    // Begin reads the type before the move. The assignment then fills the registered object in
    // place, so Finish points the fields at its lasting address and not at the parameter.
    TypeInfo& added = Begin(info.type);
    added = std::move(info);
    if (added.fullName.empty()) added.fullName = added.name;
    Finish(added);
    return added;
}

// Every TypeInfo pointer or reference handed out earlier dangles after this. The names stored in
// TypeNames are kept.
void TypeRegistry::ResetForTests() {
    Registry& r = R();
    r.ordered.clear();
    r.byType.clear();
    r.byName.clear();
    r.byFullName.clear();
    r.owned.clear();
}

} // namespace engine
