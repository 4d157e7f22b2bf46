/*
 * Moves an actor between states: it holds one current state, tests the transitions leading out of
 * it and switches to the state they decide on. Bindings become live entries in one list, any-state
 * entries first, the current state's behind them. Evaluation yields a decision; StartState carries
 * it out by swapping state instances, rebuilding the current state's entries and evaluating again.
 * Poolable states and transition clones come from the pool and go back on a change or in Finish.
 * Initialize must precede Start, and lookups compare assets, not clones.
 */
#include "framework/actors/core/machines/actor_state_machine.h"

#include <algorithm>
#include <string>

#include "framework/actors/core/mains/main_behaviour.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

namespace {

const char* const kNotInitialized = "You have to initialize this state machine first!";

std::string StateText(IActorState* state) { return state == nullptr ? std::string("null") : state->name(); }

IPoolableScriptableObject* AsPoolable(IActorState* state) { return dynamic_cast<IPoolableScriptableObject*>(state); }

} // namespace

// A null FromState puts a binding in the any-state list; others are keyed by the asset pointer
// that BuildCurrentEntries looks up later. Bindings are appended, so whatever AddFinishTransition
// stored earlier stays in place.
void ActorStateMachine::Initialize(const std::vector<ActorStateBinding>& assetStateBindings,
                                   IScriptableObjectPool* pool) {
    scriptableObjectPool_ = pool;
    for (const ActorStateBinding& binding : assetStateBindings) {
        // Finish bindings need a ToState as well, although their live entry leads to
        // NextStateOnFinish.
        if (binding.ToState.get() == nullptr) {
            engine::Debug::LogError("ToState cannot be null!");
            continue;
        }
        if (IActorState* from = binding.FromState.get())
            directStateBindings_[from].push_back(binding);
        else
            anyStateBindings_.push_back(binding);
    }
    ReserveLiveEntries();
    isInitialized_ = true;
}

// A state that is not poolable serves as its own instance; a poolable one is cloned. Null comes
// back for a null state, a missing pool or a refused clone, so callers have to check the result.
IActorState* ActorStateMachine::TakeInstance(IActorState* state) {
    if (state == nullptr || !state->IsPoolableScriptableObject()) return state;
    if (scriptableObjectPool_ == nullptr) {
        engine::Debug::LogError(MainName(actor_.get()) + " failed to provide ScriptableObjectPool!");
        return nullptr;
    }
    IPoolableScriptableObject* clone = scriptableObjectPool_->Retrieve(AsPoolable(state));
    return clone == nullptr ? nullptr : dynamic_cast<IActorState*>(clone);
}

// Checks the conditions without retrieving anything, so StartState can turn a change down before
// the old state has run its exit.
bool ActorStateMachine::CanTakeInstance(IActorState* state) const {
    if (state == nullptr) return false;
    if (!state->IsPoolableScriptableObject()) return true;
    if (scriptableObjectPool_ == nullptr) return false;
    IPoolableScriptableObject* original = AsPoolable(state);
    return original != nullptr && (!original->IsInitialized() || original->OwnerPool() == scriptableObjectPool_);
}

// Null and non-poolable states are ignored, which lets StartState and Finish pass whatever they
// hold, even when there is no current state.
void ActorStateMachine::ReturnInstance(IActorState* instance) {
    if (instance == nullptr || !instance->IsPoolableScriptableObject() || scriptableObjectPool_ == nullptr) return;
    scriptableObjectPool_->Return(AsPoolable(instance));
}

// Null means no asset, no pool or a refused clone, and the caller then adds no entry. The clone is
// given the ToState asset rather than an instance, because IsReentry compares assets and
// StartState makes the instance itself.
ActorStateTransition* ActorStateMachine::TakeTransitionClone(const ActorStateBinding& binding,
                                                             IActorState* fromInstance) {
    ActorStateTransition* asset = binding.Transition.Transition.get();
    if (asset == nullptr || scriptableObjectPool_ == nullptr) return nullptr;
    auto* clone = scriptableObjectPool_->Retrieve(asset);
    if (clone == nullptr) return nullptr;
    clone->CheckoutStartEvaluate(actor_.get(), fromInstance, binding.ToState.get(), binding.DisallowReenter,
                                 binding.SupersedeDirectEvaluation);
    EnterTrigger(clone);
    return clone;
}

