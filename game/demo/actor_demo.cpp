/*
 * Logs a state's enter and exit, and takes one actor from its beginning to a timed stop.
 * ActorDriver::Start initialises and begins the actor, then Update adds up the frame times and
 * stops it once.
 */
#include "game/demo/actor_demo.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/actors/registration/actor_types.h"

namespace game {

void LoggingState::OnAnyEnter() {
    const std::string main = kestrun::MainText(Main());
    engine::Debug::Log(name() + ": entered by " + main, this);
}

void LoggingState::OnAnyExit() { engine::Debug::Log(name() + ": exited", this); }

void LoggingState::Describe(engine::TypeBuilder<LoggingState>& t) { t.Base<kestrun::MonoStateComponent>(); }

void ActorDriver::Start() {
    kestrun::Actor* driven = actor.get();
    if (driven == nullptr) {
        engine::Debug::LogError("ActorDriver has no actor", this);
        return;
    }
    driven->InitializeIfNot();
    driven->BeginIfNot();
}

void ActorDriver::Update() {
    if (stopped_) return;
    elapsed_ += engine::Time::deltaTime();
    // A sum equal to the limit passes: with frames of 0.25 s and a limit of 1, the fourth Update
    // stops the actor.
    if (elapsed_ < stopAfterSeconds) return;
    // Set before the actor is looked at, so the stop is tried a single time even if the reference
    // is empty by then.
    stopped_ = true;
    if (kestrun::Actor* driven = actor.get()) driven->StopIfNot();
}

void ActorDriver::Describe(engine::TypeBuilder<ActorDriver>& t) {
    t.Base<engine::Component>().Field<&ActorDriver::actor>("actor").Field<&ActorDriver::stopAfterSeconds>(
        "stopAfterSeconds");
}

void RegisterActorDemoTypes() {
    kestrun::RegisterActorTypes();
    engine::RegisterType<LoggingState>("LoggingState");
    engine::RegisterType<ActorDriver>("ActorDriver");
}

} // namespace game
