/*
 * Wraps the inherited tow in two coroutines, one that plays the entry before it and one that
 * steers for the exit after a turn event. The game mode signal launches EntryDrive, the simulation
 * start stops it as the tow takes over, and ExitDrive can run alongside the tow. The base's
 * active_ tells ExitDrive which of the two does the pushing. The overrides call the base first, so
 * the body and active_ are settled when their own part runs.
 */
#include "game/rope/mechanisms/turning_car_controller.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/extensions/scene_behaviour_extensions.h"
#include "studio/extensions/timer.h"

namespace game {

void TurningCarController::Start() {
    TowController::Start();
    if (velmor::GameEvent* turn = turnPointReachedEvent.get())
        turn->AddInstantListener(this, &TurningCarController::OnTurnPointReached);
    if (auto* signal = gameModeStartedSignal.get()) {
        signal->Register(kestrun::Action<>(this, &TurningCarController::OnGameModeStarted));
        // Remembered apart from the public field, so OnDestroy unregisters from the signal that
        // was really used even if gameModeStartedSignal has been reassigned since.
        registeredSignal_ = signal;
    }
    if (!moveAnimation) return;
    startPosition_ = transform()->position();
    // With maxSpeed 3 and a duration of 2 the car is set back 6 units, which the first leg of
    // EntryDrive covers in those 2 seconds. startPosition_ must be saved before the move, as it is
    // that leg's goal.
    transform()->SetPosition(startPosition_ - transform()->forward() * (maxSpeed * firstMovementAnimationDuration));
}

void TurningCarController::OnDestroy(bool applicationQuitting) {
    TowController::OnDestroy(applicationQuitting);
    if (velmor::GameEvent* turn = turnPointReachedEvent.get())
        turn->RemoveInstantListener(this, &TurningCarController::OnTurnPointReached);
    if (auto* signal = registeredSignal_.get())
        signal->Unregister(kestrun::Action<>(this, &TurningCarController::OnGameModeStarted));
}

void TurningCarController::OnGameModeStarted() {
    if (moveAnimation) velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, EntryDrive(), entryRoutine_);
}

engine::Routine TurningCarController::EntryDrive() {
    velmor::Timer timer(firstMovementAnimationDuration);
    while (!timer.IsFinished()) {
        // The loop waits for fixed updates, so the step uses the fixed time: 0.02 s at maxSpeed 3
        // gives 0.06 units. MoveTowards stops at startPosition_ and does not overshoot on the last
        // step.
        const float step = engine::Time::fixedDeltaTime() * maxSpeed;
        if (engine::Rigidbody* body = rigidbody.get())
            body->MovePosition(engine::Vector3::MoveTowards(body->position(), startPosition_, step));
        timer.TickFixed(1.0f);
        co_await engine::WaitForFixedUpdate{};
    }
    // One timer serves both legs; without the reset the second loop would find it already
    // finished.
    timer.Reset();
    timer.SetDuration(secondMovementDuration);
    while (!timer.IsFinished()) {
        if (engine::Rigidbody* body = rigidbody.get())
            body->MovePosition(body->position() +
                               transform()->forward() * (secondMovementSpeed * engine::Time::fixedDeltaTime()));
        timer.TickFixed(1.0f);
        co_await engine::WaitForFixedUpdate{};
    }
}

void TurningCarController::OnSimulationStarted(engine::Boxed payload) {
    TowController::OnSimulationStarted(payload);
    // Both would move the same body otherwise: EntryDrive by setting positions, the tow by forces.
    velmor::SceneBehaviourExtensions::StopIfNotNull(*this, entryRoutine_);
}

void TurningCarController::OnTurnPointReached(engine::Boxed payload) {
    (void)payload;
    // Without an exit point the turn is reported and dropped, and a tow in progress carries on as
    // before.
    if (movePosition.get() == nullptr) {
        engine::Debug::LogError("A turning car needs movePosition, its exit point, to turn toward", this);
        return;
    }
    velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, ExitDrive(), exitRoutine_);
}

engine::Routine TurningCarController::ExitDrive() {
    while (true) {
        engine::Rigidbody* body = rigidbody.get();
        const engine::Transform* exit = movePosition.get();
        // Checked on every step, since the body or the exit point can disappear during the wait.
        if (body == nullptr || exit == nullptr) co_return;
        const engine::Vector3 d = exit->position() - transform()->position();
        const float distance = d.Magnitude();
        // Arriving within 1 unit ends the drive, and it also keeps the division by distance below
        // away from zero. For d = (0, 0, 4) the distance is 4 and the direction passed on is (0,
        // 0, 1).
        if (distance <= 1.0f) co_return;
        velmor::RigidbodyExtension::AddAngularVelocityTowards(*body, d / distance, angularSpeedAfterTurning, {}, {},
                                                              engine::ForceMode::Acceleration);
        // An active tow already calls MovementFunction on each step, and a second call here would
        // double the push. When the turn event comes while the tow is inactive, nothing else would
        // move the car.
        if (!active_) MovementFunction();
        co_await engine::WaitForFixedUpdate{};
    }
}

void TurningCarController::OnLevelSucceed(engine::Boxed payload) {
    TowController::OnLevelSucceed(payload);
    // The exit routine does not end on active_; left running, it would take the cleared flag as
    // its cue to push the car by itself.
    velmor::SceneBehaviourExtensions::StopIfNotNull(*this, exitRoutine_);
}

void TurningCarController::OnLevelFailed(engine::Boxed payload) {
    TowController::OnLevelFailed(payload);
    velmor::SceneBehaviourExtensions::StopIfNotNull(*this, exitRoutine_);
}

void TurningCarController::Describe(engine::TypeBuilder<TurningCarController>& t) {
    t.Base<TowController>()
        .Field<&TurningCarController::movePosition>("movePosition")
        .Field<&TurningCarController::angularSpeedAfterTurning>("angularSpeedAfterTurning")
        .Field<&TurningCarController::turnPointReachedEvent>("turnPointReachedEvent")
        .Field<&TurningCarController::gameModeStartedSignal>("gameModeStartedSignal")
        .Field<&TurningCarController::moveAnimation>("moveAnimation")
        .Field<&TurningCarController::firstMovementAnimationDuration>("firstMovementAnimationDuration")
        .Field<&TurningCarController::secondMovementDuration>("secondMovementDuration")
        .Field<&TurningCarController::secondMovementSpeed>("secondMovementSpeed");
}

} // namespace game
