/*
 * Keeps one sub-main running for the selected key. Entry and a reported key change both lead to
 * ExecuteCurrent, which stops the current sub-main, looks the key up and starts the object found.
 * OnStop() gives the same callback to the subscription and to running_, so a stop made here can be
 * kept apart from one the sub-main makes by itself. Only the latter goes through OnOtherStop and
 * finishes the state.
 */
#include "framework/effects/abilities/selection_main_behaviour_execution_state.h"

#include <string>

namespace kestrun {

void SelectionMainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    runningFlag_.Get(blackboard);
    behaviourDictionary_.Get(blackboard);
    goPool_.Get(blackboard);
    currentSelection_.Get(blackboard);
}

void SelectionMainBehaviourExecutionState::OnActorEnter() {
    // Raised before the start: a sub-main that stops inside BeginIfNot lowers the flag through
    // OnOtherStop, and raising it afterwards would undo that.
    runningFlag_.SetValue(true);
    selectionWatch_.Watch(currentSelection_.Variable,
                          {this, &SelectionMainBehaviourExecutionState::OnCurrentIndexChanged});
    ExecuteCurrent();
}

void SelectionMainBehaviourExecutionState::OnCurrentIndexChanged(GenericKeyRef) { ExecuteCurrent(); }

engine::SceneObject* SelectionMainBehaviourExecutionState::SelectedElement() {
    const auto dictionary = behaviourDictionary_.Value();
    const GenericKeyRef selection = currentSelection_.Value();
    SceneObjectRef element;
    // An absent dictionary and an unknown key end in the same error; a null selection is logged as
    // "None".
    if (dictionary) dictionary->InitializeIfNot();
    if (!dictionary || !dictionary->TryGetValue(selection, element)) {
        SubBehaviourLinks::LogContentError(
            this, "the selection " + std::string(selection ? selection->name() : "None") + " names no object");
        return nullptr;
    }
    return element.get();
}

void SelectionMainBehaviourExecutionState::ExecuteCurrent() {
    if (!IsRunning()) return;
    // Stopping comes before the lookup, so a key that names no object leaves nothing running,
    // while the state itself stays entered.
    running_.StopUnheard(OnStop());
    engine::SceneObject* element = SelectedElement();
    if (element == nullptr) return;
    IMainBehaviour* sub = running_.Take(element, goPool_.Value().get(), *this, Links());
    if (sub == nullptr) return;
    OnAfterCurrentChanged();
    // Subscribed before the start, so that a stop during BeginIfNot is heard too.
    sub->SubscribeOnMainStop(OnStop());
    sub->BeginIfNot();
}

void SelectionMainBehaviourExecutionState::OnOtherStop(IMainBehaviour* main) {
    // Forgotten before finishing, so the exit that follows finds no main left to stop.
    running_.Release(main, *this, Links(), OnStop());
    runningFlag_.SetValue(false);
    FinishIfNot();
}

void SelectionMainBehaviourExecutionState::OnActorExit() {
    // Released first, so a key changed by the stopping sub-main no longer calls back here.
    selectionWatch_.Release();
    running_.StopOnExit(*this, Links(), OnStop());
    runningFlag_.SetValue(false);
}

void SelectionMainBehaviourExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning()) running_.UpdateDataRecursively();
}

void SelectionMainBehaviourExecutionState::Describe(engine::TypeBuilder<SelectionMainBehaviourExecutionState>& t) {
    using engine::FieldAccess;
    using Self = SelectionMainBehaviourExecutionState;
    t.Base<MonoStateComponent>()
        .Field<&Self::goPool_>("_goPool", FieldAccess::Private)
        .Field<&Self::behaviourDictionary_>("_behaviourDictionary", FieldAccess::Private)
        .Field<&Self::currentSelection_>("_currentSelection", FieldAccess::Private)
        .Field<&Self::runningFlag_>("_runningFlag", FieldAccess::Private)
        .Field<&Self::relationOtherToThis_>("_relationOtherToThis", FieldAccess::Private)
        .Field<&Self::relationThisToOther_>("_relationThisToOther", FieldAccess::Private);
}

} // namespace kestrun
