#pragma once
// Ready-made phase listeners:
//
//   RunningMainBehaviourSAB            initializes and begins one main once the
//                                      application is prepared; stops it on destroy
//   RunningGameModeMainBehaviourSGMB   begins and stops a main at configured phases
//   RunningGameModeStateSGMB           enters and exits a state at configured phases
//   ExampleZidazizGameModeBehaviour    logs start and end (a sample)
//   SimplePhysicsObjectBehaviour       plays a contact sound once the game mode runs
//
// A missing main or state is an authoring fault; it is skipped, never
// dereferenced.

#include "engine/physics/collision.h"
#include "framework/actors/flow/application_flow_keys.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class RunningMainBehaviourSAB : public ZidazizApplicationBehaviour {
public:
    void OnApplicationPrepare(bool wasPrepared) override;
    void SetMain(MainBehaviour* main, bool canBeNull = false);

    static void Describe(engine::TypeBuilder<RunningMainBehaviourSAB>& t);

protected:
    void OnValidDestroy() override;

private:
    bool canBeNull_ = false;
    engine::Ref<MainBehaviour> mainBehaviour_;
};

// The shared phase rule of the two "running" listeners: which of the six
// acting phases a call is.
class PhaseModeListener : public ZidazizGameModeBehaviour {
public:
    void SetModes(GameModeEventType enterMode, GameModeEventType exitMode);

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeGreet(bool wasGreet) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnding(bool wasEnding) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnGameModeFinalize(bool wasFinalized) override;

    static void Describe(engine::TypeBuilder<PhaseModeListener>& t);

protected:
    // Called after the base callback of each acting phase.
    virtual void OnPhase(GameModeEventType phase) = 0;
    GameModeEventType EnterMode() const { return enterMode_; }
    GameModeEventType ExitMode() const { return exitMode_; }

private:
    GameModeEventType enterMode_ = GameModeEventType::GameModeStart;
    GameModeEventType exitMode_ = GameModeEventType::GameModeEnded;
};

class RunningGameModeMainBehaviourSGMB : public PhaseModeListener {
public:
    void SetMain(MainBehaviour* main) { main_ = main; }

    static void Describe(engine::TypeBuilder<RunningGameModeMainBehaviourSGMB>& t);

protected:
    void OnPhase(GameModeEventType phase) override;
    void OnValidDestroy() override;

private:
    engine::Ref<MainBehaviour> main_;
};

class RunningGameModeStateSGMB : public PhaseModeListener {
public:
    void SetState(MonoStateComponent* state) { monoState_ = state; }
    VariableField<IScriptableObjectPoolCVK>& SoPool() { return soPool_; }

    static void Describe(engine::TypeBuilder<RunningGameModeStateSGMB>& t);

protected:
    void OnPhase(GameModeEventType phase) override;
    void OnValidDestroy() override;

private:
    engine::Ref<MonoStateComponent> monoState_;
    VariableField<IScriptableObjectPoolCVK> soPool_{true};
};

class ExampleZidazizGameModeBehaviour : public ZidazizGameModeBehaviour {
public:
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;

    static void Describe(engine::TypeBuilder<ExampleZidazizGameModeBehaviour>& t);
};

class SimplePhysicsObjectBehaviour : public ZidazizGameModeBehaviour {
public:
    void OnGameModeStart(bool wasRunning) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    VariableField<AudioPlayerStateCVK>& AudioPlayer() { return audioPlayer_; }
    bool Running() const { return running_; }

    static void Describe(engine::TypeBuilder<SimplePhysicsObjectBehaviour>& t);

private:
    VariableField<AudioPlayerStateCVK> audioPlayer_{true};
    float leastRelativeVelocityMagnitude_ = 5.0f;
    bool running_ = false;
};

} // namespace kestrun
