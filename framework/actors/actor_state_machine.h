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

#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/actors/actor_state_binding.h"
#include "framework/actors/callback_transition_info.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class IScriptableObjectPool;

class ActorStateMachine {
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

    IActorState* CurrentState() const { return _currentState; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }
    IMainBehaviour* Main() const { return _actor.get(); }

    // (from-state instance, to-state instance, transition); no from-state on start.
    MulticastAction<IActorState*, IActorState*, IActorStateTransition*> onStateTransition;

private:
    // One live entry: a running clone, or a finish entry (no clone).
    struct LiveEntry {
        ActorStateTransition* Transition = nullptr;
        bool TransitionOnFinish = false;
        IActorState* NextStateOnFinish = nullptr;
    };
    struct Decision {
        IActorState* next = nullptr;
        IActorStateTransition* transition = nullptr;
    };

    IActorState* TakeInstance(IActorState* state);
    void ReturnInstance(IActorState* instance);
    ActorStateTransition* TakeTransitionClone(const ActorStateBinding& binding, IActorState* fromInstance);
    void ReturnTransitionClone(ActorStateTransition* clone);
    void BuildCurrentEntries();
    void HandBackEntries(std::vector<LiveEntry>& entries);
    void StartState(IActorState* toState, IActorStateTransition* transition);
    void Evaluate();
    bool IsReentry(IActorState* target) const;
    Decision EvaluateAnyCallbacks();
    Decision EvaluateCurrentCallbacks();
    Decision EvaluateList(const std::vector<LiveEntry>& entries) const;
    Decision Taken(const CallbackTransitionInfo& info);
    void EnterTrigger(ActorStateTransition* clone);
    TriggerActorStateTransition* LiveTrigger(TriggerActorStateTransition* asset) const;

    engine::InterfaceRef<IMainBehaviour> _actor;
    IScriptableObjectPool* _scriptableObjectPool = nullptr;
    bool _isInitialized = false;
    bool _isRunning = false;
    std::unordered_map<IActorState*, std::vector<ActorStateBinding>> _directStateBindings;
    std::vector<ActorStateBinding> _anyStateBindings;
    // Trigger asset to its live clone; few per machine, so a flat list.
    std::vector<std::pair<TriggerActorStateTransition*, TriggerActorStateTransition*>> _triggerTransitionDictionary;
    std::vector<LiveEntry> _anyStateTransitions;
    std::vector<LiveEntry> _currentStateTransitions;
    std::unordered_map<IActorState*, std::vector<CallbackTransitionInfo>> _callbackDirectTransitions;
    std::vector<CallbackTransitionInfo> _anyCallbackTransitions;
    IActorState* _currentState = nullptr;
    // The taken callback record, copied for the change it drives.
    CallbackTransitionInfo _takenCallback;
    int _chainDepth = 0;
    bool _chainCut = false;
};

} // namespace kestrun
