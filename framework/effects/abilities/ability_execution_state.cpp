/*
 * Runs one pooled ability at a time and chains to the next through events and watched variables.
 * Entry resolves the owner's variables and calls ExecuteCurrentAbility, which takes an instance
 * from the pool, hooks its finished flag and its queue and transition events, and begins it. The
 * transition event leads through OnCanTransitionNextAbility to AdvanceAndExecute, at once or after
 * a wait for the trigger; that cuts the ability, moves the index and executes again. Natural
 * finish, cut and exit all unhook through StopTrackingCurrentAbility, which must use the same
 * handler form that was registered.
 */
#include "framework/effects/abilities/ability_execution_state.h"

#include <string>

#include "engine/core/objects/component_cast.h"

#include "framework/effects/abilities/ability_overriders.h"
#include "framework/effects/abilities/sub_behaviour_links.h"

namespace kestrun {

namespace {

template <class Key>
auto Lookup(const engine::Ref<Key>& key, IVariableBlackboard* blackboard) -> decltype(key->Get(blackboard)) {
    if (!key || blackboard == nullptr) return nullptr;
    return key->Get(blackboard);
}

} // namespace

// The owner's variables are looked up once per entry, whereas those of an ability are looked up
// for each instance. Either cast may give null: without a component the instance is not parented,
// and without an actor the ability receives a null executing actor.
void AbilityExecutionState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    isExecutingAbility_ = Lookup(isExecutingAbilityCVK_, blackboard);
    pool_ = Lookup(poolCVK_, blackboard);
    currentAbilityIndex_ = Lookup(currentAbilityIndexCVK_, blackboard);
    canReceiveNextAbilityInput_ = Lookup(canReceiveNextAbilityInputCVK_, blackboard);
    abilityTemplates_ = Lookup(abilityTemplatesCVK_, blackboard);
    doNextAbilityTrigger_ = Lookup(doNextAbilityTriggerCVK_, blackboard);
    ownerComponent_ = dynamic_cast<engine::Component*>(Actor());
    ownerActor_ = dynamic_cast<kestrun::Actor*>(Actor());
    ExecuteCurrentAbility();
}