// Callers name triggers by asset, so the table maps the asset to the clone that is being
// evaluated. If two bindings share one trigger asset, the second clone still becomes a live entry,
// but PrimeTrigger and CancelTrigger reach the first.
void ActorStateMachine::EnterTrigger(ActorStateTransition* clone) {
    auto* trigger = dynamic_cast<TriggerActorStateTransition*>(clone);
    if (trigger == nullptr) return;
    auto* asset = static_cast<TriggerActorStateTransition*>(trigger->Asset());
    if (LiveTrigger(asset) != nullptr) {
        // One live clone per trigger asset: the first one keeps the table.
        engine::Debug::LogError("Trigger " + asset->name() + " has a live clone already; the first one is kept.");
        return;
    }
    triggerTransitionDictionary_.emplace_back(asset, trigger);
}

void ActorStateMachine::ReturnTransitionClone(ActorStateTransition* clone) {
    clone->CheckoutStopEvaluate();
    // Searched by clone, not by asset: handing back a second clone of the same trigger must not
    // remove the first one's row.
    auto live = std::find_if(triggerTransitionDictionary_.begin(), triggerTransitionDictionary_.end(),
                             [clone](const auto& entry) { return entry.second == clone; });
    if (live != triggerTransitionDictionary_.end()) triggerTransitionDictionary_.erase(live);
    if (scriptableObjectPool_ != nullptr) scriptableObjectPool_->Return(clone);
}

TriggerActorStateTransition* ActorStateMachine::LiveTrigger(TriggerActorStateTransition* asset) const {
    for (const auto& [key, clone] : triggerTransitionDictionary_)
        if (key == asset) return clone;
    return nullptr;
}

// Expects currentState_ to be set and the list to hold just the any-state entries, since the new
// entries are appended behind them. Bindings are keyed by asset, hence the lookup through
// RealReference.
void ActorStateMachine::BuildCurrentEntries() {
    auto bindings = directStateBindings_.find(currentState_->RealReference());
    if (bindings == directStateBindings_.end()) return;
    // By index: a transition's start hook may add finish bindings.
    for (size_t i = 0; i < bindings->second.size(); ++i) {
        const ActorStateBinding& binding = bindings->second[i];
        if (binding.Transition.TransitionOnFinish) {
            PushEntry({nullptr, true, binding.Transition.NextStateOnFinish.get()});
            continue;
        }
        // Read before the clone is taken: its start hook may add a binding to this vector, which
        // can move the storage and leave `binding` dangling.
        IActorState* target = binding.ToState.get();
        ActorStateTransition* clone = TakeTransitionClone(binding, currentState_);
        if (clone == nullptr) {
            engine::Debug::LogError("A binding of " + StateText(currentState_) +
                                    " has neither a transition nor a finish entry; skipped.");
            continue;
        }
        PushEntry({clone, false, target});
    }
}

// Keeps liveEntries_ and testCount_ in step and mirrors the first kInlineTests tests. With 11
// entries present, a twelfth goes to liveEntries_ alone; testCount_ becomes 12, and
// EvaluateTransitions then takes the full path instead of the inline loop.
void ActorStateMachine::PushEntry(const LiveEntry& entry) {
    if (testCount_ == UINT16_MAX) {
        engine::Debug::LogError(MainName(actor_.get()) + " state machine has more than " +
                                std::to_string(UINT16_MAX) + " live transitions; the rest are skipped.");
        // The clone is already checked out and no entry will hold it, so it has to go back here.
        if (entry.Transition != nullptr) ReturnTransitionClone(entry.Transition);
        return;
    }
    ActorStateTransition* test = entry.TransitionOnFinish ? nullptr : entry.Transition;
    if (testCount_ < kInlineTests) inlineTests_[testCount_] = test;
    liveEntries_.push_back(entry);
    ++testCount_;
}

// Slots of inlineTests_ past the new count keep their old pointers; testCount_ bounds the inline
// loop, and PushEntry overwrites them as the list grows again.
void ActorStateMachine::TruncateEntries(uint32_t count) {
    liveEntries_.resize(count);
    testCount_ = static_cast<uint16_t>(count);
}

