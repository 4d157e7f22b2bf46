#pragma once
// Helpers over transforms: children and descendants, searches by name and
// tag, and placement shortcuts.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace kestrun {

struct KTransformExtension final {
    KTransformExtension() = delete;

    static std::vector<engine::Transform*> GetFirstChildren(const engine::Transform& transform) {
        return transform.children();
    }
    // The child count is read again on every step.
    static void DoForeachChild(const engine::Transform& transform,
                               const std::function<void(engine::Transform*)>& action);
    // For each direct child, the engine's children search from that child
    // (active objects only); the transform's own object is not searched.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenIgnoreSelf(const engine::Transform& transform) {
        std::vector<T*> found;
        for (engine::Transform* child : transform.children()) child->sceneObject()->GetComponentsInChildren(found);
        return found;
    }
    // For each direct child, its own T components only.
    template <class T>
    static std::vector<T*> GetComponentsInFirstChildren(const engine::Transform& transform) {
        std::vector<T*> found;
        for (engine::Transform* child : transform.children()) child->sceneObject()->GetComponents(found);
        return found;
    }
    // Every descendant with the tag (all of them for an empty tag), in post
    // order: a child's own matches come before the child.
    static std::vector<engine::Transform*> GetAllChildrenWithTag(const engine::Transform& transform,
                                                                 std::string_view requiredTag);
    static void InsertChildrenRecursive(const engine::Transform& transform,
                                        std::vector<engine::Transform*>& childrenList, std::string_view requiredTag);
    // The transform itself first, then its descendants depth first.
    static engine::Transform* FindNamedTransformInChildren(engine::Transform& trans, std::string_view name);
    // The same for the first name containing the text (case-sensitive).
    static engine::Transform* FindTransformContainsStringInChildren(engine::Transform& trans,
                                                                    std::string_view containedString);

    static void SetAllScale(engine::Transform& transform, float value) {
        transform.SetLocalScale({value, value, value});
    }
    static void SetAllPosition(engine::Transform& transform, float value) {
        transform.SetPosition({value, value, value});
    }
    static void SetAllLocalPosition(engine::Transform& transform, float value) {
        transform.SetLocalPosition({value, value, value});
    }
    static void SetAllRotation(engine::Transform& transform, float value) {
        transform.SetEulerAngles({value, value, value});
    }
    static void SetAllLocalRotation(engine::Transform& transform, float value) {
        transform.SetLocalEulerAngles({value, value, value});
    }
    // Scale is left alone.
    static void ResetLocalPosRot(engine::Transform& transform) {
        transform.SetLocalPosition(engine::Vector3::Zero());
        transform.SetLocalRotation(engine::Quaternion::Identity());
    }
    // Position first, then rotation.
    static void TeleportWorld(engine::Transform& tr, const engine::Transform& other) {
        TeleportWorld(tr, other.position(), other.rotation());
    }
    static void TeleportWorld(engine::Transform& tr, engine::Vector3 position, engine::Quaternion rotation) {
        tr.SetPosition(position);
        tr.SetRotation(rotation);
    }
    static void MoveDelta(engine::Transform& transform, engine::Vector3 deltaPosition) {
        transform.SetPosition(transform.position() + deltaPosition);
    }
    static void SetPositionX(engine::Transform& transform, float value) { SetPositionWith(transform, value, {}, {}); }
    static void SetPositionY(engine::Transform& transform, float value) { SetPositionWith(transform, {}, value, {}); }
    static void SetPositionZ(engine::Transform& transform, float value) { SetPositionWith(transform, {}, {}, value); }
    // Absent axes are kept.
    static void SetPositionWith(engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                std::optional<float> z) {
        engine::Vector3 p = transform.position();
        transform.SetPosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
    }
    // The 2D form puts z on 0.
    static void SetPositionWith(engine::Transform& transform, std::optional<float> x, std::optional<float> y) {
        engine::Vector3 p = transform.position();
        transform.SetPosition({x.value_or(p.x), y.value_or(p.y), 0.0f});
    }
    static void Flatten(engine::Transform& transform) { SetPositionY(transform, 0.0f); }
};

} // namespace kestrun
