/*
 * Resolves the references in one content file and counts and logs its errors. AddLocal records
 * objects by id and NoteMade by the JSON form they came from; ReadObjectReference then uses those
 * tables, or Resources for an asset path, and Conform fits the result to the expected type. A
 * reference that fails is logged at the current field path and becomes null. The tables hold plain
 * pointers to objects and JSON nodes, so both must stay in place while the context is in use.
 */
#include "engine/content/content_read_context.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"
#include "engine/content/content_json.h"
#include "engine/content/object_path.h"
#include "engine/content/resources.h"
#include "engine/core/types/json_input.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"

namespace engine {

// typeid on a polymorphic reference gives the runtime class, so a base reference still finds the
// derived type.
const TypeInfo* RegisteredTypeOf(const Object& object) { return TypeRegistry::Find(typeid(object)); }

bool IsInstanceOf(const Object& object, const TypeInfo& expected) {
    // Answered before the lookup, so an object of an unregistered class still passes as Object.
    if (expected.type == typeid(Object)) return true;
    const TypeInfo* type = RegisteredTypeOf(object);
    return type != nullptr && expected.IsAssignableFrom(*type);
}

void ContentReadContext::Error(const std::string& message) {
    ++errors_;
    // path is the inherited stack that PathScope pushes to, so the message carries the place being
    // read at this moment.
    LogContentError(file_, JoinFieldPath(path), message);
}

bool ContentReadContext::AddLocal(int id, Object* object) {
    // emplace keeps the first entry, so references to a doubled id lead to the object registered
    // first.
    if (!locals_.emplace(id, object).second) {
        Error("the id " + ShownId(id) + " is used twice");
        return false;
    }
    return true;
}

void ContentReadContext::NoteMade(const nlohmann::json& form, Object& made) {
    // Kept in both directions: ReadPathReference goes from an object to its form, walks the JSON,
    // and comes back from the form found to its object.
    made_[&form] = &made;
    forms_.emplace(&made, &form);
}

void ContentReadContext::NameId(int id, std::string shown) { shownIds_[id] = std::move(shown); }

void ContentReadContext::MarkInstance(const nlohmann::json& form, std::string part) {
    instanceMarks_[&form] = std::move(part);
}

const std::string* ContentReadContext::InstanceMark(const nlohmann::json& form) const {
    auto it = instanceMarks_.find(&form);
    return it == instanceMarks_.end() ? nullptr : &it->second;
}

std::string ContentReadContext::ShownId(int id) const {
    auto it = shownIds_.find(id);
    return it == shownIds_.end() ? std::to_string(id) : it->second;
}

Object* ContentReadContext::ReadObjectReference(const nlohmann::json& value, const TypeInfo& expected) {
    if (value.is_null()) return nullptr;
    if (value.is_string()) return Conform(ReadAssetReference(value.get<std::string>()), expected, value);
    // The size test refuses stray keys: {"ref": 12, "name": "a"} has two keys but no "at", so it
    // falls through to the error.
    if (value.is_object() && value.contains("ref") && (value.size() == 1 || (value.size() == 2 && value.contains("at"))))
        return Conform(ReadLocalReference(value), expected, value);
    Error("expected a reference: an asset path, {\"ref\": id}, {\"ref\": id, \"at\": path} or null");
    return nullptr;
}

Object* ContentReadContext::ReadAssetReference(const std::string& path) {
    // Lookups use the normalised path, while the messages show the path as it was written.
    std::optional<std::string> normal = NormalizeContentPath(path);
    if (!normal) {
        Error("'" + path + "' is not a path inside the content folder");
        return nullptr;
    }
    // Asked separately, so that a missing asset and one that fails to load get different messages.
    if (!Resources::Exists(*normal)) {
        Error("dangling reference: no asset '" + path + "'");
        return nullptr;
    }
    Object* found = Resources::Load(*normal);
    if (found == nullptr) {
        Error("the asset '" + path + "' could not be loaded");
        return nullptr;
    }
    return found;
}

Object* ContentReadContext::ReadLocalReference(const nlohmann::json& reference) {
    const nlohmann::json& id = reference["ref"];
    const std::optional<int> local = IntOf(id);
    if (!local) {
        Error("expected an integer local id in {\"ref\": id}");
        return nullptr;
    }
    // Sees just the ids registered so far, so an object must be added before a reference to it is
    // read.
    auto it = locals_.find(*local);
    if (it == locals_.end()) {
        Error("dangling reference: no object or component with id " + ShownId(*local));
        return nullptr;
    }
    auto at = reference.find("at");
    if (at == reference.end()) return it->second;
    if (dynamic_cast<SceneObject*>(it->second) == nullptr) {
        Error("\"at\" walks from an object, and the id " + ShownId(*local) + " is a " +
              std::string(it->second->TypeName()));
        return nullptr;
    }
    return ReadPathReference(it->second, *at);
}

// The object or component an object path names under start, through the
// form start was made from: what an instance's template holds is named as
// its overrides name it.
Object* ContentReadContext::ReadPathReference(Object* start, const nlohmann::json& at) {
    if (!at.is_string()) {
        Error("expected an object path in \"at\"");
        return nullptr;
    }
    auto form = forms_.find(start);
    std::string whyNot;
    // For {"ref": 12, "at": "RopeRig.RopeController"} start is the object with id 12; the path is
    // searched under its form, and the address of the node found is the key into made_.
    const nlohmann::json* found =
        form == forms_.end() ? nullptr : FindAtObjectPath(*form->second, at.get<std::string>(), whyNot);
    if (found == nullptr) {
        Error("no object at " + JsonPreview(at) + ": " + whyNot);
        return nullptr;
    }
    // A form can be in the file without an object, for instance when making it failed.
    auto made = made_.find(found);
    if (made == made_.end()) {
        Error("the object at " + JsonPreview(at) + " was not made (see the error about it)");
        return nullptr;
    }
    return made->second;
}

// An object stands for its component of the expected type, and a
// component for its object, as when an author drops one on a field.
Object* ContentReadContext::Conform(Object* found, const TypeInfo& expected, const nlohmann::json& written) {
    // The read that gave null has already logged why, so no second error is added.
    if (found == nullptr) return nullptr;
    if (IsInstanceOf(*found, expected)) return found;
    if (auto* object = dynamic_cast<SceneObject*>(found); object != nullptr && expected.isComponent) {
        // With several matching components, the first in the object's order is taken.
        for (Component* component : object->components())
            if (IsInstanceOf(*component, expected)) return component;
    }
    // This way round applies only when SceneObject itself is expected; a component is not swapped
    // for a sibling of the expected type.
    if (auto* component = dynamic_cast<Component*>(found); component != nullptr && expected.type == typeid(SceneObject))
        return component->sceneObject();
    Error("the reference " + JsonPreview(written) + " is a " + std::string(found->TypeName()) + ", not a " +
          expected.name);
    return nullptr;
}

} // namespace engine
