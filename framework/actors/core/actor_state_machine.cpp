/*
 * Runs one actor state at a time and moves between states by testing transitions. Initialize sorts
 * the bindings by source state; Start has to follow it and checks out the first state and its
 * entries. _liveEntries holds the any-state entries first and the current state's after them, with
 * _anyEntryCount as the border. Callback transitions are asked before these entries, and every
 * change goes through StartState, which evaluates again for the new state. Poolable states and
 * transitions run as clones, handed back on a change or in Finish.
 */
#include "framework/actors/core/actor_state_machine.h"

#include <algorithm>
#include <string>

#include "framework/actors/core/main_behaviour.h"
#include "engine/core/debug.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

namespace {

const char* const kNotInitialized = "You have to initialize this state machine first!";

std::string StateText(IActorState* state) { return state == nullptr ? std::string("null") : state->name(); }

IPoolableScriptableObject* AsPoolable(IActorState* state) { return dynamic_cast<IPoolableScriptableObject*>(state); }

} // namespace

void ActorStateMachine::Initialize(const std::vector<ActorStateBinding>& assetStateBindings,
                                   IScriptableObjectPool* pool) {
    _scriptableObjectPool = pool;
    for (const ActorStateBinding& binding : assetStateBindings) {
        if (binding.ToState.get() == nullptr) {
            engine::Debug::LogError("ToState cannot be null!");
            continue;
        }
        if (IActorState* from = binding.FromState.get())
            _directStateBindings[from].push_back(binding);
        else
            _anyStateBindings.push_back(binding);
    }
    ReserveLiveEntries();
    _isInitialized = true;
}

// A state that is not poolable runs as itself; for a poolable one, a clone from the pool runs in
// its place. Null comes back for a null state, a missing pool or a refused retrieval, so callers
// test for it.
IActorState* ActorStateMachine::TakeInstance(IActorState* state) {
    if (state == nullptr || !state->IsPoolableScriptableObject()) return state;
    if (_scriptableObjectPool == nullptr) {
        engine::Debug::LogError(MainName(_actor.get()) + " failed to provide ScriptableObjectPool!");
        return nullptr;
    }
    IPoolableScriptableObject* clone = _scriptableObjectPool->Retrieve(AsPoolable(state));
    return clone == nullptr ? nullptr : dynamic_cast<IActorState*>(clone);
}

// Asks ahead of TakeInstance without retrieving or logging, so that StartState can refuse while
// the old state is still active. A yes is no promise: the pool may still refuse the clone, which
// StartState handles after the exit.
bool ActorStateMachine::CanTakeInstance(IActorState* state) const {
    if (state == nullptr) return false;
    if (!state->IsPoolableScriptableObject()) return true;
    if (_scriptableObjectPool == nullptr) return false;
    IPoolableScriptableObject* original = AsPoolable(state);
    return original != nullptr && (!original->IsInitialized() || original->OwnerPool() == _scriptableObjectPool);
}

void ActorStateMachine::ReturnInstance(IActorState* instance) {
    if (instance == nullptr || !instance->IsPoolableScriptableObject() || _scriptableObjectPool == nullptr) return;
    _scriptableObjectPool->Return(AsPoolable(instance));
}

ActorStateTransition* ActorStateMachine::TakeTransitionClone(const ActorStateBinding& binding,
                                                             IActorState* fromInstance) {
    ActorStateTransition* asset = binding.Transition.Transition.get();
    if (asset == nullptr || _scriptableObjectPool == nullptr) return nullptr;
    auto* clone = _scriptableObjectPool->Retrieve(asset);
    if (clone == nullptr) return nullptr;
    // ToState is passed as bound, not as a clone, because StartState takes the running instance
    // only once the transition is taken.
    clone->CheckoutStartEvaluate(_actor.get(), fromInstance, binding.ToState.get(), binding.DisallowReenter,
                                 binding.SupersedeDirectEvaluation);
    EnterTrigger(clone);
    return clone;
}

