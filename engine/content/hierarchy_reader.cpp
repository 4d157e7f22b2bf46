/*
 * Builds live objects from parsed JSON in two phases. ReadObject recurses through an object, its
 * components and its children, creating them at once but only queuing each component's fields in
 * pending_; Finish then reads the queued fields and runs the callbacks. Finish belongs after the
 * last ReadObject, when the local ids that fields may refer to have been noted. Bad input is
 * reported through the shared context, whose path names the place, and reading goes on with what
 * is left.
 */
#include "engine/content/hierarchy_reader.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content/content_json.h"
#include "engine/content/content_read_context.h"
#include "engine/content/object_factory.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"

namespace engine {
namespace {

// A root of scene when one is given, else detached (a child or a template).
SceneObject* MakeObject(const std::string& name, bool rect, Scene* scene) {
    if (scene == nullptr) return SceneObject::MakeDetached(name, rect);
    return rect ? SceneObject::CreateUI(name, scene) : SceneObject::CreateIn(scene, name);
}

// Used to refuse transforms in a component list, since an object already comes with its own. If
// Transform itself is not registered, nothing matches.
bool IsTransformType(const TypeInfo& type) {
    const TypeInfo* transform = TypeRegistry::Of<Transform>();
    return &type == transform || (transform != nullptr && type.IsSubclassOf(*transform));
}

} // namespace

SceneObject* HierarchyReader::ReadObject(const nlohmann::json& value, Scene* scene, Transform* parent) {
    if (!value.is_object()) {
        context_.Error("expected a scene object");
        return nullptr;
    }
    // What a template instance made is named through it: "objects[2](levels/templates/Pin).components[1]".
    std::optional<PathScope> instance;
    // The scope stays in the optional until the function returns, so errors in nested components
    // and children carry the mark too.
    if (const std::string* mark = context_.InstanceMark(value)) instance.emplace(context_, *mark);
    CheckKeys(value, {"id", "name", "tag", "layer", "active", "transform", "rect", "components", "children"}, context_);
    std::string name = "New Game Object";
    ReadKey(value, "name", name, context_);
    const bool rect = value.contains("rect");
    // The name and the kind of object are fixed at creation, so both are worked out first. When a
    // parent is given, scene is ignored: the object starts detached and is attached further down.
    SceneObject* object = MakeObject(name, rect, parent == nullptr ? scene : nullptr);
    context_.NoteMade(value, *object);

    // The new object's own tag is the fallback, so a missing key leaves it unchanged.
    std::string tag = object->tag();
    int layer = 0;
    bool active = true;
    ReadKey(value, "tag", tag, context_);
    ReadKey(value, "layer", layer, context_);
    ReadKey(value, "active", active, context_);
    object->SetTag(tag);
    object->SetLayer(layer);
    object->SetActive(active);

    if (value.contains("id")) {
        PathScope scope(context_, "id");
        if (const std::optional<int> id = IntOf(value["id"])) {
            context_.AddLocal(*id, object);
        } else {
            // A bad id does not undo the object: it stays in the hierarchy, only without a local
            // id.
            context_.Error("expected an integer");
        }
    }
    if (auto it = value.find("transform"); it != value.end()) ReadTransform(*it, *object->transform());
    if (rect) ReadRect(value["rect"], *object->transform());

    if (parent != nullptr) object->transform()->SetParent(parent, false);
    if (const nlohmann::json* list = ArrayAt(value, "components", context_)) ReadComponents(*list, *object);
    if (const nlohmann::json* list = ArrayAt(value, "children", context_)) ReadChildren(*list, *object);
    return object;
}

void HierarchyReader::ReadTransform(const nlohmann::json& value, Transform& transform) {
    PathScope scope(context_, "transform");
    if (!value.is_object()) {
        context_.Error("expected an object with position, rotation and scale");
        return;
    }
    CheckKeys(value, {"position", "rotation", "scale"}, context_);
    Vector3 position = transform.localPosition();
    // A missing rotation means zero, while a missing position or scale keeps what the transform
    // already has.
    Vector3 rotation = Vector3::Zero();
    Vector3 scale = transform.localScale();
    ReadKey(value, "position", position, context_);
    ReadKey(value, "rotation", rotation, context_);
    ReadKey(value, "scale", scale, context_);
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(rotation);
    transform.SetLocalScale(scale);
}

void HierarchyReader::ReadRect(const nlohmann::json& value, Transform& transform) {
    PathScope scope(context_, "rect");
    const TypeInfo* type = TypeRegistry::Of<RectTransform>();
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    if (type == nullptr || rect == nullptr) return;
    ReadFields(*type, rect, value, context_);
}

void HierarchyReader::ReadComponents(const nlohmann::json& list, SceneObject& object) {
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope scope(context_, IndexPart("components", i));
        ReadComponent(list[i], object);
    }
}

