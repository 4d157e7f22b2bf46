#pragma once
// The game-mode start after a greet: every greet but the first raises
// RequestGameModeStart one frame later (the first greet is left to the
// player's own start):
//
//   {"type": "HandleIntersitialGameMode", "fields": {"GameModeGreetSignal": "flow/events/GameModeGreet",
//    "RequestGameModeStart": "flow/requests/Start"}}

#include "engine/core/loop/routine.h"
#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/foundation/events/event_signal_container.h"

namespace game {

class HandleIntersitialGameMode : public kestrun::ZidazizApplicationBehaviour {
public:
    engine::Ref<kestrun::EventSignalContainer<>> RequestGameModeStart;
    engine::Ref<kestrun::EventSignalContainer<>> GameModeGreetSignal;
    bool isFirstRun = true;

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<HandleIntersitialGameMode>& t);

private:
    void OnGreet();
    engine::Routine StartNextFrame();
    void Unsubscribe();

    engine::Ref<kestrun::EventSignalContainer<>> subscribed_;
};

} // namespace game
