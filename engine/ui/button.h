#pragma once
// A UI element that runs its click event when pressed. There is no hit
// testing: the host (a test, the autoplay, later the window's UI layer)
// decides that the pointer clicked it and calls Click.

#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/type_builder.h"

namespace engine {

class Button final : public Component {
public:
    bool interactable = true;
    InspectorEvent<> onClick;

    // Runs onClick, and answers true, only for an interactable button that
    // is active and enabled, as a click on a disabled button is not one.
    bool Click() {
        if (!interactable || !isActiveAndEnabled()) return false;
        onClick.Invoke();
        return true;
    }

    static void Describe(TypeBuilder<Button>& t) {
        t.Base<Component>().Field<&Button::interactable>("interactable").Field<&Button::onClick>("onClick");
    }
};

} // namespace engine
