#pragma once
// Turns each UI-button click signal into the design event of the click
// variable's value and the current level, when the device reports internet
// reachability: "UIClickEvent:Button_Settings:Level_007" at level index 6.
//
//   {"type": "HandleUIButtonEvents", "fields": {
//     "uiButtonClickEventData": {"Key": "analytics/keys/UIButtonClick", "Options": "Global",
//                                "BlackboardKey": "analytics/boards/Analytics"},
//     "EventSignal": "analytics/events/UIButtonClicked",
//     "LevelIndexVariable": {"Key": "flow/keys/CurrentLevelIndex", "Options": "Global",
//                            "BlackboardKey": "flow/boards/Progression"}}}

#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/analytics/ui/ui_button_click_event.h"

namespace game {

class HandleUIButtonEvents : public kestrun::ZidazizApplicationBehaviour {
public:
    kestrun::VarField<UIButtonClickEventCVK, UIButtonClickEvent> uiButtonClickEventData{
        kestrun::VariableFieldOptions::Global};
    engine::Ref<kestrun::EventSignalContainer<>> EventSignal;
    kestrun::VarField<kestrun::intCVK> LevelIndexVariable{kestrun::VariableFieldOptions::Global};

    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<HandleUIButtonEvents>& t);

protected:
    void OnValidDestroy() override;

private:
    void OnClicked();
    void StopListening();

    engine::Ref<kestrun::EventSignalContainer<>> listened_;
};

} // namespace game