// Lets callers reach a live trigger clone through its asset. A second clone of the same asset
// stays out of the table but is still pushed as an entry, so PrimeTrigger reaches the first one
// only.
void ActorStateMachine::EnterTrigger(ActorStateTransition* clone) {
    auto* trigger = dynamic_cast<TriggerActorStateTransition*>(clone);
    if (trigger == nullptr) return;
    auto* asset = static_cast<TriggerActorStateTransition*>(trigger->Asset());
    if (LiveTrigger(asset) != nullptr) {
        // One live clone per trigger asset: the first one keeps the table.
        engine::Debug::LogError("Trigger " + asset->name() + " has a live clone already; the first one is kept.");
        return;
    }
    _triggerTransitionDictionary.emplace_back(asset, trigger);
}

void ActorStateMachine::ReturnTransitionClone(ActorStateTransition* clone) {
    clone->CheckoutStopEvaluate();
    // The search goes by clone, not by asset: a second clone of the same trigger is not in the
    // table, and a search by asset would drop the first one's entry.
    auto live = std::find_if(_triggerTransitionDictionary.begin(), _triggerTransitionDictionary.end(),
                             [clone](const auto& entry) { return entry.second == clone; });
    if (live != _triggerTransitionDictionary.end()) _triggerTransitionDictionary.erase(live);
    if (_scriptableObjectPool != nullptr) _scriptableObjectPool->Return(clone);
}

TriggerActorStateTransition* ActorStateMachine::LiveTrigger(TriggerActorStateTransition* asset) const {
    for (const auto& [key, clone] : _triggerTransitionDictionary)
        if (key == asset) return clone;
    return nullptr;
}

void ActorStateMachine::BuildCurrentEntries() {
    // Bindings are keyed by the FromState they were given, while the running state may be a clone,
    // hence the lookup by RealReference().
    auto bindings = _directStateBindings.find(_currentState->RealReference());
    if (bindings == _directStateBindings.end()) return;
    // By index: a transition's start hook may add finish bindings.
    for (size_t i = 0; i < bindings->second.size(); ++i) {
        const ActorStateBinding& binding = bindings->second[i];
        if (binding.Transition.TransitionOnFinish) {
            PushEntry({nullptr, true, binding.Transition.NextStateOnFinish.get()});
            continue;
        }
        // Read before the clone is taken: the start hook may grow the vector, after which binding
        // would refer to freed memory.
        IActorState* target = binding.ToState.get();
        ActorStateTransition* clone = TakeTransitionClone(binding, _currentState);
        if (clone == nullptr) {
            engine::Debug::LogError("A binding of " + StateText(_currentState) +
                                    " has neither a transition nor a finish entry; skipped.");
            continue;
        }
        PushEntry({clone, false, target});
    }
}

// Keeps _testCount equal to the size of _liveEntries, which caps the list at 65535 entries. An
// entry that does not fit has its clone returned here, because HandBackEntries returns only clones
// it finds in the list.
void ActorStateMachine::PushEntry(const LiveEntry& entry) {
    if (_testCount == UINT16_MAX) {
        engine::Debug::LogError(MainName(_actor.get()) + " state machine has more than " +
                                std::to_string(UINT16_MAX) + " live transitions; the rest are skipped.");
        if (entry.Transition != nullptr) ReturnTransitionClone(entry.Transition);
        return;
    }
    ActorStateTransition* test = entry.TransitionOnFinish ? nullptr : entry.Transition;
    if (_testCount < kInlineTests) _inlineTests[_testCount] = test;
    _liveEntries.push_back(entry);
    ++_testCount;
}

// Inline slots past count keep their old pointers, so _testCount is what says which of them are
// valid.
void ActorStateMachine::TruncateEntries(uint32_t count) {
    _liveEntries.resize(count);
    _testCount = static_cast<uint16_t>(count);
}

// With anyState false the any-state clones stay checked out, so a trigger primed on one survives
// the state change. With 2 any-state and 3 state entries, a change returns indexes 2 to 4 and
// keeps 0 and 1; Finish passes true and returns those as well.
void ActorStateMachine::HandBackEntries(bool anyState) {
    // From the first: the current state's entries follow the any-state ones.
    for (uint32_t i = _anyEntryCount; i < _liveEntries.size(); ++i)
        if (ActorStateTransition* clone = _liveEntries[i].Transition) ReturnTransitionClone(clone);
    TruncateEntries(_anyEntryCount);
    if (!anyState) return;
    for (uint32_t i = 0; i < _liveEntries.size(); ++i)
        if (ActorStateTransition* clone = _liveEntries[i].Transition) ReturnTransitionClone(clone);
    TruncateEntries(0);
    _anyEntryCount = 0;
}

