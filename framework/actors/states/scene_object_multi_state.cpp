/*
 * Runs sibling states in parallel and ends once their finishes add up. The enter hook starts the
 * gathered states and subscribes OnSubStateFinish to them, the exit hook undoes both, and
 * finishCount_ is held against the size of instanceStates_ in the enter hook and in the callback.
 * Initialize has to come before the first enter, since an empty list finishes at once.
 */
#include "framework/actors/states/scene_object_multi_state.h"

namespace kestrun {

void SceneObjectMultiState::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    instanceStates_.clear();
    for (IActorState* state : StatesOn(transform(), this)) {
        instanceStates_.emplace_back(state);
        TryInitializeIfInitializedSubState(state, pool);
    }
    isInitialized_ = true;
}

void SceneObjectMultiState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    finishCount_ = 0;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(instanceStates_)) {
        IActorState* state = ref.get();
        if (state == nullptr) continue;
        state->CheckoutEnter(Main());
        state->SubscribeOnStateFinish(StateAction(this, &SceneObjectMultiState::OnSubStateFinish));
        // A sub-state that finishes inside CheckoutEnter does so before the subscription exists,
        // so it is counted here. With three sub-states, one of them finishing on enter, the count
        // starts at 1 and two callbacks bring it to 3.
        if (state->IsFinished()) ++finishCount_;
    }
    const int count = static_cast<int>(instanceStates_.size());
    if ((finishCount_ >= 1 && finishCount_ == count) || count == 0) FinishIfNot();
}

void SceneObjectMultiState::OnSubStateFinish(IActorState* state) {
    (void)state;
    ++finishCount_;
    if (finishCount_ == static_cast<int>(instanceStates_.size())) FinishIfNot();
}

void SceneObjectMultiState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(instanceStates_)) {
        IActorState* state = ref.get();
        if (state == nullptr) continue;
        state->CheckoutExit();
        state->UnsubscribeOnStateFinish(StateAction(this, &SceneObjectMultiState::OnSubStateFinish));
    }
}

void SceneObjectMultiState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(instanceStates_))
        if (IActorState* state = ref.get()) state->UpdateDataRecursively(main);
}

} // namespace kestrun
