/*
 * Turns application and game mode phases into calls on a main, a state or an audio player set on
 * the listener. For the game mode, PhaseModeListener reduces six callbacks to a single OnPhase
 * call, and its subclasses compare that phase with their enter and exit modes. The flag that tells
 * a live delivery from a catch-up is not passed on, so a listener that joins late acts as it would
 * have on time. The listeners that run a main or a state also end it on destroy, in case the exit
 * phase never came.
 */
#include "framework/actors/flow/application_ready_listeners.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

// --- RunningMainBehaviourSAB

void RunningMainBehaviourSAB::OnApplicationPrepare(bool wasPrepared) {
    (void)wasPrepared;
    MainBehaviour* main = mainBehaviour_.get();
    if (main == nullptr) {
        // canBeNull_ only silences the error; without a main nothing is run either way.
        if (!canBeNull_) engine::Debug::LogError("RunningMainBehaviourSAB has no main to run.", this);
        return;
    }
    // Initialized before it begins, so the main need not have been set up by anyone else.
    main->InitializeIfNot();
    main->BeginIfNot();
}

void RunningMainBehaviourSAB::OnValidDestroy() {
    if (MainBehaviour* main = mainBehaviour_.get()) main->StopIfNot();
}

void RunningMainBehaviourSAB::SetMain(MainBehaviour* main, bool canBeNull) {
    mainBehaviour_ = main;
    canBeNull_ = canBeNull;
}

void RunningMainBehaviourSAB::Describe(engine::TypeBuilder<RunningMainBehaviourSAB>& t) {
    using engine::FieldAccess;
    t.Base<ZidazizApplicationBehaviour>()
        .Field<&RunningMainBehaviourSAB::canBeNull_>("_canBeNull", FieldAccess::Private)
        .Field<&RunningMainBehaviourSAB::mainBehaviour_>("_mainBehaviour", FieldAccess::Private);
}

// --- the shared phase rule

void PhaseModeListener::SetModes(GameModeEventType enterMode, GameModeEventType exitMode) {
    enterMode_ = enterMode;
    exitMode_ = exitMode;
}

// The initialize callback is reported as GameModePrepare, so that is the value to configure for a
// listener that should act at this point.
void PhaseModeListener::OnGameModeInitialize(bool wasInitialized) {
    // In each of these callbacks the base runs first, so its part of the phase is done when
    // OnPhase acts.
    ZidazizGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    OnPhase(GameModeEventType::GameModePrepare);
}

void PhaseModeListener::OnGameModeGreet(bool wasGreet) {
    ZidazizGameModeBehaviour::OnGameModeGreet(wasGreet);
    OnPhase(GameModeEventType::GameModeGreet);
}

void PhaseModeListener::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    OnPhase(GameModeEventType::GameModeStart);
}

void PhaseModeListener::OnGameModeEnding(bool wasEnding) {
    ZidazizGameModeBehaviour::OnGameModeEnding(wasEnding);
    OnPhase(GameModeEventType::GameModeEnding);
}

void PhaseModeListener::OnGameModeEnd(bool wasEnded) {
    ZidazizGameModeBehaviour::OnGameModeEnd(wasEnded);
    OnPhase(GameModeEventType::GameModeEnded);
}

void PhaseModeListener::OnGameModeFinalize(bool wasFinalized) {
    ZidazizGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    OnPhase(GameModeEventType::GameModeFinalize);
}

void PhaseModeListener::Describe(engine::TypeBuilder<PhaseModeListener>& t) {
    using engine::FieldAccess;
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&PhaseModeListener::enterMode_>("_enterMode", FieldAccess::Private)
        .Field<&PhaseModeListener::exitMode_>("_exitMode", FieldAccess::Private);
}

// --- RunningGameModeMainBehaviourSGMB

void RunningGameModeMainBehaviourSGMB::OnPhase(GameModeEventType phase) {
    MainBehaviour* main = main_.get();
    if (main == nullptr) return;
    // Runs at every phase, not just at the enter mode, so the main is ready early. With the
    // default modes it is initialized at GameModePrepare, begins at GameModeStart and stops at
    // GameModeEnded.
    main->InitializeIfNot();
    if (EnterMode() == phase) main->BeginIfNot();
    // An exit mode of GameModePrepare is ignored, and such a main is stopped only on destroy. With
    // any other phase set as both modes, the main begins and stops within the same call.
    if (phase != GameModeEventType::GameModePrepare && ExitMode() == phase) main->StopIfNot();
}

