#pragma once
// An on-screen button of the ability system: a state on a UI image that
// reports when the player starts and stops pressing it and colours the
// image by its pressed state. On desktop builds and in the editor a
// keyboard key presses it as well. Other states find it through a variable
// keyed by a SkillButtonStateCVK and listen to its two events.
//
//   SkillButtonState  _image {ref}, _keyboardKey 32 (space)
//   button->onStartPress.Subscribe({this, &Attack::OnPress});
//
// A press while the state is not entered is remembered and shown (and
// reported) at the next entry; a press and release both outside leave
// nothing.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/input/key_code.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

class SkillButtonState : public MonoStateComponent, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool IsBeingPressed() const { return isBeingPressed_; }
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void Configure(engine::Image* image, engine::KeyCode key) {
        image_ = image;
        keyboardKey_ = key;
    }
    // The platforms whose players have a keyboard: the desktops and the editor.
    static bool HasKeyboardStep();

    static void Describe(engine::TypeBuilder<SkillButtonState>& t);

    MulticastAction<SkillButtonState*> onStartPress;
    MulticastAction<SkillButtonState*> onStopPress;

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void KeyboardStep();
    void CheckoutDown();
    void CheckoutUp();
    void Paint(const engine::Color& color);

    engine::Ref<engine::Image> image_;
    engine::Color pressedColor_{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color unpressedColor_{1.0f, 1.0f, 1.0f, 1.0f};
    engine::KeyCode keyboardKey_ = engine::KeyCode::None;
    bool isBeingPressed_ = false;
    UpdateHook keyboardStep_;
};

KESTRUN_DECLARE_KEY(SkillButtonStateCVK, PLAIN, engine::Ref<SkillButtonState>)

} // namespace kestrun
