#pragma once
// The scene-local controller of the game-mode phases. It keeps one
// process-wide set of listeners and calls their phase callbacks while the
// game-mode machine's slot states raise the phase events; a listener that
// joins late is replayed the phases whose bools in the game-mode blackboard
// are set (injected, initialized, greet, running, ending, stopped, ended),
// each after a Configure. Continue and finalize are never replayed. Before
// every end callback the listener's IsGameModeWin is set from the outcome.
//
//   ZidazizGameModeBehaviourController::Register(&listener);   // at the listener's start
//
// The game-mode blackboard must be registered when the controller
// initializes (there is no delayed mode). The set outlives scenes.

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/game_mode_listener_interface.h"
#include "framework/actors/flow/phase_listener_set.h"
#include "framework/actors/flow/phase_pools.h"
#include "framework/actors/flow/phase_table.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/events/action_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/non_persistent_singleton.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

inline constexpr const char* kNoGameModeControllerError = "There is no ZidazizGameModeBehaviourController in the scene!";

// The game-mode bool keys, in phase order.
struct GameModePhaseKeys {
    boolCVK* injected = nullptr;
    boolCVK* initialized = nullptr;
    boolCVK* greet = nullptr;
    boolCVK* running = nullptr;
    boolCVK* stopped = nullptr;
    boolCVK* ending = nullptr;
    boolCVK* ended = nullptr;
};

// The nine phase event assets.
struct GameModePhaseEvents {
    EventSignalContainer<>* injected = nullptr;
    EventSignalContainer<>* initialize = nullptr;
    EventSignalContainer<>* start = nullptr;
    EventSignalContainer<>* stop = nullptr;
    EventSignalContainer<>* continued = nullptr;
    EventSignalContainer<>* greet = nullptr;
    EventSignalContainer<>* ending = nullptr;
    EventSignalContainer<>* end = nullptr;
    EventSignalContainer<>* finalize = nullptr;
};

class ZidazizGameModeBehaviourController
    : public NonPersistentSingleton<ZidazizGameModeBehaviourController>,
      public IActionKeyInvokable<> {
public:
    static void Register(IZidazizGameModeBehaviour* listener);
    static void Unregister(IZidazizGameModeBehaviour* listener);
    static bool IsRegistered(IZidazizGameModeBehaviour* listener);
    static size_t ListenerCount();
    // Empties the set (the process reset between tests).
    static void ResetListeners();

    void Invoke(ActionKey<>* key) override;
    virtual void OnGameModeInjected(bool wasInjected);
    virtual void OnGameModeInitialize(bool wasInitialized);
    virtual void OnGameModeGreet(bool wasGreet);
    virtual void OnGameModeStart(bool wasRunning);
    virtual void OnGameModeStopped(bool wasStopped);
    virtual void OnGameModeEnding(bool wasEnding);
    virtual void OnGameModeEnd(bool wasEnded);
    virtual void OnGameModeFinalize(bool wasFinalized);

    // The handlers of the nine event assets.
    void OnInjectedEvent();
    void OnInitializeEvent();
    void OnStartEvent();
    void OnStopEvent();
    void OnContinueEvent();
    void OnGreetEvent();
    void OnEndingEvent();
    void OnEndEvent();
    void OnFinalizeEvent();

    // --- set-up in code (tests, tools); authored otherwise
    void SetGameModeBlackboard(BlackboardKey* key, const GameModePhaseKeys& keys, GenericKeyCVK* outcome,
                               GenericKey* winOutcome);
    void SetPhaseEvents(const GameModePhaseEvents& events);
    void SetPoolFields(IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool, BlackboardKey* poolBlackboard);
    void SetInitializeKey(ActionKey<>* key) { initializeKey_ = key; }

    static void Describe(engine::TypeBuilder<ZidazizGameModeBehaviourController>& t);

protected:
    void OnInitialize() override;
    void OnValidDestroy() override;

private:
    void BindPhaseEvents(bool bind);
    PhasePools Pools() { return {&soPool_, &goPool_}; }
    void FetchPhaseVariables();
    void ConfigureAll();
    void ReplayTo(IZidazizGameModeBehaviour& listener);
    bool IsWin() const;
    IScriptableObjectPool* SoPoolValue() const;
    ISceneObjectPoolKeeper* GoPoolValue() const;

    VariableField<IScriptableObjectPoolCVK> soPool_{true};
    VariableField<ISceneObjectPoolKeeperCVK> goPool_{true};
    engine::Ref<ActionKey<>> initializeKey_;
    IVariableBlackboard* gameModeBlackboard_ = nullptr;
    engine::Ref<GenericKey> winOutcome_;
    engine::Ref<BlackboardKey> gameModeBBKey_;
    engine::Ref<boolCVK> isGameModeInjectedCVK_;
    engine::Ref<boolCVK> isGameModeInitializedCVK_;
    engine::Ref<boolCVK> isGameModeGreetCVK_;
    engine::Ref<boolCVK> isGameModeRunningCVK_;
    engine::Ref<boolCVK> isGameModeStoppedCVK_;
    engine::Ref<boolCVK> isGameModeEndingCVK_;
    engine::Ref<boolCVK> isGameModeEndedCVK_;
    engine::Ref<GenericKeyCVK> outcomeCVK_;
    engine::Ref<EventSignalContainer<>> injectedGameModeEvent_;
    engine::Ref<EventSignalContainer<>> initializeGameModeEvent_;
    engine::Ref<EventSignalContainer<>> startGameModeEvent_;
    engine::Ref<EventSignalContainer<>> stopGameModeEvent_;
    engine::Ref<EventSignalContainer<>> continueGameModeEvent_;
    engine::Ref<EventSignalContainer<>> greetGameModeEvent_;
    engine::Ref<EventSignalContainer<>> endingGameModeEvent_;
    engine::Ref<EventSignalContainer<>> endGameModeEvent_;
    engine::Ref<EventSignalContainer<>> finalizeGameModeEvent_;
    std::shared_ptr<IVariable<bool>> isGameModeInjected_;
    std::shared_ptr<IVariable<bool>> isGameModeInitialized_;
    std::shared_ptr<IVariable<bool>> isGameModeGreet_;
    std::shared_ptr<IVariable<bool>> isGameModeRunning_;
    std::shared_ptr<IVariable<bool>> isGameModeStopped_;
    std::shared_ptr<IVariable<bool>> isGameModeEnding_;
    std::shared_ptr<IVariable<bool>> isGameModeEnded_;
    std::shared_ptr<IVariable<engine::Ref<GenericKey>>> outcome_;
};

} // namespace kestrun