void RunningGameModeMainBehaviourSGMB::OnValidDestroy() {
    if (MainBehaviour* main = main_.get()) main->StopIfNot();
}

void RunningGameModeMainBehaviourSGMB::Describe(engine::TypeBuilder<RunningGameModeMainBehaviourSGMB>& t) {
    t.Base<PhaseModeListener>().Field<&RunningGameModeMainBehaviourSGMB::main_>("_main",
                                                                                engine::FieldAccess::Private);
}

// --- RunningGameModeStateSGMB

void RunningGameModeStateSGMB::OnPhase(GameModeEventType phase) {
    MonoStateComponent* state = monoState_.get();
    if (state == nullptr) return;
    // Only states that offer IInitializedSubState need a pool. They are initialized at the first
    // phase that finds them uninitialized, and always before the enter below, since a state must
    // not be entered without its set-up.
    if (auto* sub = dynamic_cast<IInitializedSubState*>(state); sub != nullptr && !sub->IsInitialized()) {
        // Fetched just before use, so the pool has to be available by the first phase and not
        // already when this object is created.
        soPool_.GetGlobal(this);
        sub->Initialize(soPool_.Value().get());
    }
    if (EnterMode() == phase) state->CheckoutEnter(nullptr);
    if (phase != GameModeEventType::GameModePrepare && ExitMode() == phase) state->CheckoutExit();
}

void RunningGameModeStateSGMB::OnValidDestroy() {
    // The exit phase may have ended the state already, so only one that is still running is exited
    // here.
    if (MonoStateComponent* state = monoState_.get(); state != nullptr && state->IsRunning()) state->CheckoutExit();
}

void RunningGameModeStateSGMB::Describe(engine::TypeBuilder<RunningGameModeStateSGMB>& t) {
    using engine::FieldAccess;
    t.Base<PhaseModeListener>()
        .Field<&RunningGameModeStateSGMB::monoState_>("_monoState", FieldAccess::Private)
        .Field<&RunningGameModeStateSGMB::soPool_>("_soPool", FieldAccess::Private);
}

// --- ExampleZidazizGameModeBehaviour

void ExampleZidazizGameModeBehaviour::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    engine::Debug::Log("Example : Game mode has started!", this);
}

void ExampleZidazizGameModeBehaviour::OnGameModeEnd(bool wasEnded) {
    ZidazizGameModeBehaviour::OnGameModeEnd(wasEnded);
    engine::Debug::Log("Example : Game Mode has ended!", this);
}

void ExampleZidazizGameModeBehaviour::Describe(engine::TypeBuilder<ExampleZidazizGameModeBehaviour>& t) {
    t.Base<ZidazizGameModeBehaviour>();
}

// --- SimplePhysicsObjectBehaviour

void SimplePhysicsObjectBehaviour::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    // Fetched before running_ is set, so a collision that passes the running test finds the player
    // already looked up.
    audioPlayer_.GetGlobal(this);
    running_ = true;
}

void SimplePhysicsObjectBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    const float speed = collision.relativeVelocity.Magnitude();
    // The threshold itself still plays. At the default of 5, a speed of 4.9 is ignored and a speed
    // of 5 goes on.
    if (speed < leastRelativeVelocityMagnitude_ || !running_) return;
    // A missing player means no sound and no error. Otherwise the speed is scaled to the range 0
    // to 1: 5 gives 0.5, 8 gives 0.8, and 10 or more gives 1. With the default threshold the value
    // is thus never below 0.5.
    if (AudioPlayerState* player = audioPlayer_.Value().get())
        player->PlayFromListRandom(std::clamp(speed / 10.0f, 0.0f, 1.0f));
}

void SimplePhysicsObjectBehaviour::Describe(engine::TypeBuilder<SimplePhysicsObjectBehaviour>& t) {
    using engine::FieldAccess;
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&SimplePhysicsObjectBehaviour::audioPlayer_>("_audioPlayer", FieldAccess::Private)
        .Field<&SimplePhysicsObjectBehaviour::leastRelativeVelocityMagnitude_>("_leastRelativeVelocityMagnitude",
                                                                               FieldAccess::Private)
        .Field<&SimplePhysicsObjectBehaviour::running_>("_running", FieldAccess::Private);
}

} // namespace kestrun
