/*
 * Listens to the zone from the simulation start until the component is disabled and turns each new
 * cube into a share of the expected number. OnCubeEntered does all the counting, label and
 * completion work. A later simulation start attaches the listener again but keeps the cubes
 * already counted.
 */
#include "game/rope/special/wrecking_ball_level_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace game {

void WreckingBallLevelController::OnSimulationStarted(engine::Boxed payload) {
    KnotwardenBasicEventsListener::OnSimulationStarted(payload);
    velmor::TriggerController* zone = _triggerController.get();
    if (zone == nullptr) {
        engine::Debug::LogError("WreckingBallLevelController " + name() + ": _triggerController is not set; no cube is counted.",
                                this);
        return;
    }
    // A second start must not count each entry twice.
    zone->RemoveListener(this, &WreckingBallLevelController::OnCubeEntered);
    zone->AssignListener(this, &WreckingBallLevelController::OnCubeEntered);
}

void WreckingBallLevelController::OnLevelSucceed(engine::Boxed payload) {
    KnotwardenBasicEventsListener::OnLevelSucceed(payload);
}

void WreckingBallLevelController::OnLevelFailed(engine::Boxed payload) {
    KnotwardenBasicEventsListener::OnLevelFailed(payload);
}

// Takes the listener off the zone; only OnSimulationStarted puts it back, so enabling the
// component again does not resume counting by itself.
void WreckingBallLevelController::OnDisable() {
    KnotwardenBasicEventsListener::OnDisable();
    if (velmor::TriggerController* zone = _triggerController.get())
        zone->RemoveListener(this, &WreckingBallLevelController::OnCubeEntered);
}

void WreckingBallLevelController::OnCubeEntered(engine::Collider* other) {
    engine::SceneObject* cube = other == nullptr ? nullptr : other->sceneObject();
    if (cube == nullptr) return;
    const engine::Ref<engine::SceneObject> handle(cube);
    // Compares the collider's scene object, not the collider, so a cube made of several colliders
    // matches its first entry.
    if (std::find(triggered_.begin(), triggered_.end(), handle) != triggered_.end()) return;
    triggered_.push_back(handle);
    ++_triggerCount;
    // The entry is already recorded here; the return only avoids dividing by zero or a negative
    // number.
    if (_numberOfCubes <= 0) {
        // No share exists: a level that names no cubes can never complete.
        engine::Debug::LogError("WreckingBallLevelController " + name() + ": _numberOfCubes is " +
                                    std::to_string(_numberOfCubes) + "; it must be above 0.",
                                this);
        return;
    }
    const float share = static_cast<float>(_triggerCount) / static_cast<float>(_numberOfCubes);
    // The fraction is cut off, so 14 of 18 shows "%77". The share has no upper limit: a 19th cube
    // would show "%105".
    if (engine::TextLabel3D* label = _percText.get())
        label->text = "%" + std::to_string(static_cast<int>(share * 100.0f));
    // The share must be above the threshold, not equal to it: with 10 cubes and 0.8, the 8th does
    // not complete the level and the 9th does.
    if (share > _acceptThreshold && !_completed) {
        // Set before the event is raised, so a cube entering while its listeners run cannot raise
        // it again.
        _completed = true;
        if (velmor::GameEvent* done = _completedEvent.get()) done->Raise();
    }
}

void WreckingBallLevelController::Describe(engine::TypeBuilder<WreckingBallLevelController>& t) {
    t.Base<KnotwardenBasicEventsListener>()
        .Field<&WreckingBallLevelController::_triggerController>("_triggerController")
        .Field<&WreckingBallLevelController::_percText>("_percText")
        .Field<&WreckingBallLevelController::_completedEvent>("_completedEvent")
        .Field<&WreckingBallLevelController::_numberOfCubes>("_numberOfCubes")
        .Field<&WreckingBallLevelController::_acceptThreshold>("_acceptThreshold");
}

} // namespace game
