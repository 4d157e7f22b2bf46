#pragma once
// Base of the UI elements the player operates (buttons, toggles, sliders):
// its own interactable flag, and the canvas groups above it, which can make
// a whole panel non-interactable.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    // Interactable, active and enabled, and no enabled canvas group from its
    // object up (to a group that ignores its parents) turns interaction off.
    bool IsInteractable() const;

    static void Describe(TypeBuilder<Selectable>& t) {
        t.Base<Component>().Field<&Selectable::interactable>("interactable");
    }
};

} // namespace engine
