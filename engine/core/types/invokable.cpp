/*
 * Keeps one table of the operations registered for each type and answers lookups by name, from a
 * type up through its registered bases. RegisterInvokable fills the table through Add, and Find
 * returns a pointer into it that callers use to run the operation. The functions in detail turn
 * constants from content into parameter values for the thunks built in the header, and report an
 * unfit constant as nullopt.
 */
#include "engine/core/types/invokable.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/types/nearest_names.h"
#include "engine/core/types/type_registry.h"

namespace engine {
namespace {

using Table = std::unordered_map<std::type_index, std::vector<Invokable>>;

// Built on first use, so registrations made during static initialization find it ready in whatever
// order they run.
Table& T() {
    static Table table;
    return table;
}

// Looks at exactly this type, not its bases. The pointer refers into the type's vector, and a
// later Add for that type may move the entries.
const Invokable* FindOn(std::type_index type, std::string_view name) {
    auto it = T().find(type);
    if (it == T().end()) return nullptr;
    for (const Invokable& invokable : it->second)
        if (invokable.name == name) return &invokable;
    return nullptr;
}

} // namespace

std::string InvokeParameter::Describe() const {
    // typeOf is null for Boxed parameters, hence "any".
    std::string text = typeOf != nullptr ? typeOf().name : std::string("any");
    if (hasDefault) text += " = default";
    return text;
}

size_t Invokable::RequiredCount() const {
    return static_cast<size_t>(std::count_if(parameters.begin(), parameters.end(),
                                             [](const InvokeParameter& p) { return !p.hasDefault; }));
}

// Monostate means no constant, so the call succeeds only if every parameter has a default.
// Otherwise the span views the caller's argument without copying it.
bool Invokable::callWithConstant(Object& target, const InvokeArgument& argument) const {
    if (std::holds_alternative<std::monostate>(argument)) return callWithConstants(target, {});
    return callWithConstants(target, std::span<const InvokeArgument>(&argument, 1));
}

std::string Invokable::Signature() const {
    std::string text = name + "(";
    for (size_t i = 0; i < parameters.size(); ++i) text += (i > 0 ? ", " : "") + parameters[i].Describe();
    return text + ")";
}

// A second registration under the same name replaces the first in place, so a type holds one
// operation per name and keeps its order.
void Invokables::Add(std::type_index type, Invokable invokable) {
    std::vector<Invokable>& list = T()[type];
    for (Invokable& existing : list) {
        if (existing.name == invokable.name) {
            existing = std::move(invokable);
            return;
        }
    }
    list.push_back(std::move(invokable));
}

std::vector<const Invokable*> Invokables::Of(std::type_index type) {
    std::vector<const Invokable*> out;
    auto it = T().find(type);
    if (it != T().end())
        for (const Invokable& invokable : it->second) out.push_back(&invokable);
    return out;
}

std::vector<const Invokable*> Invokables::Callable(const TypeInfo& type) {
    std::vector<const Invokable*> out;
    // Going from derived to base is what lets the test below keep the derived entry. With "Show"
    // on the type and "Show" and "Hide" on its base, the result is the type's "Show" and the
    // base's "Hide".
    for (const TypeInfo* t = &type; t != nullptr; t = t->base)
        for (const Invokable* invokable : Of(t->type)) {
            // A derived registration hides the base's of the same name.
            const bool hidden = std::any_of(out.begin(), out.end(), [&](const Invokable* o) { return o->name == invokable->name; });
            if (!hidden) out.push_back(invokable);
        }
    return out;
}

std::vector<std::string> Invokables::NearestNames(const TypeInfo& type, std::string_view name) {
    std::vector<std::string> names;
    for (const Invokable* invokable : Callable(type)) names.push_back(invokable->name);
    // Qualified because the plain name would find this member and not the free function.
    return engine::NearestNames(name, names);
}

const Invokable* Invokables::Find(const Object& target, std::string_view name) {
    const std::type_index dynamicType = typeid(target);
    // Tried before the registry, so an operation is found even if its target's own type has no
    // TypeInfo. Inherited ones need that entry, since the walk starts from it.
    if (const Invokable* own = FindOn(dynamicType, name)) return own;
    for (const TypeInfo* t = TypeRegistry::Find(dynamicType); t != nullptr; t = t->base)
        if (const Invokable* inherited = FindOn(t->type, name)) return inherited;
    return nullptr;
}

namespace detail {

// Only a bool fits; the number 1 is not taken as true.
std::optional<bool> ConstantAsBool(const InvokeArgument& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    return std::nullopt;
}

// A double holds every int and float exactly, so narrowing happens only in ArgumentAs, at the cast
// to the parameter's type.
std::optional<double> ConstantAsNumber(const InvokeArgument& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return *f;
    return std::nullopt;
}

// An int is passed on without a check against the enum's values, while a string must equal one of
// the names exactly.
std::optional<int64_t> ConstantAsEnum(const InvokeArgument& value, const TypeInfo& type) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const std::string* s = std::get_if<std::string>(&value))
        for (const EnumValue& named : type.enumValues)
            if (named.name == *s) return named.value;
    return std::nullopt;
}

// Gives a result for every kind of constant, so a Boxed parameter refuses none. A null reference
// and monostate both become an empty Boxed.
Boxed ConstantAsBoxed(const InvokeArgument& value) {
    return std::visit(
        [](const auto& v) -> Boxed {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return Boxed{};
            else if constexpr (std::is_same_v<V, Ref<Object>>) return v.get() != nullptr ? Boxed::FromObject(v.get()) : Boxed{};
            else return Boxed::Of(v);
        },
        value);
}

} // namespace detail

} // namespace engine
