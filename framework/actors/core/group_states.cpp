/*
 * Three states that react to an actor group or to two float variables while they are entered. On
 * entry a state resolves its configured keys to variables through its blackboard and keeps them
 * for later. The first state then drives the group's actors directly; the other two subscribe to
 * change events and act in the handler, until exit or destroy unsubscribes them. An unset key
 * resolves to null, and the null checks skip the work that depends on it.
 */
#include "framework/actors/core/group_states.h"

#include <string>

#include "engine/core/debug.h"
#include "framework/actors/core/actor.h"
#include "framework/actors/core/actor_group.h"
#include "framework/actors/core/actor_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

// --- ActorGroupActivationState

void ActorGroupActivationState::SetGroupKey(ActorGroupCVK* key) { _actorGroupCVK = key; }

// Reads the variable again on each call, so enter and exit can see different groups if its value
// was replaced in between.
ActorGroup* ActorGroupActivationState::Group() const { return _actorGroup == nullptr ? nullptr : _actorGroup->Value().get(); }

void ActorGroupActivationState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    const ActorGroupCVK* key = _actorGroupCVK.get();
    _actorGroup = key == nullptr ? nullptr : key->Get(VariableBlackboard());
    ActorGroup* group = Group();
    if (group == nullptr) return;
    group->EnsureInitialized();
    // A copy, because Begin can run code that adds or removes members, and changing a vector under
    // the loop would invalidate its iterators.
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
    // Taken at exit time: an actor that joined since entry is stopped too, and one that has left
    // is not.
    const std::vector<IActor*> members = group->Actors();
    for (IActor* actor : members) actor->Stop();
}

void ActorGroupActivationState::Describe(engine::TypeBuilder<ActorGroupActivationState>& t) {
    t.Base<MonoStateComponent>().Field<&ActorGroupActivationState::_actorGroupCVK>("_actorGroupCVK",
                                                                                 engine::FieldAccess::Private);
}

// --- ActorGroupThresholdSetBoolState

void ActorGroupThresholdSetBoolState::Configure(ActorGroupCVK* group, boolCVK* boolean, CompareMode mode,
                                                int checkedCount, bool inverse) {
    // The keys are read on the next entry, while mode, count and inverse are read at each count
    // change and so take effect at once, even on an entered state.
    _actorGroupCVK = group;
    _booleanCVK = boolean;
    _compareMode = mode;
    _checkedCount = checkedCount;
    _inverse = inverse;
}

void ActorGroupThresholdSetBoolState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _actorGroup = _actorGroupCVK.get() == nullptr ? nullptr : _actorGroupCVK->Get(blackboard);
    _boolean = _booleanCVK.get() == nullptr ? nullptr : _booleanCVK->Get(blackboard);
    ActorGroup* group = _actorGroup == nullptr ? nullptr : _actorGroup->Value().get();
    if (group == nullptr) return;
    // Remembers the group itself, not the variable, so that Unsubscribe reaches the same group
    // even when the variable has since been given another one.
    subscribed_ = group;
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
    subscribed_ = nullptr;
}

// Compares the current member count with the configured one and writes the outcome, flipped when
// _inverse is set. With MoreThanOrEqual and a count of 3, going from 2 to 3 members gives 3 >= 3,
// so true is written, or false with _inverse.
void ActorGroupThresholdSetBoolState::OnCountChanged() {
    ActorGroup* group = subscribed_.get();
    if (group == nullptr) return;
    const int n = static_cast<int>(group->Actors().size());
    const int c = _checkedCount;
    // Stays false for a mode outside the five cases, which _inverse then turns into true.
    bool result = false;
    switch (_compareMode) {
    case CompareMode::LessThan: result = n < c; break;
    case CompareMode::LessThanOrEqual: result = n <= c; break;
    case CompareMode::Equal: result = n == c; break;
    case CompareMode::MoreThan: result = n > c; break;
    case CompareMode::MoreThanOrEqual: result = n >= c; break;
    }
    engine::Debug::Log(std::to_string(n), this);
    if (_boolean != nullptr) _boolean->SetValue(_inverse ? !result : result);
}

void ActorGroupThresholdSetBoolState::Describe(engine::TypeBuilder<ActorGroupThresholdSetBoolState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ActorGroupThresholdSetBoolState::_actorGroupCVK>("_actorGroupCVK", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::_booleanCVK>("_booleanCVK", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::_compareMode>("_compareMode", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::_checkedCount>("_checkedCount", FieldAccess::Private)
        .Field<&ActorGroupThresholdSetBoolState::_inverse>("_inverse", FieldAccess::Private);
}

// --- ActorStopOnFloatState

void ActorStopOnFloatState::Configure(floatCVK* value, floatCVK* compared) {
    _valueCVK = value;
    _comparedCVK = compared;
}

void ActorStopOnFloatState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _value = _valueCVK.get() == nullptr ? nullptr : _valueCVK->Get(blackboard);
    _compared = _comparedCVK.get() == nullptr ? nullptr : _comparedCVK->Get(blackboard);
    if (_value != nullptr) _value->onVariableValueChanged().Subscribe({this, &ActorStopOnFloatState::OnCompare});
    if (_compared != nullptr) _compared->onVariableValueChanged().Subscribe({this, &ActorStopOnFloatState::OnCompare});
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

void ActorStopOnFloatState::Unsubscribe() {
    if (_value != nullptr) _value->onVariableValueChanged().Unsubscribe({this, &ActorStopOnFloatState::OnCompare});
    if (_compared != nullptr) _compared->onVariableValueChanged().Unsubscribe({this, &ActorStopOnFloatState::OnCompare});
}

// The passed value is ignored because the event may come from either variable; both are read
// afresh. A value of 5 against 5 stops the actor, 4.9 does not.
void ActorStopOnFloatState::OnCompare(float) {
    if (_value == nullptr || _compared == nullptr) return;
    IActor* actor = Actor();
    // IsRunning keeps further changes above the limit from stopping an actor that is no longer
    // running.
    if (_value->Value() >= _compared->Value() && actor != nullptr && actor->IsRunning()) actor->Stop();
}

void ActorStopOnFloatState::Describe(engine::TypeBuilder<ActorStopOnFloatState>& t) {
    using engine::FieldAccess;
    // Just the keys are registered; the resolved variables are looked up anew on entry.
    t.Base<MonoStateComponent>()
        .Field<&ActorStopOnFloatState::_valueCVK>("_valueCVK", FieldAccess::Private)
        .Field<&ActorStopOnFloatState::_comparedCVK>("_comparedCVK", FieldAccess::Private);
}

} // namespace kestrun
