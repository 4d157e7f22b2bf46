#pragma once
// An on / off UI element: a click flips it, and every change of the flag
// raises onValueChanged with the new value.

#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    InspectorEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the flag changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // Flips an interactable toggle, as a click does; false when it is not.
    bool Click();

    void OnPointerClick(const PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Toggle>& t) {
        t.Base<Selectable>().Field<&Toggle::isOn_>("isOn").Field<&Toggle::onValueChanged>("onValueChanged");
    }

private:
    bool isOn_ = true;
};

} // namespace engine
