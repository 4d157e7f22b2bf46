/*
 * Turns a greet signal into a start request one frame later. Prepare subscribes OnGreet, which
 * uses up isFirstRun and on later greets starts the routine that raises the request. subscribed_
 * remembers which signal to leave on a repeated prepare or at destruction.
 */
#include "game/services/ads/hooks/handle_intersitial_game_mode.h"

namespace game {

using Handle = HandleIntersitialGameMode;

void Handle::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // A replayed prepare subscribes once.
    Unsubscribe();
    if ((subscribed_ = GameModeGreetSignal)) subscribed_->Register(kestrun::Action<>(this, &Handle::OnGreet));
}

void Handle::OnGreet() {
    // The flag is also a described field: set to false beforehand, it lets the very first greet
    // start the routine.
    if (isFirstRun) {
        isFirstRun = false;
        return;
    }
    StartRoutine(StartNextFrame());
}

engine::Routine Handle::StartNextFrame() {
    co_await engine::NextFrame{};
    // Read after the wait, so the reference held by then counts; unset, nothing is raised.
    if (kestrun::EventSignalContainer<>* request = RequestGameModeStart.get()) request->Raise();
}

void Handle::Unsubscribe() {
    if (kestrun::EventSignalContainer<>* signal = subscribed_.get())
        signal->Unregister(kestrun::Action<>(this, &Handle::OnGreet));
    subscribed_ = nullptr;
}

void Handle::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    ZidazizApplicationBehaviour::OnDestroy(applicationQuitting);
}

void Handle::Describe(engine::TypeBuilder<Handle>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&Handle::RequestGameModeStart>("RequestGameModeStart")
        .Field<&Handle::GameModeGreetSignal>("GameModeGreetSignal")
        .Field<&Handle::isFirstRun>("isFirstRun");
}

} // namespace game
