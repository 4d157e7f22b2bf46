/*
 * Keeps an animator in step with a toggle. Start attaches the listener and plays the starting
 * state by name, while later changes set a trigger instead. The toggle has to be in place before
 * Start, through Configure or the described fields, because nothing attaches the listener later.
 */
#include "framework/ui_panels/commands/toggle_visual.h"

namespace kestrun {

void ToggleVisual::Configure(engine::Animator* animator, engine::Toggle* toggle) {
    toggleAnimator_ = animator;
    toggle_ = toggle;
}

void ToggleVisual::Start() {
    engine::Toggle* toggle = toggle_.get();
    if (toggle == nullptr) return;
    // Attached even when there is no animator yet; one supplied later is driven from the next
    // change on.
    toggle->onValueChanged.AddListener(this, &ToggleVisual::OnValueChanged);
    if (engine::Animator* animator = toggleAnimator_.get())
        animator->Play(toggle->isOn() ? activeStateName_ : inactiveStateName_, 0);
}

void ToggleVisual::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (engine::Toggle* toggle = toggle_.get()) toggle->onValueChanged.RemoveListener(this, &ToggleVisual::OnValueChanged);
}

void ToggleVisual::OnValueChanged(bool on) {
    (void)on;
    engine::Toggle* toggle = toggle_.get();
    engine::Animator* animator = toggleAnimator_.get();
    if (toggle == nullptr || animator == nullptr) return;
    animator->SetTrigger(toggle->isOn() ? activeTriggerName_ : inactiveTriggerName_);
}

void ToggleVisual::Describe(engine::TypeBuilder<ToggleVisual>& t) {
    using engine::FieldAccess;
    // The state and trigger names are described as well, so content can replace the defaults; they
    // have to match the names used in the animator.
    t.Base<engine::Component>()
        .Field<&ToggleVisual::toggleAnimator_>("_toggleAnimator", FieldAccess::Private)
        .Field<&ToggleVisual::toggle_>("_toggle", FieldAccess::Private)
        .Field<&ToggleVisual::activeStateName_>("_activeStateName", FieldAccess::Private)
        .Field<&ToggleVisual::inactiveStateName_>("_inactiveStateName", FieldAccess::Private)
        .Field<&ToggleVisual::activeTriggerName_>("_activeTriggerName", FieldAccess::Private)
        .Field<&ToggleVisual::inactiveTriggerName_>("_inactiveTriggerName", FieldAccess::Private);
}

} // namespace kestrun