void ActorStateMachine::Start(IMainBehaviour* actor, IActorState* initialActorState) {
    if (!_isInitialized) {
        engine::Debug::LogError(kNotInitialized);
        return;
    }
    if (_isRunning) {
        engine::Debug::LogError("State machine is already running. You have to Finish it in order to start it again.");
        return;
    }
    _actor = actor;
    IActorState* instance = TakeInstance(initialActorState);
    if (instance == nullptr) {
        // Never run without a current state.
        engine::Debug::LogError(MainName(actor) + " has no initial state to start with.");
        return;
    }
    _currentState = instance;
    for (const ActorStateBinding& binding : _anyStateBindings) {
        ActorStateTransition* clone = TakeTransitionClone(binding, nullptr);
        if (clone != nullptr)
            PushEntry({clone, binding.Transition.TransitionOnFinish, binding.Transition.NextStateOnFinish.get()});
    }
    // Only any-state entries have been pushed so far, so this count marks where the current
    // state's begin.
    _anyEntryCount = _testCount;
    BuildCurrentEntries();
    const bool debug = actor != nullptr && actor->CanDebug();
    if (debug)
        engine::Debug::Log(MainName(actor) + " Will be starting with initial state " + StateText(_currentState));
    _currentState->CheckoutEnter(actor);
    onStateTransition.Invoke(nullptr, _currentState, nullptr);
    _isRunning = true;
    EvaluateTransitions();
    if (debug) engine::Debug::Log(MainName(actor) + " state machine started...");
}

// The target has not been cloned, while the current state may be a clone; comparing the two
// directly would miss the re-entry.
bool ActorStateMachine::IsReentry(IActorState* target) const {
    return target != nullptr && target == _currentState->RealReference();
}

// The copy gives the decision a transition pointer that does not depend on the callback lists,
// which may change. A null toState yields an empty decision, so that callback changes nothing.
ActorStateMachine::Decision ActorStateMachine::Taken(const CallbackTransitionInfo& info) {
    if (info.toState == nullptr) return {};
    _takenCallback = info;
    return {info.toState, &_takenCallback};
}

ActorStateMachine::Decision ActorStateMachine::EvaluateAnyCallbacks() {
    // By index, on a copy of the predicate: a callback may change the list.
    for (size_t i = 0; i < _anyCallbackTransitions.size(); ++i) {
        TransitionPredicate callback = _anyCallbackTransitions[i].Callback;
        if (!callback() || i >= _anyCallbackTransitions.size()) continue;
        const CallbackTransitionInfo& info = _anyCallbackTransitions[i];
        if (info.disallowReenter && IsReentry(info.toState)) return {};
        return Taken(info);
    }
    return {};
}

ActorStateMachine::Decision ActorStateMachine::EvaluateCurrentCallbacks() {
    if (_callbackDirectTransitions.empty()) return {};
    IActorState* key = _currentState->RealReference();
    auto list = _callbackDirectTransitions.find(key);
    if (list == _callbackDirectTransitions.end()) return {};
    for (size_t i = 0; i < list->second.size(); ++i) {
        TransitionPredicate callback = list->second[i].Callback;
        if (!callback()) continue;
        // A callback that passed may have changed the map, so the list is found again before it is
        // read.
        list = _callbackDirectTransitions.find(key);
        if (list == _callbackDirectTransitions.end() || i >= list->second.size()) return {};
        const CallbackTransitionInfo& info = list->second[i];
        if (info.disallowReenter && IsReentry(info.toState)) continue;
        return Taken(info);
    }
    return {};
}

// One list, from `begin`; `beginPassed` says the test at `begin` has run
// already and passed, so it is not asked again. A decision that changed the
// state from inside cannot send the walk past the entries left.
ActorStateMachine::Decision ActorStateMachine::EvaluateList(uint32_t begin, uint32_t end, IMainBehaviour* main,
                                                            bool beginPassed) const {
    Decision decision;
    for (uint32_t i = begin; i < end && i < _liveEntries.size(); ++i) {
        const LiveEntry& entry = _liveEntries[i];
        if (entry.TransitionOnFinish) {
            // An unfinished state ends the walk, so entries behind a finish entry are not even
            // tested until the state finishes. With a finish entry to A followed by a test to B, a
            // running state gets no decision; a finished one goes to B if the test passes and to A
            // otherwise.
            if (!_currentState->IsFinished()) return decision;
            decision = {entry.NextStateOnFinish, nullptr};
            continue;
        }
        ActorStateTransition* clone = entry.Transition;
        const bool passed = (i == begin && beginPassed) || clone->Evaluate(main);
        if (!passed) continue;
        if (clone->DisallowReenter() && IsReentry(clone->ToState())) continue;
        return {clone->ToState(), clone};
    }
    return decision;
}

