/*
 * Builds a text reference of the content types by walking the type registry and turning each type
 * that passes the filter into a block of lines. ListContentTypes pairs the registry's types with
 * the graph node classes by TypeInfo pointer, and Describe writes a type's heading, fields, calls
 * and ports. The Describe helpers append to a string their caller owns, so the order of the calls
 * is the order of the text. When no registered type matches, the text becomes a message with the
 * nearest names.
 */
#include "game/app/type_listing.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/types/invokable.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_info.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/graph/node_class_registry.h"

namespace game {
namespace {

using engine::NodeClassRegistry;
using engine::TypeInfo;

// Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
// negative values, which a plain char may hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The order of the tests decides when several flags are set: a graph class is named as such before
// its own flags are looked at, and an abstract component stops at isComponent instead of reaching
// "abstract class". `graphClass` is null for a type that is no graph class.
std::string_view Kind(const TypeInfo& type, const NodeClassRegistry::Listed* graphClass) {
    if (graphClass != nullptr) return graphClass->entry->asNode != nullptr ? "graph node" : "graph task";
    if (type.isEnum) return "enum";
    if (type.isPrimitive || type.isString) return "primitive";
    if (type.isInterface) return "interface";
    if (type.isComponent) return type.isAbstract ? "abstract component" : "component";
    if (type.isDataAsset) return type.isAbstract ? "abstract data asset" : "data asset";
    if (type.isEngineObject) return "engine object";
    if (type.isValueType) return "value";
    return type.isAbstract ? "abstract class" : "class";
}

// How a field's value is written: references are asset paths or {"ref": id}.
std::string FieldTypeText(const TypeInfo& fieldType) {
    std::string text = fieldType.fullName;
    if (fieldType.holder == engine::Holder::EngineRef) text += " (reference)";
    if (fieldType.holder == engine::Holder::Shared) text += " (shared, {\"$type\": ...})";
    return text;
}

bool IsTransform(const TypeInfo& type) { return engine::TypeOf<engine::Transform>().IsAssignableFrom(type); }

// Scenes write an object's transform under its own key, not as fields.
void DescribeTransform(std::string& out) {
    out += "  (an object's \"transform\": {\"position\": Vector3, \"rotation\": Vector3 (Euler degrees, Z then X "
           "then Y), \"scale\": Vector3}, all local)\n";
}

// The entry must be one of this node's own ports, since the value ports are looked up again by
// name and the result is used without a null test. A value output leaves the switch and is written
// by the last return.
std::string PortText(const engine::FlowNode& node, const engine::FlowNode::PortEntry& entry) {
    const std::string& name = node.PortName(entry);
    switch (entry.kind) {
    case engine::PortKind::FlowInput: return "in " + name + " (flow)";
    case engine::PortKind::FlowOutput: return "out " + name + " (flow)";
    case engine::PortKind::ValueInput: return "in " + name + ": " + node.FindValueInput(name)->type->fullName;
    case engine::PortKind::ValueOutput: break;
    }
    return "out " + name + ": " + node.FindValueOutput(name)->type->fullName;
}

// A node made apart from any graph, with its default fields: its ports.
void DescribePorts(const NodeClassRegistry::Listed& graphClass, std::string& out) {
    // A class "Get" with the type argument "float" prints {"class": "Get", "type": "float"};
    // without an argument the "type" key is left out.
    out += "  in a graph file: {\"class\": \"" + graphClass.name + "\"";
    if (!graphClass.typeArgument.empty()) out += ", \"type\": \"" + graphClass.typeArgument + "\"";
    out += "}\n";
    // A graph task has no asNode, so its description ends with the class line.
    if (graphClass.entry->asNode == nullptr || graphClass.entry->create == nullptr) return;
    try {
        // `made` owns the instance and `node` only points at it, so the ports have to be read
        // before this block ends.
        std::shared_ptr<void> made = graphClass.entry->create();
        engine::FlowNode* node = made != nullptr ? graphClass.entry->asNode(made.get()) : nullptr;
        if (node == nullptr) return;
        // Has to come before ports() is read, as no graph is there to have the node register them.
        node->RunPortRegistration();
        if (node->ports().empty()) return;
        out += "  ports:";
        // The first entry is told by its address, giving " a, b" with no leading comma. The loop
        // must go by reference, since a copy's address would never match.
        for (const auto& entry : node->ports()) out += (&entry == &node->ports().front() ? " " : ", ") + PortText(*node, entry);
        out += "\n";
    } catch (const std::exception& error) {
        // A node that throws while it is made or registered costs only its port list; the listing
        // goes on with the next type.
        out += "  ports: (not listed: " + std::string(error.what()) + ")\n";
    }
}

// The type's own operations; inherited ones are listed on its bases.
void DescribeCalls(const TypeInfo& type, std::string& out) {
    for (const engine::Invokable* invokable : engine::Invokables::Of(type.type)) out += "  call " + invokable->Signature() + "\n";
}

// Appends one type's whole block. A component Door with the base Panel opens as "Door (component,
// base Panel)", with the full name in brackets after Door when it differs.
void Describe(const TypeInfo& type, const NodeClassRegistry::Listed* graphClass, std::string& out) {
    out += type.name;
    if (type.fullName != type.name) out += " [" + type.fullName + "]";
    out += " (" + std::string(Kind(type, graphClass));
    if (type.base != nullptr) out += ", base " + type.base->name;
    for (const engine::InterfaceLink& link : type.interfaces) out += ", implements " + link.type->name;
    out += ")\n";
    if (type.isEnum) {
        out += "  values:";
        for (const engine::EnumValue& value : type.enumValues) out += " " + value.name;
        if (type.enumValues.empty()) out += " (as numbers)";
        out += "\n";
    }
    const bool transform = IsTransform(type);
    if (transform) DescribeTransform(out);
    // Inherited fields are authored on the same "fields" object.
    for (const TypeInfo* t = &type; t != nullptr; t = t->base)
        for (const engine::FieldInfo& field : t->fields) {
            if (!field.serialized) continue;
            // DescribeTransform has already shown how these are authored. Only Transform's own
            // fields are passed over; those a derived type adds are still listed.
            if (transform && t == &engine::TypeOf<engine::Transform>()) continue;
            out += "  " + field.name + ": " + FieldTypeText(*field.fieldType);
            if (t != &type) out += "  (from " + t->name + ")";
            out += "\n";
        }
    DescribeCalls(type, out);
    if (graphClass != nullptr) DescribePorts(*graphClass, out);
}

// `wanted` must be in lower case already, as only the type names are lowered here. One matching
// name prints the whole line with all the value types, and so does a part of the words "graph
// variable", such as "graph". An empty filter always prints it.
void DescribeGraphValueTypes(std::string_view wanted, std::string& out) {
    const std::vector<const TypeInfo*> types = engine::GraphVariableTable::ValueTypes();
    const bool any = std::any_of(types.begin(), types.end(), [&](const TypeInfo* t) {
        return Lower(t->name).find(wanted) != std::string::npos;
    });
    if (!wanted.empty() && !any && std::string("graph variable").find(wanted) == std::string::npos) return;
    out += "Graph variable value types (a graph file's \"variables\"[].\"type\", and the \"type\" of GetVariable and "
           "SetVariable):";
    for (const TypeInfo* type : types) out += " " + type->name;
    out += "\n";
}

} // namespace

TypeListing ListContentTypes(std::string_view filter) {
    const std::string wanted = Lower(filter);
    // Keyed by pointer, so a type finds its graph class without comparing names. The map is not
    // changed after this loop, which keeps the pointers into it that Describe gets valid.
    std::unordered_map<const TypeInfo*, NodeClassRegistry::Listed> graphClasses;
    for (const NodeClassRegistry::Listed& listed : NodeClassRegistry::All()) graphClasses.emplace(listed.entry->type, listed);
    TypeListing listing;
    std::unordered_set<std::string> printed;
    for (const TypeInfo* type : engine::TypeRegistry::All()) {
        if (type->IsCollection() || type->isHolder()) continue;
        if (!wanted.empty() && Lower(type->name).find(wanted) == std::string::npos) continue;
        auto graphClass = graphClasses.find(type);
        std::string text;
        Describe(*type, graphClass != graphClasses.end() ? &graphClass->second : nullptr, text);
        // Instances of one generic class often print alike: once is enough.
        if (printed.insert(text).second) listing.text += text;
        // Set even when the text was a repeat and nothing was added: the filter did find a type.
        listing.matched = true;
    }
    DescribeGraphValueTypes(wanted, listing.text);
    if (!listing.matched) {
        // A filter is typed by hand; a long one is no name, and is not echoed whole.
        constexpr size_t kLongest = 80;
        // A filter of 80 characters is echoed in full; one of 81 shows its first 80 and "...", and
        // gets no nearest names.
        listing.text = "no type matches '" + std::string(filter.substr(0, kLongest)) + (filter.size() > kLongest ? "...'" : "'");
        const std::vector<std::string> nearest =
            filter.size() <= kLongest ? engine::TypeRegistry::NearestNames(filter) : std::vector<std::string>{};
        // Two names give " (nearest: A, B"; the bracket is closed below only when there was a name
        // to open it.
        for (size_t i = 0; i < nearest.size(); ++i) listing.text += (i == 0 ? " (nearest: " : ", ") + nearest[i];
        if (!nearest.empty()) listing.text += ")";
        listing.text += "\n";
    }
    return listing;
}

std::string ListTypes(std::string_view filter) { return ListContentTypes(filter).text; }

} // namespace game
