/*
 * Links the finish of one state to a write on the blackboard. The subscription lasts from actor
 * enter to actor exit, and OnWatchedFinish does the write; nothing here finishes this state
 * itself.
 */
#include "framework/actors/states/state_finished_flag_state.h"

namespace kestrun {

// Call this while not entered: OnActorExit unsubscribes from whichever state is set at that time,
// so a swap in between would leave the first subscription in place.
void StateFinishedFlagState::Configure(MonoStateComponent* watched, boolCVK* key, bool valueOnFinish) {
    monoStateComponent_ = watched;
    boolean_.Key = key;
    valueOnFinish_ = valueOnFinish;
}

void StateFinishedFlagState::OnBBMainEnter() {
    if (HasActor()) boolean_.Get(VariableBlackboard());
}

void StateFinishedFlagState::OnActorEnter() {
    if (MonoStateComponent* watched = monoStateComponent_.get())
        watched->SubscribeOnStateFinish(Action<IActorState*>(this, &StateFinishedFlagState::OnWatchedFinish));
}

void StateFinishedFlagState::OnActorExit() {
    if (MonoStateComponent* watched = monoStateComponent_.get())
        watched->UnsubscribeOnStateFinish(Action<IActorState*>(this, &StateFinishedFlagState::OnWatchedFinish));
}

void StateFinishedFlagState::OnWatchedFinish(IActorState* state) {
    (void)state;
    // The variable is looked up at each finish, and when none is found the write is skipped.
    if (auto variable = boolean_.Get(VariableBlackboard())) variable->SetValue(valueOnFinish_);
}

void StateFinishedFlagState::Describe(engine::TypeBuilder<StateFinishedFlagState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&StateFinishedFlagState::monoStateComponent_>("_monoStateComponent", FieldAccess::Private)
        .Field<&StateFinishedFlagState::boolean_>("_boolean", FieldAccess::Private)
        .Field<&StateFinishedFlagState::valueOnFinish_>("_valueOnFinish", FieldAccess::Private);
}

} // namespace kestrun