void ActorStateMachine::EvaluateLists(uint32_t from, bool fromPassed, IMainBehaviour* main) {
    Decision any;
    const uint32_t anyCount = _anyEntryCount;
    if (from < anyCount) {
        any = EvaluateList(from, anyCount, main, fromPassed);
        // An any-state decision normally waits for the current state's list and is used only if
        // that decides nothing; SupersedeDirectEvaluation skips the wait. A finish entry's
        // decision carries no transition, so it cannot supersede.
        if (any.next != nullptr && any.transition != nullptr && any.transition->SupersedeDirectEvaluation())
            return StartState(any.next, any.transition);
        from = anyCount;
        // The flag spoke for an any-state entry; carried over, it would let the first entry of the
        // state's own list pass untested.
        fromPassed = false;
    }
    const Decision decided = EvaluateList(from, _testCount, main, fromPassed);
    if (decided.next != nullptr) return StartState(decided.next, decided.transition);
    if (any.next != nullptr) StartState(any.next, any.transition);
}

void ActorStateMachine::EvaluateInFull() {
    if (_hasCallbackTransitions) {
        Decision decision = EvaluateAnyCallbacks();
        if (decision.next == nullptr) decision = EvaluateCurrentCallbacks();
        if (decision.next != nullptr) return StartState(decision.next, decision.transition);
    }
    EvaluateLists(0, false, _actor.get());
}

void ActorStateMachine::StartState(IActorState* toState, IActorStateTransition* transition) {
    IMainBehaviour* main = _actor.get();
    // StartState evaluates again before it returns, so two states whose conditions to each other
    // both hold would recurse without end. The depth falls back as the calls unwind, so a later
    // evaluation has the full allowance again.
    if (_chainDepth >= kMaxChainDepth) {
        engine::Debug::LogError(MainName(main) + " state machine stopped a chain of more than " +
                                std::to_string(kMaxChainDepth) + " state changes at " + StateText(_currentState) +
                                " -> " + StateText(toState));
        return;
    }
    if (main != nullptr && main->CanDebug()) {
        engine::Debug::Log(MainName(main) + " Will be starting a new state with name = " + StateText(toState) +
                           " - " + StateText(toState));
        engine::Debug::Log(MainName(main) + " exiting it's current state " + StateText(_currentState));
    }
    // The pool is checked before the old state is left, so a missing pool
    // leaves the machine in its state instead of in none; the clone itself is
    // taken after the exit, so its retrieval hook follows the old state's exits.
    if (!CanTakeInstance(toState)) {
        if (toState != nullptr) TakeInstance(toState); // logs why
        return;
    }
    IActorState* old = _currentState;
    if (old != nullptr) old->CheckoutExit();
    IActorState* instance = TakeInstance(toState);
    if (instance == nullptr) {
        // The pool refused the clone after the exit: the machine is left in no state.
        ReturnInstance(old);
        HandBackEntries(false);
        _currentState = nullptr;
        return;
    }
    // Both instances are still checked out here, and transition may itself be a live clone of the
    // old state, so the returns to the pool come after the hook and the event.
    if (transition != nullptr) transition->OnTransition(main, old, instance);
    // Listeners run while _currentState is still the old one and before the new state is entered;
    // in Start the event follows the entry instead.
    onStateTransition.Invoke(old, instance, transition);
    ReturnInstance(old);
    HandBackEntries(false);
    _currentState = instance;
    // Built before the state is entered, so that a trigger primed from inside CheckoutEnter finds
    // its live clone.
    BuildCurrentEntries();
    instance->CheckoutEnter(main);
    ++_chainDepth;
    EvaluateTransitions();
    --_chainDepth;
}

