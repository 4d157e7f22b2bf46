#pragma once
// A plain component that follows six game-mode events by itself, without
// the controller: at its first frame it subscribes, then replays from the
// game-mode blackboard the phases already passed (injected, initialize,
// greet, start while running, end), each with the flag true. Subclasses
// fill the hooks. It does not hear stopped, continue or ending.

#include <memory>

#include "engine/core/objects/component.h"
#include "framework/actors/flow/game_mode_listener_controller.h"

namespace kestrun {

class GameModeBehaviour : public engine::Component {
public:
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    void SetGameModeBlackboard(BlackboardKey* key, const GameModePhaseKeys& keys);
    void SetPhaseEvents(const GameModePhaseEvents& events);

    static void Describe(engine::TypeBuilder<GameModeBehaviour>& t);

protected:
    virtual void OnGameModeInjected(bool wasInjected) { (void)wasInjected; }
    virtual void OnGameModeInitialize(bool wasInitialized) { (void)wasInitialized; }
    virtual void OnGameModeGreet(bool wasGreet) { (void)wasGreet; }
    virtual void OnGameModeStart(bool wasRunning) { (void)wasRunning; }
    virtual void OnGameModeEnd(bool wasEnded) { (void)wasEnded; }
    virtual void OnGameModeFinalize(bool wasFinalized) { (void)wasFinalized; }

private:
    void BindPhaseEvents(bool bind);
    void OnInjectedEvent() { OnGameModeInjected(false); }
    void OnInitializeEvent() { OnGameModeInitialize(false); }
    void OnStartEvent() { OnGameModeStart(false); }
    void OnGreetEvent() { OnGameModeGreet(false); }
    void OnEndEvent() { OnGameModeEnd(false); }
    void OnFinalizeEvent() { OnGameModeFinalize(false); }

    IVariableBlackboard* gameModeBlackboard_ = nullptr;
    engine::Ref<BlackboardKey> gameModeBBKey_;
    engine::Ref<boolCVK> isGameModeInjectedCVK_;
    engine::Ref<boolCVK> isGameModeInitializedCVK_;
    engine::Ref<boolCVK> isGameModeGreetCVK_;
    engine::Ref<boolCVK> isGameModeRunningCVK_;
    engine::Ref<boolCVK> isGameModeEndedCVK_;
    engine::Ref<EventSignalContainer<>> injectedGameModeEvent_;
    engine::Ref<EventSignalContainer<>> initializeGameModeEvent_;
    engine::Ref<EventSignalContainer<>> startGameModeEvent_;
    engine::Ref<EventSignalContainer<>> greetGameModeEvent_;
    engine::Ref<EventSignalContainer<>> endGameModeEvent_;
    engine::Ref<EventSignalContainer<>> finalizeGameModeEvent_;
    std::shared_ptr<IVariable<bool>> isGameModeInjected_;
    std::shared_ptr<IVariable<bool>> isGameModeInitialized_;
    std::shared_ptr<IVariable<bool>> isGameModeGreet_;
    std::shared_ptr<IVariable<bool>> isGameModeRunning_;
    std::shared_ptr<IVariable<bool>> isGameModeEnded_;
    bool isRegistered_ = false;
};

} // namespace kestrun
