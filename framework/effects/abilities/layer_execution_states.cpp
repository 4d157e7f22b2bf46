/*
 * Keeps at most one sub-behaviour running for each distinct object of an observable list while the
 * state is entered. Entry empties the maps, begins a snapshot of the list and then subscribes to
 * it; after that the list events drive BeginListed and StopListed, until exit stops what is left
 * and unsubscribes. The maps are keyed by the listed object and hold what runs for it, which may
 * be a pooled instance. A sub-behaviour that ends by itself is dealt with through the list: its
 * handler removes the listed object, and the remove event leads to StopListed.
 */
#include "framework/effects/abilities/layer_execution_states.h"

#include <algorithm>

#include "framework/effects/abilities/pluggable_options.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

engine::SceneObject* LayerExecutionState::RunningObjectOf(engine::SceneObject* listed) const {
    const SceneObjectRef* running = executed_.Find(listed);
    return running == nullptr ? nullptr : running->get();
}

void LayerExecutionState::InitializeBeforeBegin(IScriptableObjectPool* pool) {
    TryInitializeIfInitializedSubState(BeforeBeginOperation(), pool);
}

// The State kind skips the read here and reads its list field at each entry instead, so for a
// given kind just one of this method and OnActorEnter fills layerList_.
void LayerExecutionState::OnGetVariablesFromActor() {
    if (kind_ != Kind::State) layerList_.Get(VariableBlackboard());
}

void LayerExecutionState::OnActorEnter() {
    if (kind_ == Kind::State) layerList_.Get(VariableBlackboard());
    // An entry left from an earlier run would make BeginListed take its object for one already
    // begun and skip it.
    executed_.Clear();
    executedStates_.Clear();
    executedMains_.Clear();
    const std::shared_ptr<List> list = layerList_.Value();
    // Without a list the state stays entered with nothing running and nothing followed; exit then
    // has no entries to stop.
    if (!list) {
        SubBehaviourLinks::LogContentError(this, "no layer list to run");
        return;
    }
    list->InitializeIfNot();
    // Beginning may change the list; the objects listed at the entry begin.
    const std::vector<SceneObjectRef> listed(list->begin(), list->end());
    for (const SceneObjectRef& object : listed) BeginListed(object.get());
    Follow(list);
}

// Stops entries in list order first, then those the list no longer holds, in map order. With list
// [A, B] and entries B, A, C the order is A, B, C. An object listed twice is collected twice, but
// its second StopListed finds no entry and returns.
void LayerExecutionState::OnActorExit() {
    // The keys are gathered before anything stops, because StopListed erases from executed_ and
    // would disturb a loop running over it.
    std::vector<engine::SceneObject*> order;
    if (const std::shared_ptr<List> list = followed_.lock())
        for (const SceneObjectRef& object : *list)
            if (executed_.Contains(object.get())) order.push_back(object.get());
    // Whatever left the list without a remove event (a cleared list) stops too.
    for (const auto& entry : executed_)
        if (std::find(order.begin(), order.end(), entry.first) == order.end()) order.push_back(entry.first);
    for (engine::SceneObject* listed : order) StopListed(listed);
    Unfollow();
}

// Passes the update on to what runs, except for the State kind, which does no more than the base
// class. Nothing is passed on while this state is not running.
void LayerExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (kind_ == Kind::State || !IsRunning()) return;
    if (MonoStateComponent* operation = BeforeBeginOperation()) operation->UpdateDataRecursively(Main());
    if (kind_ == Kind::Main) {
        // Updates run over a copy, since a sub-main may stop during its update and have its entry
        // erased from executed_.
        std::vector<SceneObjectRef> running;
        for (const auto& entry : executed_) running.push_back(entry.second);
        for (const SceneObjectRef& object : running)
            if (object.get() != nullptr)
                if (auto* sub = object->GetComponent<IMainBehaviour>()) sub->UpdateDataRecursively();
        return;
    }
    // Copied for the same reason as above. States are updated before sub-mains, and they get the
    // owner's main because they were entered with it, while a sub-main updates as its own main.
    std::vector<engine::InterfaceRef<IActorState>> states;
    for (const auto& entry : executedStates_) states.push_back(entry.second);
    std::vector<engine::InterfaceRef<IMainBehaviour>> mains;
    for (const auto& entry : executedMains_) mains.push_back(entry.second);
    for (const auto& state : states)
        if (IActorState* live = state.get()) live->UpdateDataRecursively(Main());
    for (const auto& sub : mains)
        if (IMainBehaviour* live = sub.get()) live->UpdateDataRecursively();
}

