/*
 * Turns a rigidbody through a coroutine that runs between two kinds of event. Initialisation
 * subscribes the handlers and looks up the body, the start event launches Spin, and either outcome
 * event stops it through the shared handle spinRoutine_. The outcome handlers come off once one of
 * them has fired, and only OnGameModeInitialize puts them back.
 */
#include "game/rope/mechanisms/spiner.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/extensions/scene_behaviour_extensions.h"

namespace game {

void Spiner::OnGameModeInitialize(bool wasInitialized) {
    ZidazizGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    // A replayed phase must not subscribe twice.
    if (velmor::GameEvent* started = _simulationStartedEvent.get()) {
        started->RemoveInstantListener(this, &Spiner::OnSimulationStarted);
        started->AddInstantListener(this, &Spiner::OnSimulationStarted);
    }
    ListenToEnd(false);
    ListenToEnd(true);
    // May be null when the object has no rigidbody; Spin then leaves its loop at the first test
    // and the spinner stays idle.
    rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
}

// Both outcomes lead to the same handler, so a win and a loss end the spin alike. An event that is
// not assigned is skipped.
void Spiner::ListenToEnd(bool on) {
    for (velmor::GameEvent* event : {_levelSucceedEvent.get(), _levelFailedEvent.get()}) {
        if (event == nullptr) continue;
        if (on)
            event->AddInstantListener(this, &Spiner::OnGameModeEnded);
        else
            event->RemoveInstantListener(this, &Spiner::OnGameModeEnded);
    }
}

void Spiner::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, Spin(), spinRoutine_);
}

engine::Routine Spiner::Spin() {
    if (const engine::Rigidbody* body = rigidbody_.get())
        engine::Debug::Log("max angular speed : " + engine::detail::FormatNumber(body->maxAngularVelocity), this);
    // The reference is read again after every wait, because the body can go away between two
    // physics steps; a null ends the routine.
    while (engine::Rigidbody* body = rigidbody_.get()) {
        velmor::RigidbodyExtension::AddAngularVelocity(*body, _turnVelocity, _torque, engine::ForceMode::Acceleration);
        co_await engine::WaitForFixedUpdate{};
    }
}

void Spiner::OnGameModeEnded(engine::Boxed payload) {
    (void)payload;
    velmor::SceneBehaviourExtensions::StopIfNotNull(*this, spinRoutine_);
    ListenToEnd(false);
}

void Spiner::OnValidDestroy() {
    if (velmor::GameEvent* started = _simulationStartedEvent.get())
        started->RemoveInstantListener(this, &Spiner::OnSimulationStarted);
    ListenToEnd(false);
}

void Spiner::Describe(engine::TypeBuilder<Spiner>& t) {
    // The strings stand apart from the members: rigidbody_ is described as "_rigidbody", so
    // renaming a member does not change its described name.
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&Spiner::_simulationStartedEvent>("_simulationStartedEvent")
        .Field<&Spiner::_levelSucceedEvent>("_levelSucceedEvent")
        .Field<&Spiner::_levelFailedEvent>("_levelFailedEvent")
        .Field<&Spiner::_turnVelocity>("_turnVelocity")
        .Field<&Spiner::_torque>("_torque")
        .Field<&Spiner::rigidbody_>("_rigidbody");
}

} // namespace game
