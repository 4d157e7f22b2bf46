#pragma once
// Forwards the game-mode start and end to authored engine events, so a
// level object can react without code of its own:
//
//   "_onGameModeEnded": {"calls": [{"target": "flow/requests/Finalize", "method": "Raise"}]}
//
// Both also run when a late listener is replayed the phase.

#include "engine/core/types/inspector_event.h"
#include "framework/actors/flow/game_mode_listener.h"

namespace game {

class GameModeEngineEventHelper : public kestrun::ZidazizGameModeBehaviour {
public:
    engine::InspectorEvent<> onGameModeStarted;
    engine::InspectorEvent<> onGameModeEnded;

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;

    static void Describe(engine::TypeBuilder<GameModeEngineEventHelper>& t);
};

} // namespace game
