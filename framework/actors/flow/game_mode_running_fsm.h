#pragma once
// The machine of one level's game mode: thirteen slots the game fills with
// its own states, wired to a fixed table. It never evaluates on a timer:
// only when one of its eight request events is raised or one of its five
// waiting states (wait-for-injection, prepare, ending, finalizing,
// continue) finishes, and again at once after every change.
//
//   wait-for-injection -> clear -(prepare)-> prepare -> greet -(start)-> start -> running
//   running -(stop)-> stopped -(continue)-> continue -> running;  running <-(pause/unpause)-> paused
//   stopped -(end)-> ending -> ended;   any -(finalize)-> finalizing -> finalized
//
// Requests are latches (EventSignalTrigger): set by the raise, cleared by
// the transition that reads them, kept across leaving the machine. The
// finalize latch stays set while finalizing or finalized. Requests raised
// while the machine is not entered are not latched.

#include "framework/actors/core/lookups/event_signal_trigger.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/fields/states/state_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// The slots, in the table's order of declaration.
struct GameModeSlots {
    StateField waitForInjection, clear, prepare, greet, start, running, paused, stopped, continued, ending, ended,
        finalizing, finalized;
};

// The eight request event assets.
struct GameModeRequests {
    EventSignalContainer<>* prepare = nullptr;
    EventSignalContainer<>* start = nullptr;
    EventSignalContainer<>* stop = nullptr;
    EventSignalContainer<>* continued = nullptr;
    EventSignalContainer<>* pause = nullptr;
    EventSignalContainer<>* unpause = nullptr;
    EventSignalContainer<>* end = nullptr;
    EventSignalContainer<>* finalize = nullptr;
};

class GameMode_StandardRunningFSM : public StateMachineComponent {
public:
    bool ForceManualUpdate() const override { return true; }
    bool HideStateMachine() const override { return true; }
    void Initialize(IScriptableObjectPool* pool) override;

    void OnStateFinish(IActorState* state);
    bool DecideClearToPrepare() { return prepareGameModeRequest_.GetAndUseTrigger(); }
    bool DecideGreetToStart() { return startGameModeRequest_.GetAndUseTrigger(); }
    bool DecideRunningToStopped() { return stopGameModeRequest_.GetAndUseTrigger(); }
    bool DecideStoppedToRunning() { return continueGameModeRequest_.GetAndUseTrigger(); }
    bool DecideRunningToPaused() { return pauseGameModeRequest_.GetAndUseTrigger(); }
    bool DecidePausedToRunning() { return unpauseGameModeRequest_.GetAndUseTrigger(); }
    bool DecideStoppedToEnding() { return endGameModeRequest_.GetAndUseTrigger(); }
    bool DecideAnyToFinalizing();

    // --- set-up in code (tests, tools); authored otherwise
    void SetSlots(const GameModeSlots& slots);
    void SetRequests(const GameModeRequests& requests);
    VarField<boolCVK>& IsGameModeFinalized() { return isGameModeFinalized_; }
    VarField<boolCVK>& IsGameModeFinalizing() { return isGameModeFinalizing_; }

    static void Describe(engine::TypeBuilder<GameMode_StandardRunningFSM>& t);

protected:
    void OnInitializeWithData(ActorStateMachineData* data) override;
    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

private:
    template <class F>
    void ForEachRequest(F&& call);
    template <class F>
    void ForEachWaitingState(F&& call);
    // Evaluates, or, inside an evaluation, asks the running one to go again.
    void RequestEvaluate();
    void AddCallback(StateField& from, StateField& to, bool (GameMode_StandardRunningFSM::*decide)());

    StateField waitForInjection_, clear_, prepare_, greet_, start_, running_, paused_, stopped_, continue_, ending_,
        ended_, finalizing_, finalized_;
    VarField<boolCVK> isGameModeFinalized_;
    VarField<boolCVK> isGameModeFinalizing_;
    EventSignalTrigger prepareGameModeRequest_, startGameModeRequest_, stopGameModeRequest_,
        continueGameModeRequest_, pauseGameModeRequest_, unpauseGameModeRequest_, endGameModeRequest_,
        finalizeGameModeRequest_;
    bool evaluating_ = false;
    bool evaluateAgain_ = false;
};

} // namespace kestrun
