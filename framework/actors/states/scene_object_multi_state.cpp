#include "framework/actors/states/scene_object_multi_state.h"

namespace kestrun {

void SceneObjectMultiState::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    _instanceStates.clear();
    for (IActorState* state : StatesOn(transform(), this)) {
        _instanceStates.emplace_back(state);
        TryInitializeIfInitializedSubState(state, pool);
    }
    _isInitialized = true;
}

void SceneObjectMultiState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _finishCount = 0;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(_instanceStates)) {
        IActorState* state = ref.get();
        if (state == nullptr) continue;
        state->CheckoutEnter(Main());
        state->SubscribeOnStateFinish(StateAction(this, &SceneObjectMultiState::OnSubStateFinish));
        if (state->IsFinished()) ++_finishCount;
    }
    const int count = static_cast<int>(_instanceStates.size());
    if ((_finishCount >= 1 && _finishCount == count) || count == 0) FinishIfNot();
}

void SceneObjectMultiState::OnSubStateFinish(IActorState* state) {
    (void)state;
    ++_finishCount;
    if (_finishCount == static_cast<int>(_instanceStates.size())) FinishIfNot();
}

void SceneObjectMultiState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(_instanceStates)) {
        IActorState* state = ref.get();
        if (state == nullptr) continue;
        state->CheckoutExit();
        state->UnsubscribeOnStateFinish(StateAction(this, &SceneObjectMultiState::OnSubStateFinish));
    }
}

void SceneObjectMultiState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(_instanceStates))
        if (IActorState* state = ref.get()) state->UpdateDataRecursively(main);
}

} // namespace kestrun
