/*
 * Relays eight phase signals to static callbacks, with one member handler for each. A raised
 * signal runs the handler on the singleton, which invokes the static callback of that phase.
 * ForEachPhase holds the one pairing of signals and handlers, and both registering and
 * unregistering go through it, so the two stay in step.
 */
#include "game/level_flow/game_mode/game_mode_event_provider.h"

namespace game {

using Provider = GameModeEventProvider;
using kestrun::Action;

// Builds a new Action for each pair on every call. Unregistering therefore passes an Action with
// the same target and method as the registered one, not the same object, and relies on the two
// comparing equal.
template <class F>
void Provider::ForEachPhase(F&& call) {
    call(gameModePrepare.get(), Action<>(this, &Provider::OnPrepare));
    call(gameModeGreet.get(), Action<>(this, &Provider::OnGreet));
    call(gameModeStarted.get(), Action<>(this, &Provider::OnStarted));
    call(gameModeStopped.get(), Action<>(this, &Provider::OnStopped));
    call(gameModeContinue.get(), Action<>(this, &Provider::OnContinue));
    call(gameModeEnded.get(), Action<>(this, &Provider::OnEnded));
    call(gameModeFinalizing.get(), Action<>(this, &Provider::OnFinalizing));
    call(gameModeFinalized.get(), Action<>(this, &Provider::OnFinalized));
}

void Provider::OnInitialize() {
    PersistentSingleton::OnInitialize();
    ForEachPhase([](Signal* signal, Action<> handler) {
        // An unset signal is skipped and the other phases still register.
        if (signal != nullptr) signal->Register(std::move(handler));
    });
}

void Provider::OnInstanceDestroyed() {
    PersistentSingleton::OnInstanceDestroyed();
    ForEachPhase([](Signal* signal, Action<> handler) {
        if (signal != nullptr) signal->Unregister(std::move(handler));
    });
}

void Provider::ClearCallbacks() {
    // This empties the subscriber lists only. A living instance stays registered with its signals,
    // so callbacks subscribed afterwards still run.
    for (Callback* callback : {&onGameModePrepare, &onGameModeGreet, &onGameModeStarted, &onGameModeStopped,
                               &onGameModeContinue, &onGameModeEnded, &onGameModeFinalizing, &onGameModeFinalized})
        callback->Clear();
}

void Provider::Describe(engine::TypeBuilder<Provider>& t) {
    using engine::FieldAccess;
    t.Base<PersistentSingleton<Provider>>()
        .Field<&Provider::gameModePrepare>("_gameModePrepare", FieldAccess::Private)
        .Field<&Provider::gameModeGreet>("_gameModeGreet", FieldAccess::Private)
        .Field<&Provider::gameModeStarted>("_gameModeStarted", FieldAccess::Private)
        .Field<&Provider::gameModeStopped>("_gameModeStopped", FieldAccess::Private)
        .Field<&Provider::gameModeContinue>("_gameModeContinue", FieldAccess::Private)
        .Field<&Provider::gameModeEnded>("_gameModeEnded", FieldAccess::Private)
        .Field<&Provider::gameModeFinalizing>("_gameModeFinalizing", FieldAccess::Private)
        .Field<&Provider::gameModeFinalized>("_gameModeFinalized", FieldAccess::Private);
}

} // namespace game