// Null means either no object or no component, and just the second is logged. The stop methods
// accept null and then unsubscribe and forget without stopping anything.
PluggableOptions* LayerExecutionState::OptionsOf(engine::SceneObject* object) {
    PluggableOptions* options = object == nullptr ? nullptr : object->GetComponent<PluggableOptions>();
    if (options == nullptr && object != nullptr)
        SubBehaviourLinks::LogContentError(this, object->name() + " has no PluggableOptions");
    return options;
}

void LayerExecutionState::BeginListed(engine::SceneObject* listed) {
    if (listed == nullptr) return;
    // One run per listed object and entry: a repeated object is not begun twice.
    if (executed_.Contains(listed)) return;
    switch (kind_) {
        case Kind::Main: BeginSubMain(listed); return;
        case Kind::State: BeginState(listed); return;
        // The choice is read from the listed object, not from its instance, so a template needs
        // its own PluggableOptions; without them nothing begins and no entry is made.
        case Kind::ByOptions: {
            PluggableOptions* options = OptionsOf(listed);
            if (options == nullptr) return;
            if (options->Type() == PluggableType::State) BeginState(listed);
            if (options->Type() == PluggableType::Main) BeginSubMain(listed);
            return;
        }
    }
}

void LayerExecutionState::StopListed(engine::SceneObject* listed) {
    const SceneObjectRef* found = executed_.Find(listed);
    // Nothing runs for an object this entry did not begin.
    if (found == nullptr) return;
    // Fetched now because Forget later erases the entry that found points into.
    engine::SceneObject* running = found->get();
    if (kind_ == Kind::ByOptions) {
        PluggableOptions* options = OptionsOf(listed);
        // The map filled at the beginning decides, not the current Type(), so an object is stopped
        // the way it was begun even if its options were reconfigured meanwhile.
        const bool isState = executedStates_.Contains(listed);
        if (isState) {
            StopState(listed, running, options);
        } else {
            StopSubMain(listed, running, options);
        }
        return;
    }
    // These two kinds take the options from the running object, whereas ByOptions above takes them
    // from the listed one.
    if (kind_ == Kind::Main) {
        StopSubMain(listed, running, OptionsOf(running));
    } else {
        StopState(listed, running, OptionsOf(running));
    }
}

// Order matters here: the entry, link and stop subscription are in place before the sub-main is
// initialised and begun. Every early return comes before the insert, so a failed attempt leaves no
// entry and a later add of the same object can try again.
void LayerExecutionState::BeginSubMain(engine::SceneObject* listed) {
    engine::SceneObject* running = SubBehaviourLinks::RunningObjectFor(listed, Actor()->GOPool(), this);
    if (running == nullptr) return;
    IRelationObject* relation = SubBehaviourLinks::RelationObjectOf(running);
    IMainBehaviour* sub = relation == nullptr ? nullptr : relation->OwnerMain();
    if (sub == nullptr) {
        SubBehaviourLinks::LogContentError(this, running->name() + " has no relation object with a main to run");
        return;
    }
    // Recorded before it begins, so a sub-main that stops as it begins finds its entry.
    executed_.Insert(listed, running);
    if (kind_ == Kind::ByOptions) executedMains_.Insert(listed, sub);
    Links().TryLink(SubBehaviourLinks::OwnerRelation(*this), relation);
    sub->SubscribeOnMainStop({this, &LayerExecutionState::OnSubMainStop});
    // Only ByOptions hands the owner's update handler down; a runner of kind Main leaves the
    // sub-main's handler as it is.
    if (kind_ == Kind::ByOptions) sub->SetConfiguredUpdateHandler(Main()->ConfiguredUpdateHandler());
    sub->InitializeIfNot();
    // The operation needs a sub-main that is initialised but not yet begun, so it stays between
    // these two calls.
    if (MonoStateComponent* operation = BeforeBeginOperation()) operation->CheckoutInstant(sub);
    sub->BeginIfNot();
}

