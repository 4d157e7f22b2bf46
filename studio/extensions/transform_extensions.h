#pragma once
// Transform traversal and placement helpers.

#include <string_view>
#include <type_traits>

#include "engine/core/scene/transform.h"
#include "engine/math/vector3.h"

namespace velmor {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // The direct child by name, else the first hit below each child in order.
    static engine::Transform* FindDeepChild(const engine::Transform& parent, std::string_view name);

    // Pre-order: the node, then each child.
    template <class F>
    static void TraverseAndExecute(engine::Transform& transform, F&& action) {
        action(transform);
        for (int i = 0; i < transform.childCount(); ++i) TraverseAndExecute(*transform.GetChild(i), action);
    }
    // Visits every node (never stops early); true when the predicate held everywhere.
    template <class P>
    static bool TraverseExecuteAndCheck(engine::Transform& transform, P&& predicate) {
        bool all = predicate(transform);
        for (int i = 0; i < transform.childCount(); ++i)
            all = TraverseExecuteAndCheck(*transform.GetChild(i), predicate) && all;
        return all;
    }
    // action(child, extras...) or action(child, index, extras...) on each direct child.
    template <class F, class... P>
    static void ForEachChild(engine::Transform& transform, F&& action, const P&... extras) {
        for (int i = 0; i < transform.childCount(); ++i) {
            engine::Transform& child = *transform.GetChild(i);
            if constexpr (std::is_invocable_v<F&, engine::Transform&, const P&...>) {
                action(child, extras...);
            } else {
                action(child, i, extras...);
            }
        }
    }

    // Re-parents keeping the world placement.
    static engine::Transform& AddParent(engine::Transform& transform, engine::Transform* parent);
    // Sets the scale as if the transform had no parent, keeping its place.
    static void SetGlobalScale(engine::Transform& transform, engine::Vector3 scale);
};

} // namespace velmor
