/*
 * Entering the state resolves its variables, restarts the grace timer and watches the trigger,
 * while Step, hooked to the global updater, runs the timer down. A trigger that turns true reaches
 * OnTriggerChanged, which may move the index before it raises the able-to-attack flag. Leaving
 * releases the hook and the watch but does not lower the flag.
 */
#include "framework/effects/abilities/ability_execution_starter_state.h"

#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

template <class Key>
auto Lookup(const engine::Ref<Key>& key, IVariableBlackboard* blackboard) -> decltype(key->Get(blackboard)) {
    // A missing key or blackboard gives null, so later reads and writes test the variable first.
    if (!key || blackboard == nullptr) return nullptr;
    return key->Get(blackboard);
}

} // namespace

void AbilityExecutionStarterState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    nextAttackTrigger_ = Lookup(nextAttackTriggerCVK_, blackboard);
    ableToAttack_ = Lookup(ableToAttackCVK_, blackboard);
    moves_ = Lookup(movesCVK_, blackboard);
    currentMoveIndex_ = Lookup(currentMoveIndexCVK_, blackboard);
    extraComboAdvanceTimer_.Reset();
    triggerWatch_.Watch(nextAttackTrigger_, {this, &AbilityExecutionStarterState::OnTriggerChanged});
    // A trigger already set at entry raises the flag here without moving the index.
    if (nextAttackTrigger_ && nextAttackTrigger_->Value() && ableToAttack_) ableToAttack_->SetValue(true);
    step_.Subscribe(StaticUpdater::Instance(), {this, &AbilityExecutionStarterState::Step});
}

void AbilityExecutionStarterState::Step() { extraComboAdvanceTimer_.Tick(1.0f); }

void AbilityExecutionStarterState::OnTriggerChanged(bool value) {
    if (!value) return;
    if (!extraComboAdvanceTimer_.IsFinished() && currentMoveIndex_) {
        const ListOf<SceneObjectRef> moves = moves_ ? moves_->Value() : nullptr;
        const int count = moves ? static_cast<int>(moves->size()) : 0;
        // With three moves, index 0 becomes 1, and index 2 gives 3, which wraps to 0. A missing or
        // empty list has count 0, so the index becomes 0.
        const int next = currentMoveIndex_->Value() + 1;
        currentMoveIndex_->SetValue(next >= count ? 0 : next);
    }
    if (ableToAttack_) ableToAttack_->SetValue(true);
}

void AbilityExecutionStarterState::OnActorExit() {
    step_.Release();
    triggerWatch_.Release();
}

void AbilityExecutionStarterState::Describe(engine::TypeBuilder<AbilityExecutionStarterState>& t) {
    using engine::FieldAccess;
    using Self = AbilityExecutionStarterState;
    t.Base<MonoStateComponent>()
        .Field<&Self::ableToAttackCVK_>("_ableToAttackCVK", FieldAccess::Private)
        .Field<&Self::nextAttackTriggerCVK_>("_nextAttackTriggerCVK", FieldAccess::Private)
        .Field<&Self::extraComboAdvanceTimer_>("_extraComboAdvanceTimer", FieldAccess::Private)
        .Field<&Self::currentMoveIndexCVK_>("_currentMoveIndexCVK", FieldAccess::Private)
        .Field<&Self::movesCVK_>("_movesCVK", FieldAccess::Private);
}

} // namespace kestrun