void AbilityExecutionState::ExecuteCurrentAbility() {
    // Clearing the trigger first uses up the request that led here, so the new ability needs a
    // fresh one before it can chain.
    Write(doNextAbilityTrigger_, false);
    const ListOf<SceneObjectRef> templates = abilityTemplates_ ? abilityTemplates_->Value() : nullptr;
    const int index = currentAbilityIndex_ ? currentAbilityIndex_->Value() : 0;
    // The signed test comes before the cast to size_t below, so a negative index cannot turn into
    // a huge one. With three templates, 0 to 2 pass and 3 is logged. After a chain the current
    // ability is already null here, so a failed start leaves nothing for AdvanceAndExecute to act
    // on.
    if (!templates || index < 0 || index >= static_cast<int>(templates->size())) {
        SubBehaviourLinks::LogContentError(this, "ability index " + std::to_string(index) +
                                                     " is outside the template list of " +
                                                     std::to_string(templates ? templates->size() : 0));
        return;
    }
    currentAbilityTemplate_ = (*templates)[static_cast<size_t>(index)];
    ISceneObjectPoolKeeper* pool = pool_ ? pool_->Value().get() : nullptr;
    if (pool == nullptr || currentAbilityTemplate_.get() == nullptr) {
        SubBehaviourLinks::LogContentError(this, "no pool or no template for ability " + std::to_string(index));
        return;
    }
    engine::SceneObject* instance = pool->Retrieve(currentAbilityTemplate_.get());
    // One pass over the instance's components for its actor and its preset.
    kestrun::Actor* ability = nullptr;
    const AbilityBaseVBO* preset = nullptr;
    if (instance != nullptr)
        for (engine::Component* component : instance->components()) {
            // The first match of each kind is kept. The actor is required, but the preset may be
            // missing, and then the variables come from plain lookups.
            if (ability == nullptr) ability = engine::ComponentCast<kestrun::Actor>(component);
            if (preset == nullptr) preset = engine::ComponentCast<AbilityBaseVBO>(component);
        }
    if (ability == nullptr) {
        SubBehaviourLinks::LogContentError(this, "ability " + currentAbilityTemplate_->name() + " has no actor");
        return;
    }
    if (engine::Component* owner = ownerComponent_.get()) instance->transform()->SetParent(owner->transform(), true);
    currentAbilityInstanceActor_ = ability;
    // The ability is initialized before its blackboard is asked for, since the variables hooked
    // below are found through it.
    ability->InitializeIfNot();
    IVariableBlackboard* abilityBlackboard = ability->VariableBlackboard();
    // The ability's preset knows what it installed under the same keys.
    const AbilityBaseVBO::Installed* installed = preset == nullptr ? nullptr : preset->InstalledIn(abilityBlackboard);
    // Uses the preset's variable only when this runner's key is the very same key object and the
    // preset holds a variable for it; otherwise the key is looked up on the ability's blackboard.
    auto take = [&](const auto& key, const auto* presetKey, const auto& presetVariable) {
        return installed != nullptr && key.get() == presetKey && presetVariable ? presetVariable
                                                                                : Lookup(key, abilityBlackboard);
    };
    Write(take(executingActorCVK_, preset ? preset->ExecutingActorKey() : nullptr,
               installed ? installed->executingActor : nullptr),
          ActorValue(ownerActor_.get()));
    currentAbilityIsFinished_ = take(isAbilityFinishedCVK_, preset ? preset->IsAbilityFinishedKey() : nullptr,
                                     installed ? installed->isAbilityFinished : nullptr);
    finishedWatch_.Watch(currentAbilityIsFinished_, {this, &AbilityExecutionState::OnCurrentAbilityIsFinishedChanged});
    onCanQueueNextAbility_ = take(onCanQueueNextAbilityCVK_, preset ? preset->OnCanQueueNextAbilityKey() : nullptr,
                                  installed ? installed->onCanQueueNextAbility : nullptr);
    onCanTransitionNextAbility_ =
        take(onCanTransitionNextAbilityCVK_, preset ? preset->OnCanTransitionNextAbilityKey() : nullptr,
             installed ? installed->onCanTransitionNextAbility : nullptr);
    queueEvent_ = onCanQueueNextAbility_ ? onCanQueueNextAbility_->Value() : nullptr;
    transitionEvent_ = onCanTransitionNextAbility_ ? onCanTransitionNextAbility_->Value() : nullptr;
    if (ActorEventSignalContainer* event = queueEvent_.get())
        event->Register({this, &AbilityExecutionState::OnCanQueueNextAbility});
    if (ActorEventSignalContainer* event = transitionEvent_.get()) event->Register(TransitionHandler(transitionSlotB_));
    // Input stays closed until this ability raises its queue event, which calls
    // OnCanQueueNextAbility.
    Write(canReceiveNextAbilityInput_, false);
    onStartNewAbility.Invoke(instance);
    // Begin comes last, so that an ability which finishes or raises an event while it begins finds
    // the owner written, the handlers registered and the start listeners already told.
    ability->Begin();
}

void AbilityExecutionState::OnCanQueueNextAbility(kestrun::Actor*) { Write(canReceiveNextAbilityInput_, true); }

// Register and Unregister must be given the same slot, as the two slots name different methods.
// That lets a leftover handler be taken off without touching the running ability's one, even if
// both sit on the same event.
Action<kestrun::Actor*> AbilityExecutionState::TransitionHandler(bool slotB) {
    if (slotB) return {this, &AbilityExecutionState::OnCanTransitionB};
    return {this, &AbilityExecutionState::OnCanTransitionA};
}

// Suppose jab registered form A and was cut inside its raise: the slot flips and cross registers
// form B. A further raise of jab's event still calls A, which now fails this test and does
// nothing.
void AbilityExecutionState::OnCanTransitionA(kestrun::Actor* actor) {
    if (!transitionSlotB_) OnCanTransitionNextAbility(actor);
}

