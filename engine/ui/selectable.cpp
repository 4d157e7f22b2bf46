/*
 * Decides whether a UI element accepts input, by its own state first and then by the canvas groups
 * from its object up to the root.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Transform* at = transform(); at != nullptr; at = at->parent()) {
        bool stop = false;
        for (Component* component : at->sceneObject()->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component);
            if (group == nullptr || !group->enabled()) continue;
            if (!group->interactable) return false;
            // The climb stops only after the object's remaining components are seen, so a second
            // group there can still refuse.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

} // namespace engine
