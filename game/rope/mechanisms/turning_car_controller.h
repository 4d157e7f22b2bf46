#pragma once
// A car that drives into the level before the simulation, tows like any
// tow, and once it reaches its turn point heads for its exit point.
//
// Entry (moveAnimation): the car is placed maxSpeed x
// firstMovementAnimationDuration behind its authored position and, from
// the game mode's start, drives there at maxSpeed, then creeps forward at
// secondMovementSpeed for secondMovementDuration; SimulationStarted ends
// the entry at once. Exit: from turnPointReachedEvent it turns toward the
// exit point each step (and pushes itself, when the tow has stopped) until
// it is within 1 unit of it or the level ends.
//
//   car->movePosition = exit; car->angularSpeedAfterTurning = 6;
//   turnPointReached->Raise();                  // from here it heads for the exit

#include "engine/core/scene/transform.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/rope/mechanisms/tow_controller.h"

namespace game {

class TurningCarController : public TowController {
public:
    engine::Ref<engine::Transform> movePosition;
    float angularSpeedAfterTurning = 0.0f;
    engine::Ref<velmor::GameEvent> turnPointReachedEvent;
    engine::Ref<kestrun::EventSignalContainer<>> gameModeStartedSignal;
    bool moveAnimation = false;
    float firstMovementAnimationDuration = 0.0f;
    float secondMovementDuration = 0.0f;
    float secondMovementSpeed = 0.0f;

    bool IsEntering() const { return entryRoutine_.IsRunning(); }
    bool IsExiting() const { return exitRoutine_.IsRunning(); }
    engine::Vector3 StartPosition() const { return startPosition_; }

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnSimulationStarted(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnLevelFailed(engine::Boxed payload) override;
    virtual void OnGameModeStarted();
    virtual void OnTurnPointReached(engine::Boxed payload);

    static void Describe(engine::TypeBuilder<TurningCarController>& t);

private:
    engine::Routine EntryDrive();
    engine::Routine ExitDrive();

    engine::RoutineHandle entryRoutine_;
    engine::RoutineHandle exitRoutine_;
    engine::Vector3 startPosition_{};
    engine::Ref<kestrun::EventSignalContainer<>> registeredSignal_;
};

} // namespace game
