#pragma once
// Static requests to the game-mode machine, for graphs and code that hold
// no reference to the request signal assets:
//
//   GameModeRequestProvider::RequestGameModeFinalize();
//
// Each call gets the persistent singleton (made from its set-up when there
// is none) and raises its signal of the same name; the machine latches it.

#include "engine/core/objects/object.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/persistent_singleton.h"

namespace game {

class GameModeRequestProvider : public kestrun::PersistentSingleton<GameModeRequestProvider> {
public:
    using Signal = kestrun::EventSignalContainer<>;

    engine::Ref<Signal> gameModePrepare, gameModeStart, gameModeStop, gameModeContinue, gameModeEnd,
        gameModeFinalize;

    static void RequestGameModePrepare();
    static void RequestGameModeStart();
    static void RequestGameModeStop();
    static void RequestGameModeContinue();
    static void RequestGameModeEnd();
    static void RequestGameModeFinalize();

    static void Describe(engine::TypeBuilder<GameModeRequestProvider>& t);

private:
    static void Raise(engine::Ref<Signal> GameModeRequestProvider::*signal);
};

} // namespace game