void LayerExecutionState::BeginState(engine::SceneObject* listed) {
    engine::SceneObject* running = SubBehaviourLinks::RunningObjectFor(listed, Actor()->GOPool(), this);
    if (running == nullptr) return;
    IActorState* state = running->GetComponent<IActorState>();
    if (state == nullptr) {
        SubBehaviourLinks::LogContentError(this, running->name() + " has no state to enter");
        return;
    }
    TryInitializeIfInitializedSubState(state, Actor()->SOPool());
    // Recorded and subscribed before the state is entered, so one that finishes while entering
    // already has the entry ListedFor searches.
    executed_.Insert(listed, running);
    if (kind_ == Kind::ByOptions) executedStates_.Insert(listed, state);
    state->SubscribeOnStateFinish({this, &LayerExecutionState::OnStateFinished});
    state->CheckoutEnter(Main());
}

void LayerExecutionState::Forget(engine::SceneObject* listed) {
    // Every runner drops the entry: a stopped (perhaps returned and reused)
    // instance is no longer this layer's to update or stop.
    executed_.Erase(listed);
    executedStates_.Erase(listed);
    executedMains_.Erase(listed);
}

// Link, subscription and entry go first and the stop comes last, so a list change caused by the
// stop finds no entry for this object. Without options, or with stop-if-removed off, the sub-main
// is let go of but not stopped.
void LayerExecutionState::StopSubMain(engine::SceneObject* listed, engine::SceneObject* running,
                                      PluggableOptions* options) {
    IRelationObject* relation = SubBehaviourLinks::RelationObjectOf(running);
    Links().TryUnlink(SubBehaviourLinks::OwnerRelation(*this), relation);
    IMainBehaviour* sub = relation == nullptr ? nullptr : relation->OwnerMain();
    if (sub != nullptr) sub->UnsubscribeOnMainStop({this, &LayerExecutionState::OnSubMainStop});
    Forget(listed);
    if (sub != nullptr && options != nullptr && options->StopIfRemovedFromList()) sub->StopIfNot();
}

void LayerExecutionState::StopState(engine::SceneObject* listed, engine::SceneObject* running,
                                    PluggableOptions* options) {
    IActorState* state = running == nullptr ? nullptr : running->GetComponent<IActorState>();
    if (state != nullptr) state->UnsubscribeOnStateFinish({this, &LayerExecutionState::OnStateFinished});
    // The running check skips a state that has already finished by itself and reached this point
    // through its removal from the list.
    if (state != nullptr && options != nullptr && options->StopIfRemovedFromList() && state->IsRunning())
        state->CheckoutExit();
    Forget(listed);
    // The return to the pool depends on its own flag, not on stop-if-removed, and comes after the
    // exit and Forget so that no entry still points at a returned instance.
    if (running != nullptr && options != nullptr && options->HandlePoolReturnOnStop())
        if (auto* member = running->GetComponent<GOPoolMember>()) member->ReturnPool();
}

// Searches by value, as the maps are keyed the other way round. If template T runs as instance T1,
// the entry is T -> T1 and asking for T1 gives T; an object with no entry gives itself.
engine::SceneObject* LayerExecutionState::ListedFor(engine::SceneObject* running) const {
    for (const auto& entry : executed_)
        if (entry.second.get() == running) return entry.first;
    return running;
}

void LayerExecutionState::RemoveFromListBySelf(engine::SceneObject* running) {
    if (running == nullptr) return;
    auto* options = running->GetComponent<PluggableOptions>();
    if (options == nullptr || !options->RemoveFromListOnFinishOrStop()) return;
    // The list holds the template rather than its instance, so the running object has to be
    // translated back before Remove can match it.
    if (const std::shared_ptr<List> list = followed_.lock()) list->Remove(ListedFor(running));
}

// Does no cleanup of its own: if the options do not ask for removal, the entry stays until the
// object leaves the list or this state exits.
void LayerExecutionState::OnSubMainStop(IMainBehaviour* main) {
    RemoveFromListBySelf(SubBehaviourLinks::SceneObjectOf(main));
}

void LayerExecutionState::OnStateFinished(IActorState* state) {
    // IActorState alone gives no scene object, so the state is cast to its component; a state that
    // is not a component yields null and nothing is removed.
    auto* component = dynamic_cast<engine::Component*>(state);
    RemoveFromListBySelf(component == nullptr ? nullptr : component->sceneObject());
}

