/*
 * Turns live scene objects, components and data assets into indented JSON text. Hierarchies take
 * two passes that share one context: Prepare walks the tree to number it and run the before-store
 * callbacks, then WriteObject recurses over the same tree and looks the numbers up. An asset has
 * no hierarchy, so it skips the first pass and its references can only become a content path or
 * null.
 */
#include "engine/content/content_writer.h"

#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_json.h"
#include "engine/content/resources.h"
#include "engine/core/types/field_json.h"
#include "engine/core/scene/scene.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"

namespace engine {
namespace {

class ContentWriteContext final : public JsonWriteContext {
public:
    nlohmann::json WriteObjectReference(const Object* object) override {
        if (object == nullptr) return nullptr;
        // A transform has no id of its own: its object's id stands for it.
        if (const auto* transform = dynamic_cast<const Transform*>(object)) object = transform->sceneObject();
        // The local id is tried before the content path, so an object in the written tree is
        // referred to by number even when it has a path as well.
        if (auto it = ids.find(object); it != ids.end()) return {{"ref", it->second}};
        std::string path = Resources::PathOf(*object);
        if (!path.empty()) return path;
        return nullptr;
    }

    // Filled by Prepare. WriteObject and WriteComponent read it with at(), which throws for
    // anything that was not numbered.
    std::unordered_map<const Object*, int> ids;
};

// Numbers every object and component first, so references may point
// forward, and lets components store what their fields can't hold.
void Prepare(SceneObject& object, ContentWriteContext& context) {
    // The id is the map's size before the insert plus one: a root with two components besides its
    // transform gets 1, they get 2 and 3, and its first child gets 4.
    context.ids.emplace(&object, static_cast<int>(context.ids.size()) + 1);
    for (Component* component : object.components()) {
        if (component == object.transform()) continue;
        context.ids.emplace(component, static_cast<int>(context.ids.size()) + 1);
        NotifyBeforeSerialize(component);
    }
    for (Transform* child : object.transform()->children()) Prepare(*child->sceneObject(), context);
}

nlohmann::json WriteTransform(const Transform& transform) {
    return {{"position", Vector3Json(transform.localPosition())},
            {"rotation", Vector3Json(transform.localEulerAngles())},
            {"scale", Vector3Json(transform.localScale())}};
}

// Only the rectangle's own fields: placement is under "transform".
nlohmann::json WriteRect(const RectTransform& rect, ContentWriteContext& context) {
    nlohmann::json out = nlohmann::json::object();
    const TypeInfo* type = TypeRegistry::Of<RectTransform>();
    if (type == nullptr) return out;
    for (const FieldInfo& field : type->fields)
        if (field.serialized && field.fieldType != nullptr)
            WriteJson(*field.fieldType, field.constAddress(&rect), out[field.name], context);
    return out;
}

nlohmann::json WriteComponent(const Component& component, ContentWriteContext& context) {
    nlohmann::json out = nlohmann::json::object();
    const TypeInfo* type = TypeRegistry::Find(typeid(component));
    if (type == nullptr) return out;
    out["id"] = context.ids.at(&component);
    out["type"] = type->name;
    if (!component.enabled()) out["enabled"] = false;
    nlohmann::json fields = nlohmann::json::object();
    // The cast to void gives the address of the complete object instead of its Component part,
    // matching the type, which was looked up by run-time class.
    WriteFields(*type, dynamic_cast<const void*>(&component), fields, context);
    if (!fields.empty()) out["fields"] = std::move(fields);
    return out;
}

nlohmann::json WriteObject(const SceneObject& object, ContentWriteContext& context) {
    nlohmann::json out = nlohmann::json::object();
    out["id"] = context.ids.at(&object);
    out["name"] = object.name();
    // Tag, layer and active are stored only when they differ from what HierarchyReader falls back
    // to for a missing key.
    if (!object.CompareTag("Untagged")) out["tag"] = object.tag();
    if (object.layer() != 0) out["layer"] = object.layer();
    if (!object.activeSelf()) out["active"] = false;
    out["transform"] = WriteTransform(*object.transform());
    // The key is written even if WriteRect returns an empty object, because its mere presence
    // makes HierarchyReader create a UI object.
    if (const auto* rect = dynamic_cast<const RectTransform*>(object.transform())) out["rect"] = WriteRect(*rect, context);
    nlohmann::json components = nlohmann::json::array();
    for (const Component* component : object.components()) {
        // A component of an unregistered class has no type name to store, so it is left out
        // instead of becoming an empty entry.
        if (component == object.transform() || TypeRegistry::Find(typeid(*component)) == nullptr) continue;
        components.push_back(WriteComponent(*component, context));
    }
    if (!components.empty()) out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : object.transform()->children()) children.push_back(WriteObject(*child->sceneObject(), context));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

} // namespace

std::string ContentWriter::WriteAsset(DataAsset& asset) {
    NotifyBeforeSerialize(&asset);
    ContentWriteContext context;
    nlohmann::json out = nlohmann::json::object();
    const TypeInfo* type = TypeRegistry::Find(typeid(asset));
    // By now the asset's callback has already run, even though nothing of it is written.
    if (type == nullptr) return "{}";
    out["type"] = type->name;
    out["name"] = asset.name();
    nlohmann::json fields = nlohmann::json::object();
    WriteFields(*type, dynamic_cast<const void*>(&asset), fields, context);
    out["fields"] = std::move(fields);
    return out.dump(2);
}

std::string ContentWriter::WriteTemplate(SceneObject& root) {
    ContentWriteContext context;
    Prepare(root, context);
    nlohmann::json out = {{"root", WriteObject(root, context)}};
    return out.dump(2);
}

std::string ContentWriter::WriteScene(const Scene& scene) {
    ContentWriteContext context;
    // All roots are numbered before one is written, so objects under one root can refer to those
    // under another.
    for (SceneObject* root : scene.GetRootGameObjects()) Prepare(*root, context);
    nlohmann::json objects = nlohmann::json::array();
    for (const SceneObject* root : scene.GetRootGameObjects()) objects.push_back(WriteObject(*root, context));
    nlohmann::json out = {{"objects", std::move(objects)}};
    return out.dump(2);
}

} // namespace engine