// Bindings and callback transitions are kept, so Start can run again without another Initialize.
void ActorStateMachine::Finish() {
    if (!_isInitialized) {
        engine::Debug::LogError(kNotInitialized);
        return;
    }
    if (!_isRunning) {
        engine::Debug::LogError("State machine is already NOT running. You have to Start it in order to finish it.");
        return;
    }
    IMainBehaviour* main = _actor.get();
    const bool debug = main != nullptr && main->CanDebug();
    if (debug) engine::Debug::Log(MainName(main) + " ending state machine with state " + StateText(_currentState));
    if (_currentState != nullptr) _currentState->CheckoutExit();
    HandBackEntries(true);
    ReturnInstance(_currentState);
    _currentState = nullptr;
    _isRunning = false;
    if (debug) engine::Debug::Log(MainName(main) + " state machine finished...");
}

// Forces the change: no condition is tested, re-entry is not checked and no OnTransition hook
// runs. A null state is still refused, and the current one stays.
void ActorStateMachine::SetState(IActorState* state) { StartState(state, nullptr); }

// Takes the transition without asking its condition, so the trigger's prime is not used up by it.
// The clone has to be live, which means it belongs to the current state or to any state.
void ActorStateMachine::SetImmediateTransition(TriggerActorStateTransition* triggerAsset) {
    TriggerActorStateTransition* live = LiveTrigger(triggerAsset);
    if (live == nullptr) {
        engine::Debug::LogError("No live clone of trigger " +
                                (triggerAsset == nullptr ? std::string("null") : triggerAsset->name()) + " to take.");
        return;
    }
    StartState(live->ToState(), live);
}

bool ActorStateMachine::ContainsTrigger(TriggerActorStateTransition* triggerAsset) const {
    return LiveTrigger(triggerAsset) != nullptr;
}

void ActorStateMachine::PrimeTrigger(TriggerActorStateTransition* triggerAsset) {
    if (TriggerActorStateTransition* live = LiveTrigger(triggerAsset)) live->PrimeTrigger();
}

void ActorStateMachine::CancelTrigger(TriggerActorStateTransition* triggerAsset) {
    if (TriggerActorStateTransition* live = LiveTrigger(triggerAsset)) live->CancelTrigger();
}

// Room for the any-state entries and the longest state list, so that a
// change never grows the list.
void ActorStateMachine::ReserveLiveEntries() {
    // With 2 any-state bindings and state lists of 3 and 5 this reserves 7, as the lists of two
    // states are not live together.
    size_t longest = 0;
    for (const auto& [state, bindings] : _directStateBindings) longest = std::max(longest, bindings.size());
    _liveEntries.reserve(_anyStateBindings.size() + longest);
}

// EvaluateInFull skips both callback walks while this is false, so an edit of either container has
// to end here.
void ActorStateMachine::NoteCallbackTransitions() {
    _hasCallbackTransitions = !_anyCallbackTransitions.empty() || !_callbackDirectTransitions.empty();
}

void ActorStateMachine::AddCallbackTransition(const CallbackTransitionInfo& info) {
    if (info.fromState == nullptr)
        _anyCallbackTransitions.push_back(info);
    else
        _callbackDirectTransitions[info.fromState].push_back(info);
    NoteCallbackTransitions();
}

void ActorStateMachine::RemoveCallbackTransition(const CallbackTransitionInfo& info) {
    if (info.fromState == nullptr) {
        auto found = std::find(_anyCallbackTransitions.begin(), _anyCallbackTransitions.end(), info);
        if (found != _anyCallbackTransitions.end()) _anyCallbackTransitions.erase(found);
        NoteCallbackTransitions();
        return;
    }
    auto list = _callbackDirectTransitions.find(info.fromState);
    if (list == _callbackDirectTransitions.end()) return;
    auto found = std::find(list->second.begin(), list->second.end(), info);
    if (found != list->second.end()) list->second.erase(found);
    // An empty list left in the map would keep _hasCallbackTransitions true.
    if (list->second.empty()) _callbackDirectTransitions.erase(list);
    NoteCallbackTransitions();
}

// The binding becomes a live entry when the list of fromState is next built; if that is happening
// right now, the loop in BuildCurrentEntries still reaches it.
void ActorStateMachine::AddFinishTransition(IActorState* fromState, IActorState* toState) {
    _directStateBindings[fromState].push_back(MakeFinishBinding(fromState, toState));
    ReserveLiveEntries();
}

} // namespace kestrun
