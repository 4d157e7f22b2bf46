/*
 * Finds the store helper by casting each component in turn; the first match wins, and a null
 * object or no match gives null.
 */
#include "game/rope/hazards/store_look.h"

#include "engine/core/objects/component.h"

namespace game {

IStoreItemsHelper* IStoreItemsHelper::On(const engine::SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (engine::Component* component : object->components())
        if (auto* helper = dynamic_cast<IStoreItemsHelper*>(component)) return helper;
    return nullptr;
}

} // namespace game
