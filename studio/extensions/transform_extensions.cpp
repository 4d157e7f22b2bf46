/*
 * Searches a transform tree by name and changes parent or scale while keeping the world position.
 */
#include "studio/extensions/transform_extensions.h"

namespace velmor {

engine::Transform* TransformExtensions::FindDeepChild(const engine::Transform& parent, std::string_view name) {
    if (engine::Transform* direct = parent.Find(name)) return direct;
    // Depth first below this level: a deep hit under the first child wins over a shallower one
    // under the second.
    for (int i = 0; i < parent.childCount(); ++i)
        if (engine::Transform* found = FindDeepChild(*parent.GetChild(i), name)) return found;
    return nullptr;
}

engine::Transform& TransformExtensions::AddParent(engine::Transform& transform, engine::Transform* parent) {
    transform.SetParent(parent, true);
    return transform;
}

void TransformExtensions::SetGlobalScale(engine::Transform& transform, engine::Vector3 scale) {
    engine::Transform* parent = transform.parent();
    const engine::Vector3 position = transform.position();
    // With no parent the local scale is the world scale; attaching again with the world placement
    // kept then refits it to the parent.
    transform.SetParent(nullptr, true);
    transform.SetLocalScale(scale);
    transform.SetParent(parent, true);
    transform.SetPosition(position);
}

} // namespace velmor
