#pragma once
// The screen area where the joystick works: the pointer entering the UI
// element enables the joystick component, leaving it disables it (a
// disabled joystick does not run and keeps its last outputs).

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/foundation/input/mobile_joystick.h"

namespace kestrun {

class MobileJoystickArea final : public engine::Component,
                                 public engine::IPointerEnterHandler,
                                 public engine::IPointerExitHandler {
public:
    void SetJoystick(MobileJoystick* joystick) { mobileJoystick_ = joystick; }

    void OnPointerEnter(const engine::PointerEventData&) override {
        if (mobileJoystick_) mobileJoystick_->SetEnabled(true);
    }
    void OnPointerExit(const engine::PointerEventData&) override {
        if (mobileJoystick_) mobileJoystick_->SetEnabled(false);
    }

    static void Describe(engine::TypeBuilder<MobileJoystickArea>& t) {
        t.Base<engine::Component>().Field<&MobileJoystickArea::mobileJoystick_>("_mobileJoystick",
                                                                              engine::FieldAccess::Private);
    }

private:
    engine::Ref<MobileJoystick> mobileJoystick_;
};

} // namespace kestrun
