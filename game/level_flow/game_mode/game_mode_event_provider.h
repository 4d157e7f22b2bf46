#pragma once
// Static callbacks for eight game-mode phases, for code that holds no
// reference to the phase signal assets:
//
//   GameModeEventProvider::instance();   // made from its set-up: the eight signals
//   GameModeEventProvider::onGameModeEnded.Subscribe(Action<>(this, &Hud::Hide));
//
// A persistent singleton: it subscribes to its signals when it initialises
// and leaves them when destroyed. The static callbacks outlive it, and their
// subscribers stay until they remove themselves. There is no ending, paused
// or running callback.

#include "engine/core/objects/object.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/persistent_singleton.h"

namespace game {

class GameModeEventProvider : public kestrun::PersistentSingleton<GameModeEventProvider> {
public:
    using Signal = kestrun::EventSignalContainer<>;
    using Callback = kestrun::MulticastAction<>;

    engine::Ref<Signal> gameModePrepare, gameModeGreet, gameModeStarted, gameModeStopped, gameModeContinue,
        gameModeEnded, gameModeFinalizing, gameModeFinalized;

    static inline Callback onGameModePrepare, onGameModeGreet, onGameModeStarted, onGameModeStopped,
        onGameModeContinue, onGameModeEnded, onGameModeFinalizing, onGameModeFinalized;

    // Drops every static subscriber (the process reset between runs).
    static void ClearCallbacks();

    static void Describe(engine::TypeBuilder<GameModeEventProvider>& t);

protected:
    void OnInitialize() override;
    void OnInstanceDestroyed() override;

private:
    template <class F>
    void ForEachPhase(F&& call);
    void OnPrepare() { onGameModePrepare.Invoke(); }
    void OnGreet() { onGameModeGreet.Invoke(); }
    void OnStarted() { onGameModeStarted.Invoke(); }
    void OnStopped() { onGameModeStopped.Invoke(); }
    void OnContinue() { onGameModeContinue.Invoke(); }
    void OnEnded() { onGameModeEnded.Invoke(); }
    void OnFinalizing() { onGameModeFinalizing.Invoke(); }
    void OnFinalized() { onGameModeFinalized.Invoke(); }
};

} // namespace game
