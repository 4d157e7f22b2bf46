/*
 * Maps pointer state to rope calls, at most one per frame. OnExecute resolves the controller once
 * and keeps it; without one, OnUpdate does nothing. Two flags carry state between frames: down_
 * ties a release to its press, and drawStarted_ limits the event to the first rope begun.
 */
#include "game/rope/drawing/generate_ropes.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input.h"
#include "game/rope/drawing/rope_controller.h"

namespace game {

RopeController* GenerateRopes::ropeController() const { return ropeController_.get(); }

void GenerateRopes::OnExecute() {
    if (ropeController_.get() == nullptr) {
        engine::SceneObject* holder = RopeControllerSceneobject.Value().get();
        if (holder == nullptr)
            if (engine::Transform* own = transform()) holder = own->sceneObject();
        ropeController_ = holder == nullptr ? nullptr : holder->GetComponent<RopeController>();
        if (ropeController_.get() == nullptr)
            engine::Debug::LogError("GenerateRopes found no RopeController to draw with");
    }
    // A flag still true from before would make OnUpdate swallow presses.
    if (auto* hovering = HoveringButtonData.get()) hovering->SetData(false);
}

void GenerateRopes::OnUpdate() {
    RopeController* controller = ropeController_.get();
    if (controller == nullptr) return;
    const velmor::BoolData* hovering = HoveringButtonData.get();
    // Hovering is tested first and forgets the press, so letting go over a button, or later
    // without a new press, attaches nothing.
    if (hovering != nullptr && hovering->Data()) {
        down_ = false;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        down_ = true;
        // StartRope stands first because it has to run on every press: with the operands swapped,
        // no rope would start once drawStarted_ is true.
        if (controller->StartRope() && !drawStarted_) {
            drawStarted_ = true;
            if (auto* event = DrawStartedEvent.get()) event->Raise();
        }
    } else if (engine::Input::GetMouseButton(0)) {
        controller->UpdateRope();
    } else if (engine::Input::GetMouseButtonUp(0) && down_) {
        down_ = false;
        controller->AttachRope();
    }
}

void GenerateRopes::Describe(engine::TypeBuilder<GenerateRopes>& t) {
    t.Base<engine::ActionTask>()
        .Field<&GenerateRopes::RopeControllerSceneobject>("RopeControllerSceneobject")
        .Field<&GenerateRopes::HoveringButtonData>("HoveringButtonData")
        .Field<&GenerateRopes::DrawStartedEvent>("DrawStartedEvent");
}

} // namespace game