void HierarchyReader::ReadComponent(const nlohmann::json& value, SceneObject& object) {
    if (!value.is_object()) {
        context_.Error("expected a component");
        return;
    }
    CheckKeys(value, {"id", "type", "enabled", "fields"}, context_);
    std::string typeName;
    ReadKey(value, "type", typeName, context_);
    const TypeInfo* type = TypeRegistry::FindByName(typeName);
    std::string whyNot;
    if (typeName.empty()) {
        context_.Error("a component needs its \"type\"");
        return;
    }
    if (type == nullptr) {
        PathScope scope(context_, "type");
        context_.Error(TypeRegistry::UnknownTypeMessage(typeName));
        return;
    }
    if (!type->isComponent || IsTransformType(*type)) {
        PathScope scope(context_, "type");
        context_.Error("'" + typeName + "' is not a component type that can be added (a transform is set under \"transform\")");
        return;
    }
    Object* made = CreateObjectOfType(*type, whyNot);
    if (made == nullptr) {
        PathScope scope(context_, "type");
        context_.Error(whyNot);
        return;
    }
    // The isComponent check above is what makes this downcast valid.
    auto* component = static_cast<Component*>(made);
    bool enabled = true;
    ReadKey(value, "enabled", enabled, context_);
    // The flag is set before the component is attached, so attaching already sees the final value.
    component->SetEnabled(enabled);
    object.AddComponentInstance(component);
    context_.NoteMade(value, *component);
    if (value.contains("id")) {
        PathScope scope(context_, "id");
        if (const std::optional<int> id = IntOf(value["id"])) {
            context_.AddLocal(*id, component);
        } else {
            context_.Error("expected an integer");
        }
    }
    // This will point into value, not at a copy, so the parsed JSON must stay alive and unchanged
    // until Finish has run.
    const nlohmann::json* fields = nullptr;
    if (auto it = value.find("fields"); it != value.end()) {
        if (it->is_object()) {
            fields = &*it;
        } else {
            PathScope scope(context_, "fields");
            context_.Error("expected an object of field values");
        }
    }
    // Queued even when fields is null, so that Finish still runs the after-load callback. The
    // copied path lets errors found later name this component.
    pending_.push_back({component, type, fields, context_.path});
}

void HierarchyReader::ReadChildren(const nlohmann::json& list, SceneObject& object) {
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope scope(context_, IndexPart("children", i));
        // The scene is null because the parent decides where a child goes. An entry that is not an
        // object is reported and its siblings are still read.
        ReadObject(list[i], nullptr, object.transform());
    }
}

// Runs in two full passes, so a callback can rely on the fields of the other queued components
// having been read as well.
void HierarchyReader::Finish() {
    std::vector<Ref<Component>> loaded;
    for (const PendingFields& pending : pending_) {
        if (pending.fields == nullptr) continue;
        // The context's path is swapped for the one stored with the component while its fields are
        // read, then put back for the caller.
        std::vector<std::string> saved = std::move(context_.path);
        context_.path = pending.path;
        ReadFields(*pending.type, dynamic_cast<void*>(pending.component), *pending.fields, context_);
        context_.path = std::move(saved);
    }
    // The callbacks work from this separate list, with pending_ already emptied. A component whose
    // Ref comes back null by its turn, say because an earlier callback destroyed it, is skipped.
    for (const PendingFields& pending : pending_) loaded.emplace_back(pending.component);
    pending_.clear();
    for (const Ref<Component>& component : loaded)
        if (Component* alive = component.get()) NotifyAfterDeserialize(alive);
}

} // namespace engine
