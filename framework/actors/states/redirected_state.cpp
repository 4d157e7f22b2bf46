/*
 * Forwards enter, exit and data updates to one target state and turns the target's finish into its
 * own. IsNull decides once whether there is a target, and the other methods rely on that answer.
 */
#include "framework/actors/states/redirected_state.h"

namespace kestrun {

bool RedirectedState::IsNull() {
    if (!isPreparedNull_) {
        // The first call fixes the answer, and Initialize already makes it. If no target was set
        // by then, a later SetTarget leaves this true and enter still finishes at once.
        isPreparedNull_ = true;
        isNull_ = monoState_.get() == nullptr;
    }
    return isNull_;
}

void RedirectedState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    if (!IsNull()) TryInitializeIfInitializedSubState(monoState_.get(), pool);
    isInitialized_ = true;
}

void RedirectedState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (IsNull()) return FinishIfNot();
    MonoStateComponent* target = monoState_.get();
    if (target == nullptr) return FinishIfNot(); // destroyed since
    // Subscribed before the enter, so a target that finishes while being entered still finishes
    // this state.
    target->SubscribeOnStateFinish(Action<IActorState*>(this, &RedirectedState::OnTargetFinish));
    target->CheckoutEnter(Main());
}

void RedirectedState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (IsNull()) return;
    MonoStateComponent* target = monoState_.get();
    if (target == nullptr) return;
    target->CheckoutExit();
    // Dropped on each exit, as the next enter subscribes again and reports would otherwise pile
    // up.
    target->UnsubscribeOnStateFinish(Action<IActorState*>(this, &RedirectedState::OnTargetFinish));
}

void RedirectedState::OnTargetFinish(IActorState* state) {
    (void)state;
    FinishIfNot();
}

void RedirectedState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning() || IsNull()) return;
    if (MonoStateComponent* target = monoState_.get()) target->UpdateDataRecursively(main);
}

void RedirectedState::Describe(engine::TypeBuilder<RedirectedState>& t) {
    t.Base<MonoStateComponent>().Field<&RedirectedState::monoState_>("_monoState", engine::FieldAccess::Private);
}

} // namespace kestrun
