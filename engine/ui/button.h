#pragma once
// A UI element that runs its click event when pressed: through the event
// system (a left click on it) or directly with Click (a test, the autoplay).

#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    InspectorEvent<> onClick;

    // Runs onClick, and answers true, only for an interactable button that
    // is active and enabled, as a click on a disabled button is not one.
    bool Click();

    void OnPointerClick(const PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Button>& t) { t.Base<Selectable>().Field<&Button::onClick>("onClick"); }
};

} // namespace engine
