/*
 * Ties an animator to a toggle for the component's lifetime: Start subscribes to the toggle's
 * change event, and OnDestroy removes the same listener. Both references have to be in place
 * before Start, because nothing subscribes later.
 */
#include "framework/ui_panels/toggle_visual.h"

namespace kestrun {

void ToggleVisual::Configure(engine::Animator* animator, engine::Toggle* toggle) {
    // Stores the references only. The toggle must stay the same after Start, since OnDestroy
    // removes the listener from the toggle held at that moment.
    _toggleAnimator = animator;
    _toggle = toggle;
}

void ToggleVisual::Start() {
    engine::Toggle* toggle = _toggle.get();
    if (toggle == nullptr) return;
    // Subscribes even when there is no animator; OnValueChanged looks the animator up on each
    // change, so one assigned later still receives triggers.
    toggle->onValueChanged.AddListener(this, &ToggleVisual::OnValueChanged);
    if (engine::Animator* animator = _toggleAnimator.get())
        animator->Play(toggle->isOn() ? _activeStateName : _inactiveStateName, 0);
}

void ToggleVisual::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (engine::Toggle* toggle = _toggle.get()) toggle->onValueChanged.RemoveListener(this, &ToggleVisual::OnValueChanged);
}

void ToggleVisual::OnValueChanged(bool on) {
    (void)on;
    engine::Toggle* toggle = _toggle.get();
    engine::Animator* animator = _toggleAnimator.get();
    if (toggle == nullptr || animator == nullptr) return;
    animator->SetTrigger(toggle->isOn() ? _activeTriggerName : _inactiveTriggerName);
}

void ToggleVisual::Describe(engine::TypeBuilder<ToggleVisual>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ToggleVisual::_toggleAnimator>("_toggleAnimator", FieldAccess::Private)
        .Field<&ToggleVisual::_toggle>("_toggle", FieldAccess::Private)
        .Field<&ToggleVisual::_activeStateName>("_activeStateName", FieldAccess::Private)
        .Field<&ToggleVisual::_inactiveStateName>("_inactiveStateName", FieldAccess::Private)
        .Field<&ToggleVisual::_activeTriggerName>("_activeTriggerName", FieldAccess::Private)
        .Field<&ToggleVisual::_inactiveTriggerName>("_inactiveTriggerName", FieldAccess::Private);
}

} // namespace kestrun
