/*
 * Keeps the undo button visible while the rope controller has a rope to undo, and passes presses
 * on to that controller. OnExecute finds the controller and the button object and listens to both;
 * a new connection shows the button, and a press removes the last rope and asks the controller
 * again. Unlisten drops both registrations, and runs before new ones are made, on stop and on
 * destruction.
 */
#include "game/rope/aids/control_undo_button.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/ui/button.h"
#include "game/rope/aids/global_variables.h"
#include "game/rope/drawing/rope_controller.h"

namespace game {

namespace {
using PinAction = kestrun::Action<RopePin*, RopePin*, engine::Rope*>;
}

RopeController* ControlUndoButton::ropeController() const { return ropeController_.get(); }

ControlUndoButton::~ControlUndoButton() { Unlisten(); }

void ControlUndoButton::OnExecute() {
    // A handle that still reads non-null is reused; the lookup runs again once the object behind
    // it is gone.
    if (!ropeController_)
        if (engine::SceneObject* rig = RopeControllerSceneobject.Value().get())
            ropeController_ = rig->GetComponent<RopeController>();
    if (!undoButton_)
        if (auto variable = FindGlobalVariable<engine::Ref<engine::SceneObject>>(GameplayPanelBBKey.get(), UndoButtonCVK.get()))
            undoButton_ = variable->Value();
    RopeController* controller = ropeController_.get();
    if (controller == nullptr) engine::Debug::LogError("ControlUndoButton: no RopeController on the rope controller's object.");
    if (!undoButton_) engine::Debug::LogError("ControlUndoButton: the undo button cannot be read from the gameplay panel.");
    Unlisten();
    if (controller != nullptr)
        if (auto* event = controller->OnPinConnected()) {
            *event += PinAction(this, &ControlUndoButton::OnRopeConnected);
            listenedController_ = controller;
        }
    if (engine::SceneObject* object = undoButton_.get())
        if (auto* button = object->GetComponent<engine::Button>()) {
            button->onClick.AddListener(this, &ControlUndoButton::OnUndoButton);
            listenedButton_ = button;
        }
    // Nothing to undo yet on a fresh attempt.
    ShowButton(controller != nullptr && controller->UndoAvailable());
}

void ControlUndoButton::OnStop() { Unlisten(); }

void ControlUndoButton::OnRopeConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope) {
    (void)startPin;
    (void)endPin;
    (void)rope;
    ShowButton(true);
}

// UndoAvailable is asked after the removal: with two ropes to undo, the first press leaves the
// button shown and the second hides it.
void ControlUndoButton::OnUndoButton() {
    RopeController* controller = ropeController_.get();
    if (controller == nullptr) return;
    controller->DestroyLastConnected();
    ShowButton(controller->UndoAvailable());
}

// undoButtonActive_ records the wanted state even when there is no button object to switch.
void ControlUndoButton::ShowButton(bool shown) {
    undoButtonActive_ = shown;
    if (engine::SceneObject* object = undoButton_.get()) object->SetActive(shown);
}

// Works on the listened handles, because OnExecute may have looked up a new controller or button
// just before calling it. Both are cleared, so a second call does nothing.
void ControlUndoButton::Unlisten() {
    if (auto* button = listenedButton_.get()) button->onClick.RemoveListener(this, &ControlUndoButton::OnUndoButton);
    if (RopeController* controller = listenedController_.get())
        if (auto* event = controller->OnPinConnected()) *event -= PinAction(this, &ControlUndoButton::OnRopeConnected);
    listenedButton_ = nullptr;
    listenedController_ = nullptr;
}

void ControlUndoButton::Describe(engine::TypeBuilder<ControlUndoButton>& t) {
    t.Base<engine::ActionTask>()
        .Field<&ControlUndoButton::RopeControllerSceneobject>("RopeControllerSceneobject")
        .Field<&ControlUndoButton::GameplayPanelBBKey>("GameplayPanelBBKey")
        .Field<&ControlUndoButton::UndoButtonCVK>("UndoButtonCVK");
}

} // namespace game
