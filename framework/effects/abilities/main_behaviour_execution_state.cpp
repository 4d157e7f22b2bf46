/*
 * Starts one sub-main for the entering actor and ties the finish of this state to it. Entry
 * records it in executedMain_ before it begins, and a stop of its own clears that record, so a
 * later exit finds nothing to stop. The link and the subscription made on entry are undone by
 * whichever comes first, that stop or the exit.
 */
#include "framework/effects/abilities/main_behaviour_execution_state.h"

#include "framework/effects/abilities/sub_behaviour_links.h"

namespace kestrun {

SubBehaviourLinks MainBehaviourExecutionState::Links() const {
    return {relationThisToOther_.get(), relationOtherToThis_.get()};
}

void MainBehaviourExecutionState::OnGetVariablesFromActor() {
    // Only the field in use is read, so the other one may stay unconfigured.
    if (fromTemplate_) {
        template_.Get(VariableBlackboard());
    } else {
        nonTemplate_.Get(VariableBlackboard());
    }
}

void MainBehaviourExecutionState::OnActorEnter() {
    // Exit leaves the reference set. Without this reset, an entry that fails below would keep the
    // previous sub-main, and its exit would act on that one.
    executedMain_ = nullptr;
    engine::SceneObject* element = (fromTemplate_ ? template_ : nonTemplate_).Value().get();
    // A template is always run as a pooled instance: beginning the stored
    // template itself would change what every later instance copies.
    engine::SceneObject* running = SubBehaviourLinks::RunningObjectFor(element, Actor()->GOPool(), this);
    if (running == nullptr) return;
    IMainBehaviour* sub = running->GetComponent<IMainBehaviour>();
    if (sub == nullptr) {
        SubBehaviourLinks::LogContentError(this, running->name() + " has no main to run");
        return;
    }
    Links().Link(SubBehaviourLinks::OwnerRelation(*this), SubBehaviourLinks::RelationObjectOf(running));
    executedMain_ = sub;
    sub->SetConfiguredUpdateHandler(Main()->ConfiguredUpdateHandler());
    sub->InitializeIfNot();
    // Subscribed before the begin, so a sub-main that stops as it begins still finishes this
    // state.
    sub->SubscribeOnMainStop({this, &MainBehaviourExecutionState::OnOtherStop});
    sub->BeginIfNot();
}

void MainBehaviourExecutionState::OnOtherStop(IMainBehaviour* main) {
    Links().Unlink(SubBehaviourLinks::OwnerRelation(*this), SubBehaviourLinks::RelationObjectOf(main));
    main->UnsubscribeOnMainStop({this, &MainBehaviourExecutionState::OnOtherStop});
    // Cleared before finishing, so an exit that follows from the finish returns early instead of
    // unlinking and stopping again.
    executedMain_ = nullptr;
    FinishIfNot();
}

void MainBehaviourExecutionState::OnActorExit() {
    IMainBehaviour* sub = executedMain_.get();
    if (sub == nullptr) return;
    Links().Unlink(SubBehaviourLinks::OwnerRelation(*this), SubBehaviourLinks::RelationObjectOf(sub));
    sub->UnsubscribeOnMainStop({this, &MainBehaviourExecutionState::OnOtherStop});
    sub->StopIfNot();
}

void MainBehaviourExecutionState::Describe(engine::TypeBuilder<MainBehaviourExecutionState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&MainBehaviourExecutionState::fromTemplate_>("_fromTemplate", FieldAccess::Private)
        .Field<&MainBehaviourExecutionState::template_>("_template", FieldAccess::Private)
        .Field<&MainBehaviourExecutionState::nonTemplate_>("_nonTemplate", FieldAccess::Private)
        .Field<&MainBehaviourExecutionState::relationOtherToThis_>("_relationOtherToThis", FieldAccess::Private)
        .Field<&MainBehaviourExecutionState::relationThisToOther_>("_relationThisToOther", FieldAccess::Private);
}

} // namespace kestrun
