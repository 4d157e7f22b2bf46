/*
 * Finds the store by cross-casting each of an object's components; the first one that also
 * implements the interface wins.
 */
#include "game/rope/look/store_item_templates.h"

#include "engine/core/objects/component.h"

namespace game {

IStoreItemTemplates* IStoreItemTemplates::On(const engine::SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (engine::Component* component : object->components())
        if (auto* store = dynamic_cast<IStoreItemTemplates*>(component)) return store;
    return nullptr;
}

} // namespace game
