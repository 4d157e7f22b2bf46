#pragma once
// Moves the joystick's two images: the base to the anchor, the knob to the
// stick, each tracking frame.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/input/mobile_joystick.h"

namespace kestrun {

class MobileJoystickDisplayer final : public engine::Component {
public:
    engine::Ref<MobileJoystick> displayedJoystick;
    engine::Ref<engine::Transform> anchorTransform;
    engine::Ref<engine::Transform> stickTransform;

    void Show(JoystickData data) {
        if (anchorTransform) anchorTransform->SetPosition({data.anchorLocation.x, data.anchorLocation.y, 0.0f});
        if (stickTransform) stickTransform->SetPosition({data.stickLocation.x, data.stickLocation.y, 0.0f});
    }

    static void Describe(engine::TypeBuilder<MobileJoystickDisplayer>& t) {
        t.Base<engine::Component>()
            .Field<&MobileJoystickDisplayer::displayedJoystick>("displayedJoystick")
            .Field<&MobileJoystickDisplayer::anchorTransform>("anchorTransform")
            .Field<&MobileJoystickDisplayer::stickTransform>("stickTransform");
    }

protected:
    void Start() override {
        if (displayedJoystick) displayedJoystick->WhilePointerTracked.AddListener(this, &MobileJoystickDisplayer::Show);
    }
    void OnDestroy(bool) override {
        if (displayedJoystick) displayedJoystick->WhilePointerTracked.RemoveListener(this, &MobileJoystickDisplayer::Show);
    }
};

} // namespace kestrun
