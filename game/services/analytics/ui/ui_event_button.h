#pragma once
// A button that reports its clicks to the UI-button analytics: each click,
// at most one per cooldown (scaled game time, strictly more than
// eventCooldown seconds since the last report), writes {buttonName} into the
// shared click variable and raises the click signal, which
// HandleUIButtonEvents turns into "UIClickEvent:<name>:Level_007".
//
//   {"type": "UIEventButton", "fields": {"buttonName": "Button_Retry", "eventCooldown": 0.5,
//     "eventVariable": {"Key": "analytics/keys/UIButtonClick", "Options": "Global",
//                       "BlackboardKey": "analytics/boards/Analytics"},
//     "uiButtonEventSignal": "analytics/events/UIButtonClicked"}}
//
// It binds to the engine button on its own object from the application-
// prepare phase on, while enabled; a click variable missing from its global
// blackboard leaves the button unbound ("Variable do not exist globally, if
// you are aware of this, ignore this massage").

#include <string>

#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/services/analytics/ui/ui_button_click_event.h"

namespace engine {
class Button;
}

namespace game {

class UIEventButton : public kestrun::ZidazizApplicationBehaviour {
public:
    std::string buttonName = "Button_";
    float eventCooldown = 0.0f;
    kestrun::VarField<UIButtonClickEventCVK, UIButtonClickEvent> eventVariable;
    engine::Ref<kestrun::EventSignalContainer<>> uiButtonEventSignal;

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    bool IsAssigned() const { return assigned_; }

    static void Describe(engine::TypeBuilder<UIEventButton>& t);

protected:
    void OnValidDestroy() override;

private:
    bool ClickVariableMissingGlobally() const;
    void Bind();
    void Unbind();

    float lastEventFiredTime_ = 0.0f;
    bool assigned_ = false;
    engine::Ref<engine::Button> assignedButton_;
};

} // namespace game
