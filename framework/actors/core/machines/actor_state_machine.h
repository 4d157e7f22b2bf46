#pragma once
// The finite state machine of the actor layer. Filled once from authored
// bindings (and code transitions), started on a main, evaluated when its
// owner asks, finished when its owner stops. State and transition assets
// are never used in place: each live use is a clone from the data-asset
// pool, handed back when the state is left or the machine finishes.
//
//   ActorStateMachine machine;
//   machine.Initialize(bindings, soPool);
//   machine.Start(actor, idle);
//   machine.EvaluateTransitions();   // per frame: may change, and chain on
//   machine.Finish();
//
// Order of one evaluation: any-state callbacks, the current state's
// callbacks, any-state entries (a superseding one wins at once), the
// current state's entries. A change evaluates again at once; a chain is cut
// after 64 changes in one evaluation, with an error.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/actors/core/machines/actor_state_binding.h"
#include "framework/actors/core/machines/callback_transition_info.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class IScriptableObjectPool;

// Aligned to a cache line: an evaluation that takes nothing reads the first
// line of the machine (the first tests sit in it) and the clones' decisions.
class alignas(64) ActorStateMachine {
    // One live entry: a running clone, or a finish entry (no clone).
    struct LiveEntry {
        ActorStateTransition* Transition = nullptr;
        bool TransitionOnFinish = false;
        IActorState* NextStateOnFinish = nullptr;
    };

    // Tests held in the machine itself; a longer list is evaluated from the
    // live entries alone.
    static constexpr uint16_t kInlineTests = 11;

    // What every evaluation reads, in the first two cache lines (three tests
    // fit in the first). The tests are the live entries' clones in the same
    // order, the any-state ones first and then the current state's; a null
    // test is a finish entry. Rebuilt on every change.
    IActorState* currentState_ = nullptr;
    engine::InterfaceRef<IMainBehaviour> actor_;
    uint16_t anyEntryCount_ = 0;
    uint16_t testCount_ = 0;
    bool hasCallbackTransitions_ = false;
    bool isInitialized_ = false;
    bool isRunning_ = false;
    ActorStateTransition* inlineTests_[kInlineTests] = {};

public:
    static constexpr int kMaxChainDepth = 64;

    ActorStateMachine() = default;
    ActorStateMachine(const ActorStateMachine&) = delete;
    ActorStateMachine& operator=(const ActorStateMachine&) = delete;

    void Initialize(const std::vector<ActorStateBinding>& assetStateBindings, IScriptableObjectPool* pool);
    void Start(IMainBehaviour* actor, IActorState* initialActorState);
    void EvaluateTransitions();
    void Finish();
    void SetState(IActorState* state);
    void SetImmediateTransition(TriggerActorStateTransition* triggerAsset);
    bool ContainsTrigger(TriggerActorStateTransition* triggerAsset) const;
    void PrimeTrigger(TriggerActorStateTransition* triggerAsset);
    void CancelTrigger(TriggerActorStateTransition* triggerAsset);
    void AddCallbackTransition(const CallbackTransitionInfo& info);
    void RemoveCallbackTransition(const CallbackTransitionInfo& info);
    void AddFinishTransition(IActorState* fromState, IActorState* toState);

    IActorState* CurrentState() const { return currentState_; }
    bool IsInitialized() const { return isInitialized_; }
    bool IsRunning() const { return isRunning_; }
    IMainBehaviour* Main() const { return actor_.get(); }

    // (from-state instance, to-state instance, transition); no from-state on start.
    MulticastAction<IActorState*, IActorState*, IActorStateTransition*> onStateTransition;

private:
    struct Decision {
        IActorState* next = nullptr;
        IActorStateTransition* transition = nullptr;
    };

    IActorState* TakeInstance(IActorState* state);
    // Whether TakeInstance would hand out an instance for state.
    bool CanTakeInstance(IActorState* state) const;
    void ReturnInstance(IActorState* instance);
    ActorStateTransition* TakeTransitionClone(const ActorStateBinding& binding, IActorState* fromInstance);
    void ReturnTransitionClone(ActorStateTransition* clone);
    void BuildCurrentEntries();
    // The current state's entries, then (with anyState) the any-state ones.
    void HandBackEntries(bool anyState);
    void StartState(IActorState* toState, IActorStateTransition* transition);
    bool IsReentry(IActorState* target) const;
    Decision EvaluateAnyCallbacks();
    Decision EvaluateCurrentCallbacks();
    Decision EvaluateList(uint32_t begin, uint32_t end, IMainBehaviour* main, bool beginPassed) const;
    void EvaluateLists(uint32_t from, bool fromPassed, IMainBehaviour* main);
    void EvaluateInFull();
    void PushEntry(const LiveEntry& entry);
    void TruncateEntries(uint32_t count);
    Decision Taken(const CallbackTransitionInfo& info);
    void EnterTrigger(ActorStateTransition* clone);
    void NoteCallbackTransitions();
    void ReserveLiveEntries();
    TriggerActorStateTransition* LiveTrigger(TriggerActorStateTransition* asset) const;

    // The live entries behind the tests: the clones to hand back and the
    // finish entries' next states.
    std::vector<LiveEntry> liveEntries_;
    IScriptableObjectPool* scriptableObjectPool_ = nullptr;
    std::unordered_map<IActorState*, std::vector<ActorStateBinding>> directStateBindings_;
    std::vector<ActorStateBinding> anyStateBindings_;
    // Trigger asset to its live clone; few per machine, so a flat list.
    std::vector<std::pair<TriggerActorStateTransition*, TriggerActorStateTransition*>> triggerTransitionDictionary_;
    std::unordered_map<IActorState*, std::vector<CallbackTransitionInfo>> callbackDirectTransitions_;
    std::vector<CallbackTransitionInfo> anyCallbackTransitions_;
    // The taken callback record, copied for the change it drives.
    CallbackTransitionInfo takenCallback_;
    int chainDepth_ = 0;
};

// The hot road, inline so that a caller's loop over machines makes no call
// but the decisions: the tests in a row, as long as they fail. The first
// that passes, or a finish entry, hands over to the lists' full rules, which
// go on from there (every test before it failed, so neither list has decided
// anything yet).
inline void ActorStateMachine::EvaluateTransitions() {
    if (currentState_ == nullptr) return;
    // Callback lists are mostly empty, test lists mostly short: test
    // before calling into the full rules.
    if (hasCallbackTransitions_ || testCount_ > kInlineTests) return EvaluateInFull();
    // One weak read of the main per evaluation, shared by both lists.
    IMainBehaviour* main = actor_.get();
    const uint32_t count = testCount_;
    for (uint32_t i = 0; i != count; ++i) {
        ActorStateTransition* clone = inlineTests_[i];
        if (clone == nullptr || clone->Evaluate(main)) return EvaluateLists(i, clone != nullptr, main);
    }
}

} // namespace kestrun