// A state change passes false, so the any-state clones keep running along with what they have
// gathered, such as a primed trigger. Finish passes true to empty the whole list.
void ActorStateMachine::HandBackEntries(bool anyState) {
    // From the first: the current state's entries follow the any-state ones.
    for (uint32_t i = anyEntryCount_; i < liveEntries_.size(); ++i)
        if (ActorStateTransition* clone = liveEntries_[i].Transition) ReturnTransitionClone(clone);
    TruncateEntries(anyEntryCount_);
    if (!anyState) return;
    for (uint32_t i = 0; i < liveEntries_.size(); ++i)
        if (ActorStateTransition* clone = liveEntries_[i].Transition) ReturnTransitionClone(clone);
    TruncateEntries(0);
    anyEntryCount_ = 0;
}

void ActorStateMachine::Start(IMainBehaviour* actor, IActorState* initialActorState) {
    if (!isInitialized_) {
        engine::Debug::LogError(kNotInitialized);
        return;
    }
    if (isRunning_) {
        engine::Debug::LogError("State machine is already running. You have to Finish it in order to start it again.");
        return;
    }
    actor_ = actor;
    IActorState* instance = TakeInstance(initialActorState);
    if (instance == nullptr) {
        // Never run without a current state.
        engine::Debug::LogError(MainName(actor) + " has no initial state to start with.");
        return;
    }
    currentState_ = instance;
    // Any-state clones are taken once per run and have no from-state instance. They must be pushed
    // before the current state's entries, because anyEntryCount_ marks the border between the two
    // groups.
    for (const ActorStateBinding& binding : anyStateBindings_) {
        ActorStateTransition* clone = TakeTransitionClone(binding, nullptr);
        if (clone != nullptr)
            PushEntry({clone, binding.Transition.TransitionOnFinish, binding.Transition.NextStateOnFinish.get()});
    }
    anyEntryCount_ = testCount_;
    BuildCurrentEntries();
    const bool debug = actor != nullptr && actor->CanDebug();
    if (debug)
        engine::Debug::Log(MainName(actor) + " Will be starting with initial state " + StateText(currentState_));
    currentState_->CheckoutEnter(actor);
    // Listeners hear of the initial state after it has entered; on later changes StartState tells
    // them before the new state enters.
    onStateTransition.Invoke(nullptr, currentState_, nullptr);
    isRunning_ = true;
    EvaluateTransitions();
    if (debug) engine::Debug::Log(MainName(actor) + " state machine started...");
}

// The target must be an asset: the current state may be a clone, so its RealReference is what gets
// compared.
bool ActorStateMachine::IsReentry(IActorState* target) const {
    return target != nullptr && target == currentState_->RealReference();
}

// The copy keeps the decision's transition pointer valid if a hook edits the callback lists during
// the change. A record without a toState gives an empty decision, and evaluation moves on to the
// next source.
ActorStateMachine::Decision ActorStateMachine::Taken(const CallbackTransitionInfo& info) {
    if (info.toState == nullptr) return {};
    takenCallback_ = info;
    return {info.toState, &takenCallback_};
}

ActorStateMachine::Decision ActorStateMachine::EvaluateAnyCallbacks() {
    // By index, on a copy of the predicate: a callback may change the list.
    for (size_t i = 0; i < anyCallbackTransitions_.size(); ++i) {
        TransitionPredicate callback = anyCallbackTransitions_[i].Callback;
        if (!callback() || i >= anyCallbackTransitions_.size()) continue;
        const CallbackTransitionInfo& info = anyCallbackTransitions_[i];
        if (info.disallowReenter && IsReentry(info.toState)) return {};
        return Taken(info);
    }
    return {};
}

