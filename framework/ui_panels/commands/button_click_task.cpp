/*
 * Waits for one click: OnExecute picks a button and attaches OnClick, which sends the event and
 * ends the action. The member button_ is both the button listened to and the memory of the last
 * one used, so StopListening detaches through it without clearing it.
 */
#include "framework/ui_panels/commands/button_click_task.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph_owner.h"

namespace kestrun {

ButtonClick::~ButtonClick() { StopListening(); }

// First match wins; a global road that finds nothing falls back to the
// button used last time.
engine::Button* ButtonClick::ChooseButton() const {
    if (engine::Button* given = Button.Value().get()) return given;
    // A ButtonCVK key takes precedence over the scene object key even when its variable is missing
    // or empty; the choice then goes straight to button_.
    if (const auto* key = ButtonCVK.get()) {
        auto variable = key->GetGlobal(BlackboardKey.get());
        if (variable != nullptr && variable->Value().get() != nullptr) return variable->Value().get();
    } else if (const auto* key = ButtonSceneobjectCVK.get()) {
        auto variable = key->GetGlobal(BlackboardKey.get());
        const engine::SceneObject* object = variable == nullptr ? nullptr : variable->Value().get();
        if (engine::Button* held = object == nullptr ? nullptr : object->GetComponent<engine::Button>()) return held;
    }
    return button_.get();
}

void ButtonClick::OnExecute() {
    const engine::Button* given = Button.Value().get();
    // Logs the parameter alone, so the text after the colon is empty when the button comes from a
    // variable or from the last run.
    engine::Debug::Log("Button value : " + (given == nullptr ? std::string() : given->ToString()));
    // Has to come before button_ is replaced, because removal goes through the old button;
    // otherwise its listener would stay attached.
    StopListening();
    button_ = ChooseButton();
    // With no button found nothing is attached, and no click can end the action.
    if (engine::Button* chosen = button_.get()) chosen->onClick.AddListener(this, &ButtonClick::OnClick);
}

void ButtonClick::OnClick() {
    const std::string event = OnClickEvent.Value();
    if (!event.empty())
        if (engine::GraphOwner* graphOwner = owner()) graphOwner->SendEvent(event);
    EndAction(true);
    StopListening();
}

void ButtonClick::OnStop() {
    StopListening();
    engine::ActionTask::OnStop();
}

// The button outlives the task: its listener is bound to no engine object.
void ButtonClick::StopListening() {
    if (engine::Button* chosen = button_.get()) chosen->onClick.RemoveListener(this, &ButtonClick::OnClick);
}

void ButtonClick::Describe(engine::TypeBuilder<ButtonClick>& t) {
    t.Base<engine::ActionTask>()
        .Field<&ButtonClick::Button>("Button")
        .Field<&ButtonClick::OnClickEvent>("OnClickEvent")
        .Field<&ButtonClick::BlackboardKey>("BlackboardKey")
        .Field<&ButtonClick::ButtonSceneobjectCVK>("ButtonSceneobjectCVK")
        .Field<&ButtonClick::ButtonCVK>("ButtonCVK");
}

} // namespace kestrun
