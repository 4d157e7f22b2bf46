/*
 * Turns a win or lose signal into an outcome key and two opposite flags, then closes the game mode
 * in two steps. OnWin and OnLose both go through Decide, which raises the stop request; OnStopped
 * raises the end request once the stopped signal comes back. requestedStop_ links those two steps,
 * and isRunning_ pairs the subscriptions with their removal on destroy.
 */
#include "game/level_flow/game_mode/standard_hypercasual_game_mode_ender.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

using Ender = StandardHypercasualGameModeEnder;
using kestrun::Action;

// Subscribing and unsubscribing share this one list, so both cover the same pairs. Any signal may
// be null, which the callbacks must test.
template <class F>
void Ender::ForEachHandler(F&& call) {
    call(listenedGameWin.get(), Action<>(this, &Ender::OnWin));
    call(listenedGameLose.get(), Action<>(this, &Ender::OnLose));
    call(listenedGameStop.get(), Action<>(this, &Ender::OnStopped));
}

// A second start of the same ender (a replayed phase) keeps one subscription.
void Ender::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    // Resolved ahead of the early return, so a replayed start looks the variables up again too.
    isPlayerLose.Get(nullptr);
    isPlayerWin.Get(nullptr);
    outcomeKey.Get(nullptr);
    if (isRunning_) return;
    ForEachHandler([](Signal* signal, Action<> handler) {
        if (signal != nullptr) signal->Register(std::move(handler));
    });
    isRunning_ = true;
}

void Ender::Decide(kestrun::GenericKey* outcome, bool win, const char* log) {
    engine::Debug::Log(log, this);
    outcomeKey.SetValue(engine::Ref<kestrun::GenericKey>(outcome));
    isPlayerLose.SetValue(!win);
    isPlayerWin.SetValue(win);
    // Set before the raise, because a stopped signal sent from inside Raise would otherwise be
    // ignored by OnStopped. The outcome and flags are already written for whoever reacts to the
    // request.
    requestedStop_ = true;
    if (Signal* request = raisedGameModeStopRequest.get()) request->Raise();
}

void Ender::OnWin() { Decide(winKey.get(), true, "Game Mode Win"); }

void Ender::OnLose() { Decide(loseKey.get(), false, "Game Mode Lose"); }

void Ender::OnStopped() {
    if (!requestedStop_) return;
    // Cleared before raising, so one decision gives one end request: a second stopped signal
    // returns above.
    requestedStop_ = false;
    if (Signal* request = raisedGameModeEndRequest.get()) request->Raise();
}

void Ender::OnValidDestroy() {
    ZidazizGameModeBehaviour::OnValidDestroy();
    if (!isRunning_) return;
    ForEachHandler([](Signal* signal, Action<> handler) {
        if (signal != nullptr) signal->Unregister(std::move(handler));
    });
    isRunning_ = false;
}

void Ender::Describe(engine::TypeBuilder<Ender>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&Ender::outcomeKey>("_outcomeKey", FieldAccess::Private)
        .Field<&Ender::isPlayerLose>("_isPlayerLose", FieldAccess::Private)
        .Field<&Ender::isPlayerWin>("_isPlayerWin", FieldAccess::Private)
        .Field<&Ender::winKey>("_winKey", FieldAccess::Private)
        .Field<&Ender::loseKey>("_loseKey", FieldAccess::Private)
        .Field<&Ender::listenedGameWin>("_listenedGameWin", FieldAccess::Private)
        .Field<&Ender::listenedGameLose>("_listenedGameLose", FieldAccess::Private)
        .Field<&Ender::listenedGameStop>("_listenedGameStop", FieldAccess::Private)
        .Field<&Ender::raisedGameModeStopRequest>("_raisedGameModeStopRequest", FieldAccess::Private)
        .Field<&Ender::raisedGameModeEndRequest>("_raisedGameModeEndRequest", FieldAccess::Private);
}

} // namespace game