void AbilityExecutionState::OnCanTransitionB(kestrun::Actor* actor) {
    if (transitionSlotB_) OnCanTransitionNextAbility(actor);
}

void AbilityExecutionState::ReleaseStaleTransition() {
    if (ActorEventSignalContainer* event = staleTransitionEvent_.get()) event->Unregister(TransitionHandler(staleSlotB_));
    staleTransitionEvent_ = nullptr;
}

// Opens the transition window. A trigger that is already set chains within this call; otherwise
// the trigger is watched, and the window stays open until it is set, the ability finishes or the
// state exits.
void AbilityExecutionState::OnCanTransitionNextAbility(kestrun::Actor*) {
    ReleaseStaleTransition();
    // A cut inside this raise may have to leave its handler for later (see
    // StopTrackingCurrentAbility).
    raisingTransition_ = true;
    onCanTransitionNextMoveRaised.Invoke();
    if (doNextAbilityTrigger_ && doNextAbilityTrigger_->Value()) {
        AdvanceAndExecute();
        raisingTransition_ = false;
        return;
    }
    raisingTransition_ = false;
    triggerWatch_.Watch(doNextAbilityTrigger_, {this, &AbilityExecutionState::OnDoNextAbilityTriggerChange});
    // Records whether a watch took hold, which tells OnActorExit if there is one to release.
    registeredNextAbilityTrigger_ = triggerWatch_.IsWatching();
}

void AbilityExecutionState::OnDoNextAbilityTriggerChange(bool value) {
    if (!value) return;
    // Removed before the next ability starts, which resets the trigger.
    StopListeningToTrigger();
    AdvanceAndExecute();
}

void AbilityExecutionState::AdvanceAndExecute() {
    // The window belonged to an ability that no longer runs: nothing to chain from.
    if (currentAbilityInstanceActor_.get() == nullptr) return;
    // The old ability is cut before the index moves, so onFinishAbility listeners still read the
    // index of the ability being ended.
    PrematureFinishCurrentAbility();
    const ListOf<SceneObjectRef> templates = abilityTemplates_ ? abilityTemplates_->Value() : nullptr;
    const int count = templates ? static_cast<int>(templates->size()) : 0;
    int next = (currentAbilityIndex_ ? currentAbilityIndex_->Value() : 0) + 1;
    // With three templates, index 1 becomes 2, and index 2 gives 3, which wraps to 0. An empty
    // list also gives 0, which ExecuteCurrentAbility then rejects and logs.
    if (next >= count) next = 0;
    Write(currentAbilityIndex_, next);
    ExecuteCurrentAbility();
}

// Handles an ability that ended by itself, so there is no Stop call and no onFinishAbility, which
// is raised only for a cut.
void AbilityExecutionState::OnCurrentAbilityIsFinishedChanged(bool value) {
    if (!value) return;
    StopTrackingCurrentAbility();
    // The combo ended with the ability: a later trigger starts nothing.
    StopListeningToTrigger();
    Write(isExecutingAbility_, false);
    currentAbilityInstanceActor_ = nullptr;
}

void AbilityExecutionState::PrematureFinishCurrentAbility() {
    kestrun::Actor* ability = currentAbilityInstanceActor_.get();
    onFinishAbility.Invoke(ability == nullptr ? nullptr : ability->sceneObject());
    // Tracking ends before Stop, so a finished flag set while stopping cannot reach
    // OnCurrentAbilityIsFinishedChanged, which would lower the executing flag in the middle of a
    // chain.
    StopTrackingCurrentAbility();
    if (ability != nullptr) ability->Stop();
    currentAbilityInstanceActor_ = nullptr;
}

