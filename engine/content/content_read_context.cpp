#include "engine/content/content_read_context.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"
#include "engine/content/content_json.h"
#include "engine/content/resources.h"
#include "engine/core/types/json_input.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"

namespace engine {

const TypeInfo* RegisteredTypeOf(const Object& object) { return TypeRegistry::Find(typeid(object)); }

bool IsInstanceOf(const Object& object, const TypeInfo& expected) {
    if (expected.type == typeid(Object)) return true;
    const TypeInfo* type = RegisteredTypeOf(object);
    return type != nullptr && expected.IsAssignableFrom(*type);
}

void ContentReadContext::Error(const std::string& message) {
    ++errors_;
    LogContentError(file_, JoinFieldPath(path), message);
}

bool ContentReadContext::AddLocal(int id, Object* object) {
    if (!locals_.emplace(id, object).second) {
        Error("the id " + std::to_string(id) + " is used twice");
        return false;
    }
    return true;
}

Object* ContentReadContext::ReadObjectReference(const nlohmann::json& value, const TypeInfo& expected) {
    if (value.is_null()) return nullptr;
    if (value.is_string()) return Conform(ReadAssetReference(value.get<std::string>()), expected, value);
    if (value.is_object() && value.size() == 1 && value.contains("ref"))
        return Conform(ReadLocalReference(value["ref"]), expected, value);
    Error("expected a reference: an asset path, {\"ref\": id} or null");
    return nullptr;
}

Object* ContentReadContext::ReadAssetReference(const std::string& path) {
    std::optional<std::string> normal = NormalizeContentPath(path);
    if (!normal) {
        Error("'" + path + "' is not a path inside the content folder");
        return nullptr;
    }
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

Object* ContentReadContext::ReadLocalReference(const nlohmann::json& id) {
    const std::optional<int> local = IntOf(id);
    if (!local) {
        Error("expected an integer local id in {\"ref\": id}");
        return nullptr;
    }
    auto it = locals_.find(*local);
    if (it == locals_.end()) {
        Error("dangling reference: no object or component with id " + id.dump());
        return nullptr;
    }
    return it->second;
}

// An object stands for its component of the expected type, and a
// component for its object, as when an author drops one on a field.
Object* ContentReadContext::Conform(Object* found, const TypeInfo& expected, const nlohmann::json& written) {
    if (found == nullptr) return nullptr;
    if (IsInstanceOf(*found, expected)) return found;
    if (auto* object = dynamic_cast<SceneObject*>(found); object != nullptr && expected.isComponent) {
        for (Component* component : object->components())
            if (IsInstanceOf(*component, expected)) return component;
    }
    if (auto* component = dynamic_cast<Component*>(found); component != nullptr && expected.type == typeid(SceneObject))
        return component->sceneObject();
    Error("the reference " + JsonPreview(written) + " is a " + std::string(found->TypeName()) + ", not a " +
          expected.name);
    return nullptr;
}

} // namespace engine
