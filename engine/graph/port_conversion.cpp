/*
 * Decides whether one port type may feed another and carries a value across. CanConnectPorts and
 * ConvertPortValue test the same cases in the same order: same type, registered pair, "any object"
 * target, "any object" source, upcast. A case added to only one of them would either accept
 * connections that deliver nothing or refuse ones that work.
 */
#include "engine/graph/port_conversion.h"

#include <map>
#include <utility>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/graph_object.h"

namespace engine {
namespace {

using Pair = std::pair<const TypeInfo*, const TypeInfo*>;

// Registered once, like the run-time types; kept across engine resets.
std::map<Pair, PortConversion>& Conversions() {
    static std::map<Pair, PortConversion> table;
    return table;
}

PortConversion Registered(const TypeInfo& from, const TypeInfo& to) {
    // Types are keyed by the address of their TypeInfo, and the order counts: a conversion from A
    // to B says nothing about B to A.
    auto found = Conversions().find({&from, &to});
    return found == Conversions().end() ? nullptr : found->second;
}

bool IsAnyObject(const TypeInfo& type) { return &type == &TypeOf<GraphObject>(); }
bool IsReferenceType(const TypeInfo& type) { return type.holder != Holder::Inline || type.IsClass(); }

bool Upcasts(const TypeInfo& from, const TypeInfo& to) {
    // Both sides must use the same kind of holder, since CastHolder reads and writes through the
    // accessors of one kind. Inline values have no pointer to cast.
    if (from.holder != to.holder || from.holder == Holder::Inline) return false;
    return to.Declared().IsAssignableFrom(from.Declared());
}

void CastHolder(const TypeInfo& from, const void* source, const TypeInfo& to, void* target) {
    if (from.holder == Holder::EngineRef) {
        if (Object* object = from.getObject(source)) to.setObject(target, object);
        return;
    }
    // The cast starts from the object's run-time type, not the port's declared one. The resulting
    // address can differ from shared.get() when a base sits at an offset, so setShared gets both
    // the owner and the cast pointer.
    const TypeInfo* runtime = nullptr;
    std::shared_ptr<void> shared = from.getShared(source, &runtime);
    if (shared == nullptr || runtime == nullptr) return;
    if (void* cast = runtime->CastTo(shared.get(), to.Declared())) to.setShared(target, shared, cast);
}

} // namespace

bool CanConnectPorts(const TypeInfo& from, const TypeInfo& to) {
    if (&from == &to) return true;
    if (Registered(from, to) != nullptr) return true;
    if (IsAnyObject(to)) return IsReferenceType(from);
    // Accepted on the port type alone; whether the object inside fits is found out for each value
    // in ConvertPortValue.
    if (IsAnyObject(from)) return IsReferenceType(to);
    return Upcasts(from, to);
}

void ConvertPortValue(const TypeInfo& from, const void* source, const TypeInfo& to, void* target) {
    if (&from == &to) {
        to.assign(target, source);
    } else if (PortConversion conversion = Registered(from, to)) {
        conversion(source, target);
    } else if (IsAnyObject(to)) {
        *static_cast<GraphObject*>(target) = GraphObject(Boxed::FromAddress(from, source));
    } else if (IsAnyObject(from)) {
        const auto& object = *static_cast<const GraphObject*>(source);
        // Exact match only: a boxed object of a class derived from the target type is not upcast,
        // and the target keeps its default.
        if (object.IsExactly(to)) to.assign(target, object.boxed().address());
    } else if (Upcasts(from, to)) {
        CastHolder(from, source, to, target);
    }
}

void RegisterPortConversion(const TypeInfo& from, const TypeInfo& to, PortConversion conversion) {
    // Registering a pair again replaces its earlier conversion.
    Conversions()[{&from, &to}] = conversion;
}

bool IsNoneValue(const TypeInfo& type, const void* value) {
    if (IsAnyObject(type)) return static_cast<const GraphObject*>(value)->IsNone();
    if (type.holder == Holder::EngineRef) return type.getObject(value) == nullptr;
    if (type.holder == Holder::Shared) {
        const TypeInfo* runtime = nullptr;
        return type.getShared(value, &runtime) == nullptr;
    }
    // An inline value is never none, so a float of 0 still counts as a value.
    return false;
}

} // namespace engine
