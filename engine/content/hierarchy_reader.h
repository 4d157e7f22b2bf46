#pragma once
// Builds scene objects from their content form (scenes and templates):
//
//   {"id": 1, "name": "Car", "tag": "Player", "layer": 8, "active": true,
//    "transform": {"position": {"x": 0, "y": 1, "z": 0},
//                  "rotation": {"x": 0, "y": 90, "z": 0},   // Euler degrees
//                  "scale": {"x": 1, "y": 1, "z": 1}},
//    "rect": {"sizeDelta": {"x": 200, "y": 50}},           // optional: a UI object
//    "components": [{"id": 2, "type": "Spinner", "enabled": true, "fields": {"speed": 90}}],
//    "children": [ ...objects... ]}
//
// Objects are made first, fields read once every object and component of
// the file exists (so references may point forward), then after-load
// callbacks run. Placement in a loaded scene wakes the objects afterwards.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class ContentReadContext;
class Scene;
class SceneObject;
class Transform;
struct TypeInfo;

class HierarchyReader {
public:
    explicit HierarchyReader(ContentReadContext& context) : context_(context) {}

    // An object and its children, as a root of scene, a child of parent, or
    // (both null) in no scene. Null when value is not an object.
    SceneObject* ReadObject(const nlohmann::json& value, Scene* scene, Transform* parent);

    // Reads every component's fields, then runs the after-load callbacks.
    void Finish();

private:
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        const nlohmann::json* fields;
        std::vector<std::string> path;
    };

    void ReadTransform(const nlohmann::json& value, Transform& transform);
    void ReadRect(const nlohmann::json& value, Transform& transform);
    void ReadComponents(const nlohmann::json& list, SceneObject& object);
    void ReadComponent(const nlohmann::json& value, SceneObject& object);
    void ReadChildren(const nlohmann::json& list, SceneObject& object);

    ContentReadContext& context_;
    std::vector<PendingFields> pending_;
};

} // namespace engine
