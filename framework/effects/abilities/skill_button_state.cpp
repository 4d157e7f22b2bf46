/*
 * Merges two inputs, pointer events and a key polled on update, into one pressed flag. Both end in
 * CheckoutDown and CheckoutUp, which drop repeats and hold back colour and events while the state
 * is not running. OnActorEnter makes up for a press that is still held by then.
 */
#include "framework/effects/abilities/skill_button_state.h"

#include "engine/core/loop/application.h"
#include "engine/input/input.h"

namespace kestrun {

bool SkillButtonState::HasKeyboardStep() {
    using engine::RuntimePlatform;
    const RuntimePlatform platform = engine::Application::platform();
    return engine::Application::isEditor() || platform == RuntimePlatform::Editor ||
           platform == RuntimePlatform::WindowsPlayer || platform == RuntimePlatform::LinuxPlayer;
}

void SkillButtonState::Paint(const engine::Color& color) {
    if (engine::Image* image = image_.get()) image->color = color;
}

void SkillButtonState::OnActorEnter() {
    Paint(unpressedColor_);
    if (isBeingPressed_) {
        Paint(pressedColor_);
        onStartPress.Invoke(this);
    }
    if (HasKeyboardStep()) keyboardStep_.Subscribe(UpdateBehaviour(), {this, &SkillButtonState::KeyboardStep});
}

void SkillButtonState::OnActorExit() { keyboardStep_.Release(); }

void SkillButtonState::KeyboardStep() {
    if (keyboardKey_ == engine::KeyCode::None) return;
    // Down is tested before up, so a tap that begins and ends within one frame still reports a
    // start and then a stop.
    if (engine::Input::GetKeyDown(keyboardKey_)) CheckoutDown();
    if (engine::Input::GetKeyUp(keyboardKey_)) CheckoutUp();
}

void SkillButtonState::OnPointerDown(const engine::PointerEventData&) {
    // Without an image, or with one that is no raycast target, pointer events are ignored; the
    // keyboard key does not depend on this.
    if (engine::Image* image = image_.get(); image != nullptr && image->raycastTarget) CheckoutDown();
}

void SkillButtonState::OnPointerUp(const engine::PointerEventData&) {
    if (engine::Image* image = image_.get(); image != nullptr && image->raycastTarget) CheckoutUp();
}

void SkillButtonState::CheckoutDown() {
    // The flag does not count its sources: with pointer and key both down, the second press is
    // dropped and the first release of either ends the press.
    if (isBeingPressed_) return;
    isBeingPressed_ = true;
    if (!IsRunning()) return;
    Paint(pressedColor_);
    onStartPress.Invoke(this);
}

void SkillButtonState::CheckoutUp() {
    if (!isBeingPressed_) return;
    isBeingPressed_ = false;
    if (!IsRunning()) return;
    Paint(unpressedColor_);
    onStopPress.Invoke(this);
}

void SkillButtonState::Describe(engine::TypeBuilder<SkillButtonState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&SkillButtonState::image_>("_image", FieldAccess::Private)
        .Field<&SkillButtonState::pressedColor_>("_pressedColor", FieldAccess::Private)
        .Field<&SkillButtonState::unpressedColor_>("_unpressedColor", FieldAccess::Private)
        .Field<&SkillButtonState::keyboardKey_>("_keyboardKey", FieldAccess::Private);
}

} // namespace kestrun
