/*
 * States that tie an actor's life cycle to an ActorGroup or to a pair of float variables.
 * OnActorEnter turns the configured keys into shared variables by way of the blackboard, and unset
 * ones into null, which later code checks. ActorGroupActivationState begins the members at entry
 * and stops them at exit. The other two work by events: entry subscribes a handler, and exit or
 * destruction removes it through Unsubscribe. In between, OnCountChanged answers to the group's
 * AddActor and RemoveActor, and OnCompare to a change of either float.
 */
#include "framework/actors/core/groups/group_states.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// --- ActorGroupActivationState

void ActorGroupActivationState::SetGroupKey(ActorGroupCVK* key) { actorGroupCVK_ = key; }

// Null when no variable was resolved or when the variable holds no group; both callers return
// early on that.
ActorGroup* ActorGroupActivationState::Group() const { return actorGroup_ == nullptr ? nullptr : actorGroup_->Value().get(); }

void ActorGroupActivationState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    const ActorGroupCVK* key = actorGroupCVK_.get();
    actorGroup_ = key == nullptr ? nullptr : key->Get(VariableBlackboard());
    ActorGroup* group = Group();
    if (group == nullptr) return;
    group->EnsureInitialized();
    // Actors() returns a reference to the live list, which AddActor and RemoveActor change. The
    // copy keeps the loop valid, and a member removed on the way is still begun.
    const std::vector<IActor*> members = group->Actors();
    for (IActor* actor : members) {
        actor->InitializeIfNot();
        actor->Begin();
    }
}

void ActorGroupActivationState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ActorGroup* group = Group();
    if (group == nullptr) return;
    // Members are read again, so the set stopped is the one at exit, not the one begun at entry.
    const std::vector<IActor*> members = group->Actors();
    for (IActor* actor : members) actor->Stop();
}

void ActorGroupActivationState::Describe(engine::TypeBuilder<ActorGroupActivationState>& t) {
    t.Base<MonoStateComponent>().Field<&ActorGroupActivationState::actorGroupCVK_>("_actorGroupCVK",
                                                                                 engine::FieldAccess::Private);
}

// --- ActorGroupThresholdSetBoolState

void ActorGroupThresholdSetBoolState::Configure(ActorGroupCVK* group, boolCVK* boolean, CompareMode mode,
                                                int checkedCount, bool inverse) {
    actorGroupCVK_ = group;
    booleanCVK_ = boolean;
    compareMode_ = mode;
    checkedCount_ = checkedCount;
    inverse_ = inverse;
}

void ActorGroupThresholdSetBoolState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    actorGroup_ = actorGroupCVK_.get() == nullptr ? nullptr : actorGroupCVK_->Get(blackboard);
    boolean_ = booleanCVK_.get() == nullptr ? nullptr : booleanCVK_->Get(blackboard);
    ActorGroup* group = actorGroup_ == nullptr ? nullptr : actorGroup_->Value().get();
    if (group == nullptr) return;
    subscribed_ = group;
    // This method does not write the bool; the first write comes with the first count change.
    group->onActorCountChanged.Subscribe({this, &ActorGroupThresholdSetBoolState::OnCountChanged});
}

void ActorGroupThresholdSetBoolState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

// The group may outlive the state: no subscription is left behind.
void ActorGroupThresholdSetBoolState::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Unsubscribe();
}

void ActorGroupThresholdSetBoolState::Unsubscribe() {
    if (ActorGroup* group = subscribed_.get())
        group->onActorCountChanged.Unsubscribe({this, &ActorGroupThresholdSetBoolState::OnCountChanged});
    // Cleared so that a destroy after an exit finds nothing to undo.
    subscribed_ = nullptr;
}

void ActorGroupThresholdSetBoolState::OnCountChanged() {
    ActorGroup* group = subscribed_.get();
    if (group == nullptr) return;
    // The group changes its members before raising the event, so this is the new size. Taking in
    // the authored members raises no event, so Actors() does not call back into this handler.
    const int n = static_cast<int>(group->Actors().size());
    const int c = checkedCount_;
    bool result = false;
    switch (compareMode_) {
    case CompareMode::LessThan: result = n < c; break;
    case CompareMode::LessThanOrEqual: result = n <= c; break;
    case CompareMode::Equal: result = n == c; break;
    case CompareMode::MoreThan: result = n > c; break;
    case CompareMode::MoreThanOrEqual: result = n >= c; break;
    }
    engine::Debug::Log(std::to_string(n), this);
    // With the default mode and count, LessThanOrEqual and 0, the result is true just when the
    // group is empty: 1 member gives 1 <= 0, false. Setting inverse_ makes the bool tell that the
    // group has members.
    if (boolean_ != nullptr) boolean_->SetValue(inverse_ ? !result : result);
}

void ActorGroupThresholdSetBoolState::Describe(engine::TypeBuilder<ActorGroupThresholdSetBoolState>& t) {
    using engine::FieldAccess;
    // The registered names keep the leading underscore and do not follow the C++ member names.
    t.Base<MonoStateComponent>()
        .Field<&ActorGroupThresholdSetBoolState::actorGroupCVK_>("_actorGroupCVK", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::booleanCVK_>("_booleanCVK", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::compareMode_>("_compareMode", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::checkedCount_>("_checkedCount", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::inverse_>("_inverse", FieldAccess::Private);
}

// --- ActorStopOnFloatState

void ActorStopOnFloatState::Configure(floatCVK* value, floatCVK* compared) {
    valueCVK_ = value;
    comparedCVK_ = compared;
}

void ActorStopOnFloatState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    value_ = valueCVK_.get() == nullptr ? nullptr : valueCVK_->Get(blackboard);
    compared_ = comparedCVK_.get() == nullptr ? nullptr : comparedCVK_->Get(blackboard);
    if (value_ != nullptr) value_->onVariableValueChanged().Subscribe({this, &ActorStopOnFloatState::OnCompare});
    if (compared_ != nullptr) compared_->onVariableValueChanged().Subscribe({this, &ActorStopOnFloatState::OnCompare});
}

void ActorStopOnFloatState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

// The variables outlive the state: no subscription is left behind.
void ActorStopOnFloatState::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Unsubscribe();
}

// The variables are kept, not cleared, so a destroy after an exit unsubscribes once more; the next
// entry replaces them.
void ActorStopOnFloatState::Unsubscribe() {
    if (value_ != nullptr) value_->onVariableValueChanged().Unsubscribe({this, &ActorStopOnFloatState::OnCompare});
    if (compared_ != nullptr) compared_->onVariableValueChanged().Unsubscribe({this, &ActorStopOnFloatState::OnCompare});
}

// Either side can trigger the stop: with value_ at 8 and compared_ at 10, lowering compared_ to 8
// stops a running actor just as raising value_ to 10 does.
void ActorStopOnFloatState::OnCompare(float) {
    if (value_ == nullptr || compared_ == nullptr) return;
    IActor* actor = Actor();
    if (value_->Value() >= compared_->Value() && actor != nullptr && actor->IsRunning()) actor->Stop();
}

void ActorStopOnFloatState::Describe(engine::TypeBuilder<ActorStopOnFloatState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ActorStopOnFloatState::valueCVK_>("_valueCVK", FieldAccess::Private)
        .Field<&ActorStopOnFloatState::comparedCVK_>("_comparedCVK", FieldAccess::Private);
}

} // namespace kestrun
