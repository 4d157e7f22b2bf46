/*
 * Keeps the last known transform of a component variable as an engine reference. Storing a null
 * component leaves it alone, while SetComponentTransform replaces it even with null.
 */
#include "framework/variables/core/object_variables.h"

namespace kestrun {

ComponentTransformCache::~ComponentTransformCache() = default;

engine::Transform* ComponentTransformCache::ComponentTransform() const { return componentTransform_.get(); }

void ComponentTransformCache::SetComponentTransform(engine::Transform* transform) { componentTransform_ = transform; }

void ComponentTransformCache::RememberTransformOf(engine::Component* component) {
    if (component != nullptr) componentTransform_ = component->transform();
}

} // namespace kestrun
