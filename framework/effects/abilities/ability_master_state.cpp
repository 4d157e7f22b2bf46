/*
 * Keeps at most one sub-state entered, looked up by mode in a dictionary that is built once from
 * the set-ups. Entering the master starts the first one; an evaluation event or a heard finish
 * leaves it and looks the mode up afresh. currentState_ ties these paths together: LeaveCurrent
 * works on it, so it has to run before the pointer is replaced or cleared.
 */
#include "framework/effects/abilities/ability_master_state.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/effects/abilities/sub_behaviour_links.h"

namespace kestrun {

namespace {

// Bounds nested re-entries, not the total: reentryDepth_ falls again as each nested call returns,
// so sub-states that finish later can follow each other without limit.
constexpr int kMaxReentries = 64;

} // namespace

void AbilityMasterState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    for (const Setup& setup : stateSetup_) TryInitializeIfInitializedSubState(setup.State.get(), pool);
    isInitialized_ = true;
}

void AbilityMasterState::OnFirstEnable() {
    MonoStateComponent::OnFirstEnable();
    BuildDictionaryIfNot();
}

void AbilityMasterState::BuildDictionaryIfNot() {
    if (dictionaryBuilt_) return;
    // Set-ups added through StateSetup() after this point are not picked up, since the dictionary
    // is built once.
    dictionaryBuilt_ = true;
    for (const Setup& setup : stateSetup_) {
        if (!stateDictionary_.Insert(setup.Key.get(), setup.State))
            engine::Debug::LogWarning(name() + ": a second set-up for mode " +
                                          (setup.Key ? setup.Key->name() : std::string("None")) + " was skipped",
                                      this);
    }
}

void AbilityMasterState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    currentMode_.Get(VariableBlackboard());
    canContinue_.Get(VariableBlackboard());
}

MonoStateComponent* AbilityMasterState::StateForMode() {
    // Repeated here so that a lookup does not depend on OnFirstEnable having run.
    BuildDictionaryIfNot();
    const engine::Ref<GenericKey> mode = currentMode_.Value();
    const engine::Ref<MonoStateComponent>* state = stateDictionary_.Find(mode.get());
    if (state == nullptr || state->get() == nullptr) {
        SubBehaviourLinks::LogContentError(
            this, "no sub-state for ability mode " + std::string(mode ? mode->name() : "None"));
        return nullptr;
    }
    return state->get();
}

void AbilityMasterState::EnterForMode(bool listenToFinish) {
    currentState_ = StateForMode();
    MonoStateComponent* state = currentState_.get();
    if (state == nullptr) return;
    // Subscribing comes before entering because a sub-state may finish inside CheckoutEnter, and
    // that finish would otherwise be missed.
    if (listenToFinish) state->SubscribeOnStateFinish({this, &AbilityMasterState::OnCurrentFinished});
    state->CheckoutEnter(Main());
}

void AbilityMasterState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (evaluationLocalEvent_) RegisterLocalEvent(evaluationLocalEvent_.get(), {this, &AbilityMasterState::OnEvaluate});
    // With the flag off, the finish of this first sub-state is not listened to; sub-states entered
    // later by OnEvaluate are.
    EnterForMode(evaluateOnCurrentFinish_);
}

void AbilityMasterState::LeaveCurrent() {
    MonoStateComponent* state = currentState_.get();
    if (state == nullptr) return;
    // Unsubscribed before the exit, so a finish raised while exiting cannot come back into
    // OnCurrentFinished.
    state->UnsubscribeOnStateFinish({this, &AbilityMasterState::OnCurrentFinished});
    state->CheckoutExit();
}

void AbilityMasterState::OnEvaluate() {
    LeaveCurrent();
    currentState_ = nullptr;
    EnterForMode(true);
}

void AbilityMasterState::OnCurrentFinished(IActorState*) {
    LeaveCurrent();
    // Cleared before FinishIfNot: if finishing exits the master, LeaveCurrent in OnAnyExit then
    // finds null and does not exit the same sub-state twice.
    currentState_ = nullptr;
    if (!canContinue_.Value()) {
        FinishIfNot();
        return;
    }
    // The first entry runs at depth 0 and each nested re-entry adds one, so 64 re-entries are
    // allowed and the next immediate finish ends the master.
    if (reentryDepth_ >= kMaxReentries) {
        SubBehaviourLinks::LogContentError(this, "the sub-state finished 64 times as it was entered; the master finishes");
        FinishIfNot();
        return;
    }
    ++reentryDepth_;
    EnterForMode(true);
    --reentryDepth_;
}

void AbilityMasterState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (evaluationLocalEvent_)
        UnregisterLocalEvent(evaluationLocalEvent_.get(), {this, &AbilityMasterState::OnEvaluate});
    LeaveCurrent();
}

void AbilityMasterState::Describe(engine::TypeBuilder<AbilityMasterState>& t) {
    using engine::FieldAccess;
    using Self = AbilityMasterState;
    t.Base<MonoStateComponent>()
        .Field<&Self::currentMode_>("_currentMode", FieldAccess::Private)
        .Field<&Self::canContinue_>("_canContinue", FieldAccess::Private)
        .Field<&Self::stateSetup_>("_stateSetup", FieldAccess::Private)
        .Field<&Self::evaluateOnCurrentFinish_>("_evaluateOnCurrentFinish", FieldAccess::Private)
        .Field<&Self::evaluationLocalEvent_>("_evaluationLocalEvent", FieldAccess::Private);
}

} // namespace kestrun
