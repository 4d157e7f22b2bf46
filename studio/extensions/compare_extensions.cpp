/*
 * Reduces scene objects and components to their transforms and orders those by world y, so one
 * comparison decides all three cases. An entry that is null or fails the Ref test is passed on as
 * a null transform.
 */
#include "studio/extensions/compare_extensions.h"

namespace velmor {

namespace {
const engine::Transform* TransformOf(const engine::SceneObject* object) {
    // The const_cast serves only to build the Ref, whose truth test must pass before transform()
    // is called.
    return engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject*>(object)) ? object->transform() : nullptr;
}
const engine::Transform* TransformOf(const engine::Component* component) {
    return engine::Ref<engine::Component>(const_cast<engine::Component*>(component)) ? component->transform()
                                                                                      : nullptr;
}
} // namespace

int CompareExtensions::CompareTransformsByYPosition(const engine::Transform* a, const engine::Transform* b) {
    // Two empty entries compare equal, which keeps the ordering consistent for a sort.
    if (a == nullptr && b == nullptr) return 0;
    if (a == nullptr) return -1;
    if (b == nullptr) return 1;
    const float ya = a->position().y;
    const float yb = b->position().y;
    // Heights 1 and 3 give -1, so lower objects sort first.
    return ya < yb ? -1 : (ya > yb ? 1 : 0);
}

int CompareExtensions::CompareSceneobjectsByYPosition(const engine::SceneObject* a, const engine::SceneObject* b) {
    return CompareTransformsByYPosition(TransformOf(a), TransformOf(b));
}

int CompareExtensions::CompareComponentsByYPosition(const engine::Component* a, const engine::Component* b) {
    return CompareTransformsByYPosition(TransformOf(a), TransformOf(b));
}

} // namespace velmor
