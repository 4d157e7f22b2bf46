/*
 * Resolves dotted paths such as "Wheel[1].Spinner.speed" against the JSON form of a scene object.
 * ParsePath splits the text into parts, and Walk feeds them one by one to Step, which moves a
 * Cursor from object to component to value and stops at the first part that does not fit, with the
 * reason in whyNot. Registered types guide the walk, so it can also reach fields the JSON leaves
 * out; those keys collect in the cursor's missing list. SetAtObjectPath creates them when it
 * stores a value, while FindAtObjectPath accepts only objects and components.
 */
#include "engine/content/object_path.h"

#include <charconv>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/types/nearest_names.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/vector3.h"

namespace engine {
namespace {

using json = nlohmann::json;

// One piece of a path between dots: "grid[2][0]" has the name "grid" and the indices 2 and 0.
struct Part {
    std::string text; // as written, for messages
    std::string name; // empty for a bare "[2]"
    std::vector<size_t> indices;
};

enum class Kind { Object, Component, Value };

// Where a walk has got to. Past the end of what the form writes, node stays
// at the last written value and missing holds the keys still to be made.
struct Cursor {
    Kind kind = Kind::Object;
    const json* node = nullptr;
    std::vector<std::string> missing;
    const TypeInfo* type = nullptr; // of the component or value, when known
    bool transformKeys = false;     // at "transform": position, rotation, scale
    std::string label;              // what node is, for messages
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The whole text must be digits: an empty string, "-1", "2x" and a number too large for size_t all
// fail.
bool ParseIndex(std::string_view digits, size_t& out) {
    if (digits.empty()) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return error == std::errc() && end == digits.data() + digits.size();
}

bool ParsePart(std::string_view text, Part& part, std::string& whyNot) {
    part.text = std::string(text);
    // Without a bracket this is npos, so the name is the whole text and the loop below is skipped.
    size_t bracket = text.find('[');
    part.name = std::string(text.substr(0, bracket));
    while (bracket != std::string_view::npos) {
        const size_t close = text.find(']', bracket);
        size_t index = 0;
        if (close == std::string_view::npos || !ParseIndex(text.substr(bracket + 1, close - bracket - 1), index)) {
            whyNot = Quoted(text) + " has an index that is not a whole number in [ ]";
            return false;
        }
        part.indices.push_back(index);
        bracket = close + 1;
        if (bracket == text.size()) break;
        // Only another index may follow a closing bracket, so "a[1][2]" passes and "a[1]b" does
        // not.
        if (text[bracket] != '[') {
            whyNot = Quoted(text) + " goes on after its index";
            return false;
        }
    }
    if (part.name.empty() && part.indices.empty()) {
        whyNot = "the path has an empty part";
        return false;
    }
    return true;
}

// Splits at every dot with no way to escape one, so a child whose name contains a dot has to be
// reached by position, as in "children[0]".
std::optional<std::vector<Part>> ParsePath(std::string_view path, std::string& whyNot) {
    std::vector<Part> parts;
    size_t start = 0;
    // The comparison includes the end so that a trailing dot is caught: "a." has size 2, start
    // becomes 2 after "a", and one more round finds the empty part. An empty path fails the same
    // way.
    while (start <= path.size()) {
        size_t end = path.find('.', start);
        if (end == std::string_view::npos) end = path.size();
        Part part;
        if (!ParsePart(path.substr(start, end - start), part, whyNot)) return std::nullopt;
        parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

const json* Find(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A missing key and a value that is not a string both give an empty string.
std::string StringAt(const json& object, std::string_view key) {
    const json* value = Find(object, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// The nth entry of object[list] whose key is name.
const json* NthNamed(const json& object, std::string_view list, std::string_view key, std::string_view name, size_t nth) {
    const json* entries = Find(object, list);
    if (entries == nullptr || !entries->is_array()) return nullptr;
    // The count goes down only on a name match, because && skips nth-- otherwise. With Wheel,
    // Door, Wheel and nth 1, the first Wheel lowers it to 0, Door leaves it alone and the second
    // Wheel is returned.
    for (const json& entry : *entries)
        if (StringAt(entry, key) == name && nth-- == 0) return &entry;
    return nullptr;
}

std::vector<std::string> NamesIn(const json& object, std::string_view list, std::string_view key) {
    std::vector<std::string> names;
    if (const json* entries = Find(object, list); entries != nullptr && entries->is_array())
        for (const json& entry : *entries) names.push_back(StringAt(entry, key));
    return names;
}

// Searches from the type up through its bases, so a field of the derived type hides a base field
// of the same name. Fields that are not serialized are treated as absent.
const FieldInfo* FindField(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* t = &type; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields)
            if (field.serialized && field.name == name) return &field;
    return nullptr;
}

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const TypeInfo* t = &type; t != nullptr; t = t->base)
        for (const FieldInfo& field : t->fields)
            if (field.serialized) names.push_back(field.name);
    return names;
}

// True for types written as an object with one key per field. Types with their own reader,
// primitives, enums, collections and values not held inline have no field names to step into.
bool HasFieldForm(const TypeInfo& type) {
    return type.readJson == nullptr && type.primitive == PrimitiveKind::None && !type.isEnum && !type.IsCollection() &&
           type.holder == Holder::Inline;
}

// A polymorphic value's class is the one its "$type" names.
const TypeInfo* ActualType(const TypeInfo* type, const json* written) {
    if (type == nullptr || type->holder != Holder::Shared) return type;
    // With no "$type" to go by, the declared type is used. A "$type" that neither lookup knows
    // gives null, and StepKey then accepts only keys that are already written.
    if (written == nullptr || !written->is_object() || !written->contains("$type")) return &type->Declared();
    const std::string name = StringAt(*written, "$type");
    const TypeInfo* named = TypeRegistry::FindByName(name);
    return named != nullptr ? named : TypeRegistry::FindByFullName(name);
}

// The JSON at the cursor, or null once the walk has gone past what is written; node alone would
// then still show the last written ancestor.
const json* Written(const Cursor& at) { return at.missing.empty() ? at.node : nullptr; }

// Once one key is missing, all later ones are too. For a component without "fields", entering
// "fields" and then "speed" leaves node at the component and missing as "fields", "speed".
void Enter(Cursor& at, const std::string& key) {
    const json* here = Written(at);
    if (const json* next = here != nullptr ? Find(*here, key) : nullptr) at.node = next;
    else at.missing.push_back(key);
}

// Indices reach only entries that are already written; unlike keys, they are not queued to be
// made, so a path cannot lengthen a list.
bool StepIndex(Cursor& at, size_t index, std::string& whyNot) {
    const json* here = Written(at);
    if (here == nullptr || !here->is_array()) {
        whyNot = at.label + " is not written as a list here, so it has no [" + std::to_string(index) + "]";
        return false;
    }
    if (index >= here->size()) {
        whyNot = at.label + " has " + std::to_string(here->size()) + " entries, no [" + std::to_string(index) + "]";
        return false;
    }
    at.node = &(*here)[index];
    const TypeInfo* type = at.type;
    // The element type is known only for collections other than dictionaries. With null, later
    // keys are checked against the JSON alone.
    at.type = type != nullptr && type->IsCollection() && type->collection != CollectionKind::Dictionary
                  ? type->elementType
                  : nullptr;
    at.label += "[" + std::to_string(index) + "]";
    return true;
}

bool StepKey(Cursor& at, const std::string& key, std::string& whyNot) {
    const json* here = Written(at);
    // A written null passes, since SetAtObjectPath can replace it with an object.
    if (here != nullptr && !here->is_object() && !here->is_null()) {
        whyNot = at.label + " is written as " + std::string(here->type_name()) + ", which has no " + Quoted(key);
        return false;
    }
    const TypeInfo* next = nullptr;
    // There are three ways to judge a key: the fixed transform keys, the fields of a known type,
    // or, with no type, what the JSON holds. The first two accept a key that is not written yet,
    // the last does not.
    if (at.transformKeys) {
        const std::vector<std::string> keys{"position", "rotation", "scale"};
        if (key != "position" && key != "rotation" && key != "scale") {
            whyNot = Quoted(key) + " is not a transform key" + NearestSuffix(NearestNames(key, keys));
            return false;
        }
        next = TypeRegistry::Of<Vector3>();
        at.transformKeys = false;
    } else if (const TypeInfo* type = ActualType(at.type, here)) {
        const FieldInfo* field = HasFieldForm(*type) ? FindField(*type, key) : nullptr;
        if (field == nullptr) {
            whyNot = Quoted(key) + " is no field of " + type->name + NearestSuffix(NearestNames(key, FieldNames(*type)));
            return false;
        }
        next = field->fieldType;
    } else if (here == nullptr || Find(*here, key) == nullptr) {
        std::vector<std::string> keys;
        if (here != nullptr && here->is_object())
            for (auto it = here->begin(); it != here->end(); ++it) keys.push_back(it.key());
        whyNot = Quoted(key) + " is not written in " + at.label + NearestSuffix(NearestNames(key, keys));
        return false;
    }
    Enter(at, key);
    at.type = next;
    at.label = Quoted(key);
    return true;
}

bool StepIndices(Cursor& at, const Part& part, std::string& whyNot) {
    for (size_t index : part.indices)
        if (!StepIndex(at, index, whyNot)) return false;
    return true;
}

// One of the object's own keys that holds a value: name, tag, layer, active.
bool IsOwnValueKey(std::string_view key) { return key == "name" || key == "tag" || key == "layer" || key == "active"; }

// Keywords are tried before names, and children before components. A child named "tag" or one
// sharing its name with a component type therefore hides or is hidden, and "children[n]" or
// "components[n]" picks an entry regardless of its name.
bool StepObject(Cursor& at, const Part& part, std::string& whyNot) {
    const json& object = *at.node;
    const std::string& name = part.name;
    if (name == "children" || name == "components") {
        const json* list = Find(object, name);
        const size_t count = list != nullptr && list->is_array() ? list->size() : 0;
        // Exactly one index is required, so "children" alone and "children[0][1]" are both
        // refused. A missing list counts as having 0 entries.
        if (part.indices.size() != 1 || part.indices[0] >= count) {
            whyNot = at.label + " has " + std::to_string(count) + " " + name + "; " + Quoted(part.text) +
                     " names none of them";
            return false;
        }
        at.node = &(*list)[part.indices[0]];
        at.kind = name == "children" ? Kind::Object : Kind::Component;
        at.type = name == "children" ? nullptr : TypeRegistry::FindByName(StringAt(*at.node, "type"));
        at.label = name == "children" ? Quoted(StringAt(*at.node, "name")) : StringAt(*at.node, "type");
        return true;
    }
    if (name == "id") {
        whyNot = "an object's id is its file's own; it is not set from outside";
        return false;
    }
    if (IsOwnValueKey(name) || name == "transform" || name == "rect") {
        at.kind = Kind::Value;
        at.type = name == "rect" ? TypeRegistry::Of<RectTransform>() : nullptr;
        at.transformKeys = name == "transform";
        Enter(at, name);
        at.label = Quoted(name);
        return StepIndices(at, part, whyNot);
    }
    // The index counts entries of the same name, not positions in the list: "Wheel" is the first
    // Wheel and "Wheel[1]" the second. More than one index cannot name a child or component and
    // falls through to the error.
    const size_t nth = part.indices.empty() ? 0 : part.indices[0];
    if (part.indices.size() <= 1) {
        if (const json* child = NthNamed(object, "children", "name", name, nth)) {
            at.node = child;
            at.label = Quoted(name);
            return true;
        }
        if (const json* component = NthNamed(object, "components", "type", name, nth)) {
            at.node = component;
            at.kind = Kind::Component;
            at.type = TypeRegistry::FindByName(name);
            at.label = name;
            return true;
        }
    }
    // Everything that would have been accepted by name here is gathered, so the message can
    // suggest the closest match.
    std::vector<std::string> candidates = NamesIn(object, "children", "name");
    for (std::string& type : NamesIn(object, "components", "type")) candidates.push_back(std::move(type));
    for (const char* key : {"name", "tag", "layer", "active", "transform", "rect"}) candidates.emplace_back(key);
    whyNot = Quoted(part.text) + " names no child, component or key of " + at.label +
             NearestSuffix(NearestNames(name, candidates));
    return false;
}

bool StepComponent(Cursor& at, const Part& part, std::string& whyNot) {
    const std::string& name = part.name;
    // Handled before the type check, so "enabled" can be reached even on a component whose type is
    // not registered.
    if (name == "enabled") {
        at.kind = Kind::Value;
        Enter(at, name);
        at.label = Quoted(name);
        return StepIndices(at, part, whyNot);
    }
    if (name.empty() || name == "type" || name == "id" || name == "fields") {
        whyNot = Quoted(part.text) + " is not a field of " + at.label + "; name one of its fields";
        return false;
    }
    if (at.type == nullptr) {
        whyNot = Quoted(at.label) + " is not a registered component type";
        return false;
    }
    // The field is looked up in the registered type and not in the JSON, so one that has not been
    // written yet can still be set.
    const FieldInfo* field = FindField(*at.type, name);
    if (field == nullptr) {
        std::vector<std::string> names = FieldNames(*at.type);
        names.emplace_back("enabled");
        whyNot = Quoted(name) + " is no field of " + at.type->name + NearestSuffix(NearestNames(name, names));
        return false;
    }
    const json* fields = Written(at) != nullptr ? Find(*at.node, "fields") : nullptr;
    if (fields != nullptr && !fields->is_object() && !fields->is_null()) {
        whyNot = "the fields of " + at.label + " are not written as an object";
        return false;
    }
    at.kind = Kind::Value;
    // The path leaves out the "fields" level of the JSON, so it is entered here: "Spinner.speed"
    // leads to "speed" inside the component's "fields".
    Enter(at, "fields");
    Enter(at, name);
    at.type = field->fieldType;
    at.label = Quoted(name);
    return StepIndices(at, part, whyNot);
}

bool Step(Cursor& at, const Part& part, std::string& whyNot) {
    switch (at.kind) {
    case Kind::Object: return StepObject(at, part, whyNot);
    case Kind::Component: return StepComponent(at, part, whyNot);
    case Kind::Value:
        // A part made only of an index skips the key step, so "list.[2]" means the same as
        // "list[2]".
        if (!part.name.empty() && !StepKey(at, part.name, whyNot)) return false;
        return StepIndices(at, part, whyNot);
    }
    return false;
}

std::optional<Cursor> Walk(const json& object, std::string_view path, std::string& whyNot) {
    std::optional<std::vector<Part>> parts = ParsePath(path, whyNot);
    if (!parts) return std::nullopt;
    Cursor at;
    at.node = &object;
    at.label = Quoted(StringAt(object, "name"));
    for (const Part& part : *parts)
        if (!Step(at, part, whyNot)) return std::nullopt;
    return at;
}

} // namespace

// Every check comes before the first write, so on failure the JSON is unchanged and whyNot holds
// the reason.
bool SetAtObjectPath(json& object, std::string_view path, const json& value, std::string& whyNot) {
    std::optional<Cursor> at = Walk(object, path, whyNot);
    if (!at) return false;
    if (at->kind != Kind::Value) {
        whyNot = Quoted(path) + " names " + (at->kind == Kind::Object ? "an object" : "a component") +
                 ", not a value: name one of its fields";
        return false;
    }
    // The walk only read the form; the caller's object is not const.
    json* target = const_cast<json*>(at->node);
    // Each round makes one level: indexing adds a null under the key, and the next round turns
    // that null into an object. Setting "Spinner.speed" to 90 on {"type": "Spinner"} adds
    // "fields": {"speed": 90}.
    for (const std::string& key : at->missing) {
        if (!target->is_object()) *target = json::object();
        target = &(*target)[key];
    }
    *target = value;
    return true;
}

const json* FindAtObjectPath(const json& object, std::string_view path, std::string& whyNot) {
    // An empty path means the object itself here, whereas SetAtObjectPath rejects it as an empty
    // part.
    if (path.empty()) return &object;
    std::optional<Cursor> at = Walk(object, path, whyNot);
    if (!at) return nullptr;
    if (at->kind == Kind::Value) {
        whyNot = Quoted(path) + " names a value, not an object or a component";
        return nullptr;
    }
    // An object or component is only ever reached through written entries, so missing is empty and
    // node is the match itself. It points into the caller's JSON and lasts only as long as that
    // entry does.
    return at->node;
}

} // namespace engine
