/*
 * Holds an on/off flag; a left click goes through Click, which needs an interactable toggle, while
 * SetIsOn works regardless.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Set before the event, so listeners reading isOn() get the new state.
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) Click();
}

} // namespace engine