void LayerExecutionState::OnListAdd(List*, SceneObjectRef item) { BeginListed(item.get()); }

void LayerExecutionState::OnListRemove(List*, SceneObjectRef item) { StopListed(item.get()); }

// The old object is stopped first, so setting an index to the object it already holds works as a
// restart: B's entry is dropped, and BeginListed then finds none and begins B again.
void LayerExecutionState::OnListSetIndex(List*, int, SceneObjectRef old, SceneObjectRef item) {
    StopListed(old.get());
    BeginListed(item.get());
}

void LayerExecutionState::OnListChange(List* list) {
    // A cleared list raises no removes; what it no longer holds stops here.
    std::vector<engine::SceneObject*> gone;
    // Collected first because StopListed erases from executed_. With A and B running, a cleared
    // list gives gone = [A, B], while objects still listed are left alone.
    for (const auto& entry : executed_)
        if (!list->Contains(entry.first)) gone.push_back(entry.first);
    for (engine::SceneObject* listed : gone) StopListed(listed);
}

void LayerExecutionState::Follow(const std::shared_ptr<List>& list) {
    // Leaving the former list first keeps the handlers on one list at a time.
    Unfollow();
    list->onAdd.Subscribe({this, &LayerExecutionState::OnListAdd});
    list->onRemove.Subscribe({this, &LayerExecutionState::OnListRemove});
    list->onSetIndex.Subscribe({this, &LayerExecutionState::OnListSetIndex});
    list->onChange.Subscribe({this, &LayerExecutionState::OnListChange});
    followed_ = list;
}

// May be called with nothing followed. If the list has already been destroyed its subscriptions
// went with it, so only the weak reference is reset.
void LayerExecutionState::Unfollow() {
    if (const std::shared_ptr<List> list = followed_.lock()) {
        list->onAdd.Unsubscribe({this, &LayerExecutionState::OnListAdd});
        list->onRemove.Unsubscribe({this, &LayerExecutionState::OnListRemove});
        list->onSetIndex.Unsubscribe({this, &LayerExecutionState::OnListSetIndex});
        list->onChange.Unsubscribe({this, &LayerExecutionState::OnListChange});
    }
    followed_.reset();
}

void LayerExecutionState::Describe(engine::TypeBuilder<LayerExecutionState>& t) {
    // Just the list is described as a field; the maps and followed_ belong to a single entry, and
    // kind_ is set by the derived constructors.
    t.Base<MonoStateComponent>().Field<&LayerExecutionState::layerList_>("_layerList", engine::FieldAccess::Private);
}

// Repeated calls return at once, so the before-begin operation is offered for initialisation only
// once per runner.
void LayerMainBehaviourExecutionState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    InitializeBeforeBegin(pool);
    isInitialized_ = true;
}

void LayerMainBehaviourExecutionState::Describe(engine::TypeBuilder<LayerMainBehaviourExecutionState>& t) {
    using engine::FieldAccess;
    using Self = LayerMainBehaviourExecutionState;
    t.Base<LayerExecutionState>()
        .Field<&Self::beforeBeginOperation_>("_beforeBeginOperation", FieldAccess::Private)
        .Field<&Self::relationOtherToThis_>("_relationOtherToThis", FieldAccess::Private)
        .Field<&Self::relationThisToOther_>("_relationThisToOther", FieldAccess::Private);
}

// Follows the same once-only rule as the LayerMainBehaviourExecutionState version, with a flag of
// its own.
void LayerMainOrStateExecutionState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    InitializeBeforeBegin(pool);
    isInitialized_ = true;
}

void LayerMainOrStateExecutionState::Describe(engine::TypeBuilder<LayerMainOrStateExecutionState>& t) {
    using engine::FieldAccess;
    using Self = LayerMainOrStateExecutionState;
    t.Base<LayerExecutionState>()
        .Field<&Self::beforeBeginOperation_>("_beforeBeginOperation", FieldAccess::Private)
        .Field<&Self::relationOtherToThis_>("_relationOtherToThis", FieldAccess::Private)
        .Field<&Self::relationThisToOther_>("_relationThisToOther", FieldAccess::Private);
}

} // namespace kestrun
