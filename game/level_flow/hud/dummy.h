#pragma once
// The game mode's stand-in for scenes without gameplay: once the game mode
// starts it waits three seconds of game time and raises the end-game event.
//
//   {"type": "Dummy", "fields": {"_endGameEvent": "events/EndGame", "_blackboardKey": "keys/GameMode",
//     "_isGameModeRunningCVK": "keys/IsGameModeRunning"}}

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class Dummy : public kestrun::ZidazizGameModeBehaviour {
public:
    static constexpr float kEndDelay = 3.0f;

    engine::Ref<kestrun::EventSignalContainer<>> _endGameEvent;
    engine::Ref<kestrun::BlackboardKey> blackboardKey_;
    engine::Ref<kestrun::boolCVK> _isGameModeRunningCVK;

    void OnGameModeStart(bool wasRunning) override;

    // The game mode's running flag, resolved at the start.
    const std::shared_ptr<kestrun::IVariable<bool>>& isGameModeRunning() const { return isGameModeRunning_; }

    static void Describe(engine::TypeBuilder<Dummy>& t);

private:
    engine::Routine EndAfterDelay();

    std::shared_ptr<kestrun::IVariable<bool>> isGameModeRunning_;
    engine::RoutineHandle endRoutine_;
};

} // namespace game