ActorStateMachine::Decision ActorStateMachine::EvaluateCurrentCallbacks() {
    if (callbackDirectTransitions_.empty()) return {};
    IActorState* key = currentState_->RealReference();
    auto list = callbackDirectTransitions_.find(key);
    if (list == callbackDirectTransitions_.end()) return {};
    for (size_t i = 0; i < list->second.size(); ++i) {
        TransitionPredicate callback = list->second[i].Callback;
        if (!callback()) continue;
        list = callbackDirectTransitions_.find(key);
        if (list == callbackDirectTransitions_.end() || i >= list->second.size()) return {};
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
    for (uint32_t i = begin; i < end && i < liveEntries_.size(); ++i) {
        const LiveEntry& entry = liveEntries_[i];
        // A finish entry blocks what follows it until the state has finished, then serves as a
        // fallback. With a finish entry to A followed by a transition to B, an unfinished state
        // leaves B untested; once finished, B wins if its test passes, otherwise A is taken.
        if (entry.TransitionOnFinish) {
            if (!currentState_->IsFinished()) return decision;
            decision = {entry.NextStateOnFinish, nullptr};
            continue;
        }
        ActorStateTransition* clone = entry.Transition;
        // Asking twice could change the answer: a primed trigger clears its flag when it passes,
        // so a second Evaluate would report false and lose the change.
        const bool passed = (i == begin && beginPassed) || clone->Evaluate(main);
        if (!passed) continue;
        if (clone->DisallowReenter() && IsReentry(clone->ToState())) continue;
        return {clone->ToState(), clone};
    }
    return decision;
}

// The any-state decision is held back while the current state's entries are tested, and it is used
// if they decide nothing. With 2 any-state entries and `from` at 1, the first walk covers entry 1
// and the second starts at 2; with `from` at 3 the any-state walk is skipped.
void ActorStateMachine::EvaluateLists(uint32_t from, bool fromPassed, IMainBehaviour* main) {
    Decision any;
    const uint32_t anyCount = anyEntryCount_;
    if (from < anyCount) {
        any = EvaluateList(from, anyCount, main, fromPassed);
        // A finish decision carries no transition, so it cannot supersede the current state's
        // entries.
        if (any.next != nullptr && any.transition != nullptr && any.transition->SupersedeDirectEvaluation())
            return StartState(any.next, any.transition);
        from = anyCount;
        fromPassed = false;
    }
    const Decision decided = EvaluateList(from, testCount_, main, fromPassed);
    if (decided.next != nullptr) return StartState(decided.next, decided.transition);
    if (any.next != nullptr) StartState(any.next, any.transition);
}

void ActorStateMachine::EvaluateInFull() {
    if (hasCallbackTransitions_) {
        Decision decision = EvaluateAnyCallbacks();
        if (decision.next == nullptr) decision = EvaluateCurrentCallbacks();
        if (decision.next != nullptr) return StartState(decision.next, decision.transition);
    }
    EvaluateLists(0, false, actor_.get());
}

// Each change evaluates again from inside this call, so a chain is a recursion that chainDepth_
// counts. The first change of a chain runs at depth 0 and the 64th at 63; the next one finds 64
// and is refused, leaving the current state as it is.
void ActorStateMachine::StartState(IActorState* toState, IActorStateTransition* transition) {
    IMainBehaviour* main = actor_.get();
    if (chainDepth_ >= kMaxChainDepth) {
        engine::Debug::LogError(MainName(main) + " state machine stopped a chain of more than " +
                                std::to_string(kMaxChainDepth) + " state changes at " + StateText(currentState_) +
                                " -> " + StateText(toState));
        return;
    }
    if (main != nullptr && main->CanDebug()) {
        engine::Debug::Log(MainName(main) + " Will be starting a new state with name = " + StateText(toState) +
                           " - " + StateText(toState));
        engine::Debug::Log(MainName(main) + " exiting it's current state " + StateText(currentState_));
    }
    // The pool is checked before the old state is left, so a missing pool
    // leaves the machine in its state instead of in none; the clone itself is
    // taken after the exit, so its retrieval hook follows the old state's exits.
    if (!CanTakeInstance(toState)) {
        if (toState != nullptr) TakeInstance(toState); // logs why
        return;
    }
    IActorState* old = currentState_;
    if (old != nullptr) old->CheckoutExit();
    IActorState* instance = TakeInstance(toState);
    if (instance == nullptr) {
        // The pool refused the clone after the exit: the machine is left in no state.
        ReturnInstance(old);
        // The any-state entries stay live and isRunning_ stays true. EvaluateTransitions returns
        // at once while there is no current state; SetState can supply one, and Finish still
        // cleans up.
        HandBackEntries(false);
        currentState_ = nullptr;
        return;
    }
    // The hook and the listeners run while both instances are still held: the old one has exited
    // but is not yet returned, the new one has not entered. HandBackEntries must come later, as it
    // may return the very clone `transition` points to.
    if (transition != nullptr) transition->OnTransition(main, old, instance);
    onStateTransition.Invoke(old, instance, transition);
    ReturnInstance(old);
    HandBackEntries(false);
    currentState_ = instance;
    // Built before the state enters, so code run on entry can already prime the new state's
    // triggers.
    BuildCurrentEntries();
    instance->CheckoutEnter(main);
    ++chainDepth_;
    EvaluateTransitions();
    --chainDepth_;
}

// The state exits while its transition clones are still checked out, and its instance is returned
// after them. The bindings and isInitialized_ are kept, so Start can be called again without
// Initialize.
void ActorStateMachine::Finish() {
    if (!isInitialized_) {
        engine::Debug::LogError(kNotInitialized);
        return;
    }
    if (!isRunning_) {
        engine::Debug::LogError("State machine is already NOT running. You have to Start it in order to finish it.");
        return;
    }
    IMainBehaviour* main = actor_.get();
    const bool debug = main != nullptr && main->CanDebug();
    if (debug) engine::Debug::Log(MainName(main) + " ending state machine with state " + StateText(currentState_));
    if (currentState_ != nullptr) currentState_->CheckoutExit();
    HandBackEntries(true);
    ReturnInstance(currentState_);
    currentState_ = nullptr;
    isRunning_ = false;
    if (debug) engine::Debug::Log(MainName(main) + " state machine finished...");
}

// Without a transition no OnTransition hook runs, and listeners receive null as the third
// argument.
void ActorStateMachine::SetState(IActorState* state) { StartState(state, nullptr); }

// Skips evaluation altogether: priming, inversion and DisallowReenter are not consulted. The
// trigger must belong to a live entry, either any-state or of the current state.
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

// Does nothing when the trigger has no live clone; the request is not remembered for a later
// state. ContainsTrigger tells beforehand whether it would have an effect.
void ActorStateMachine::PrimeTrigger(TriggerActorStateTransition* triggerAsset) {
    if (TriggerActorStateTransition* live = LiveTrigger(triggerAsset)) live->PrimeTrigger();
}

void ActorStateMachine::CancelTrigger(TriggerActorStateTransition* triggerAsset) {
    if (TriggerActorStateTransition* live = LiveTrigger(triggerAsset)) live->CancelTrigger();
}

// Room for the any-state entries and the longest state list, so that a
// change never grows the list.
void ActorStateMachine::ReserveLiveEntries() {
    // With 2 any-state bindings and state lists of 3 and 5, room is made for 7 entries.
    size_t longest = 0;
    for (const auto& [state, bindings] : directStateBindings_) longest = std::max(longest, bindings.size());
    liveEntries_.reserve(anyStateBindings_.size() + longest);
}

void ActorStateMachine::NoteCallbackTransitions() {
    hasCallbackTransitions_ = !anyCallbackTransitions_.empty() || !callbackDirectTransitions_.empty();
}

// fromState has to be the asset, since EvaluateCurrentCallbacks looks the list up by the current
// state's RealReference and a pooled clone would not match.
void ActorStateMachine::AddCallbackTransition(const CallbackTransitionInfo& info) {
    if (info.fromState == nullptr)
        anyCallbackTransitions_.push_back(info);
    else
        callbackDirectTransitions_[info.fromState].push_back(info);
    NoteCallbackTransitions();
}

// Takes out the first equal record, so a record added twice needs two calls. An unknown one
// changes nothing.
void ActorStateMachine::RemoveCallbackTransition(const CallbackTransitionInfo& info) {
    if (info.fromState == nullptr) {
        auto found = std::find(anyCallbackTransitions_.begin(), anyCallbackTransitions_.end(), info);
        if (found != anyCallbackTransitions_.end()) anyCallbackTransitions_.erase(found);
        NoteCallbackTransitions();
        return;
    }
    auto list = callbackDirectTransitions_.find(info.fromState);
    if (list == callbackDirectTransitions_.end()) return;
    auto found = std::find(list->second.begin(), list->second.end(), info);
    if (found != list->second.end()) list->second.erase(found);
    // An emptied list must leave the map, because NoteCallbackTransitions judges by the map being
    // empty; a leftover key would keep evaluations off the inline path.
    if (list->second.empty()) callbackDirectTransitions_.erase(list);
    NoteCallbackTransitions();
}

// Live entries already built are not touched: a finish transition added for the current state
// counts from the next time that state is entered, unless BuildCurrentEntries is still walking its
// bindings.
void ActorStateMachine::AddFinishTransition(IActorState* fromState, IActorState* toState) {
    directStateBindings_[fromState].push_back(MakeFinishBinding(fromState, toState));
    ReserveLiveEntries();
}

} // namespace kestrun