void AbilityExecutionState::StopTrackingCurrentAbility() {
    finishedWatch_.Release();
    if (ActorEventSignalContainer* event = queueEvent_.get())
        event->Unregister({this, &AbilityExecutionState::OnCanQueueNextAbility});
    if (ActorEventSignalContainer* event = transitionEvent_.get()) {
        // Inside this event's raise a handler can come off at once unless the
        // raise walks a snapshot of the list, which the removal would copy.
        if (raisingTransition_ && event->signal()->onRaised.Shared()) {
            // There is room for one leftover handler, so an older one is taken off before this one
            // is recorded. The slot used for it is saved before the flip, because
            // ReleaseStaleTransition needs it to unregister the right form.
            ReleaseStaleTransition();
            staleTransitionEvent_ = transitionEvent_;
            staleSlotB_ = transitionSlotB_;
            transitionSlotB_ = !transitionSlotB_;
        } else {
            // Nothing is left behind in this case, so the slot stays as it is and the next ability
            // registers the same form.
            event->Unregister(TransitionHandler(transitionSlotB_));
        }
    }
    // With both references cleared, a second call finds no event to unregister from.
    queueEvent_ = nullptr;
    transitionEvent_ = nullptr;
}

void AbilityExecutionState::StopListeningToTrigger() {
    triggerWatch_.Release();
    registeredNextAbilityTrigger_ = false;
}

void AbilityExecutionState::OnActorExit() {
    ReleaseStaleTransition();
    if (registeredNextAbilityTrigger_) StopListeningToTrigger();
    // Reopens the input that ExecuteCurrentAbility closed, since the ability may be cut before its
    // queue event does so.
    Write(canReceiveNextAbilityInput_, true);
    if (currentAbilityInstanceActor_.get() != nullptr) PrematureFinishCurrentAbility();
}

// Replaces every key, so a member left unset in Keys clears its field. Call it before entry: the
// owner's keys are resolved in OnActorEnter, but the four ability keys at each start, so a call in
// between would mix old and new.
void AbilityExecutionState::Configure(const Keys& keys) {
    isAbilityFinishedCVK_ = keys.isAbilityFinished;
    executingActorCVK_ = keys.executingActor;
    onCanQueueNextAbilityCVK_ = keys.onCanQueueNextAbility;
    onCanTransitionNextAbilityCVK_ = keys.onCanTransitionNextAbility;
    canReceiveNextAbilityInputCVK_ = keys.canReceiveNextAbilityInput;
    isExecutingAbilityCVK_ = keys.isExecutingAbility;
    abilityTemplatesCVK_ = keys.abilityTemplates;
    currentAbilityIndexCVK_ = keys.currentAbilityIndex;
    poolCVK_ = keys.pool;
    doNextAbilityTriggerCVK_ = keys.doNextAbilityTrigger;
}

void AbilityExecutionState::Describe(engine::TypeBuilder<AbilityExecutionState>& t) {
    using engine::FieldAccess;
    using Self = AbilityExecutionState;
    t.Base<MonoStateComponent>()
        .Field<&Self::isAbilityFinishedCVK_>("_isAbilityFinishedCVK", FieldAccess::Private)
        .Field<&Self::executingActorCVK_>("_executingActorCVK", FieldAccess::Private)
        .Field<&Self::onCanQueueNextAbilityCVK_>("_onCanQueueNextAbilityCVK", FieldAccess::Private)
        .Field<&Self::onCanTransitionNextAbilityCVK_>("_onCanTransitionNextAbilityCVK", FieldAccess::Private)
        .Field<&Self::canReceiveNextAbilityInputCVK_>("_canReceiveNextAbilityInputCVK", FieldAccess::Private)
        .Field<&Self::isExecutingAbilityCVK_>("_isExecutingAbilityCVK", FieldAccess::Private)
        .Field<&Self::abilityTemplatesCVK_>("_abilityTemplatesCVK", FieldAccess::Private)
        .Field<&Self::currentAbilityIndexCVK_>("_currentAbilityIndexCVK", FieldAccess::Private)
        .Field<&Self::poolCVK_>("_poolCVK", FieldAccess::Private)
        .Field<&Self::doNextAbilityTriggerCVK_>("_doNextAbilityTriggerCVK", FieldAccess::Private);
}

} // namespace kestrun
