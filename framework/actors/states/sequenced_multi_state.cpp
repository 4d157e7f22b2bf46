#include "framework/actors/states/sequenced_multi_state.h"

#include <algorithm>

#include "engine/core/time.h"

namespace kestrun {

void SequencedMultiState::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    if (!_transformToGetStates) _transformToGetStates = transform();
    _instanceStates.clear();
    for (IActorState* state : StatesOn(_transformToGetStates.get(), this)) {
        _instanceStates.emplace_back(state);
        TryInitializeIfInitializedSubState(state, pool);
    }
    _loopCooldown = std::max(_loopCooldown, engine::Time::deltaTime());
    _isInitialized = true;
}

void SequencedMultiState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _currentStateIndex = 0;
    _loopCountInFrame = 0;
    _lastUpdatedFrame = engine::Time::frameCount();
    if (!_loopEveryFrame) _waitForLoopCooldown = engine::WaitForSeconds{_loopCooldown};
    if (_instanceStates.empty()) {
        FinishIfNot();
        return;
    }
    CheckoutCurrentState();
}

// A loop in place of the recursion through sub-states that finish on
// enter, so long passes cannot run out of stack; the order of the enters,
// exits and counts is the same.
void SequencedMultiState::CheckoutCurrentState() {
    const int count = static_cast<int>(_instanceStates.size());
    while (IsRunning()) {
        if (_currentStateIndex < count) {
            IActorState* state = _instanceStates[static_cast<size_t>(_currentStateIndex)].get();
            if (state == nullptr) {
                ++_currentStateIndex;
                continue;
            }
            state->CheckoutEnter(Main());
            if (!state->IsFinished()) {
                state->SubscribeOnStateFinish(StateAction(this, &SequencedMultiState::OnSubStateFinish));
                return;
            }
            AdvancePast(state);
            continue;
        }
        if (!_looping) {
            FinishIfNot();
            return;
        }
        _currentStateIndex = 0;
        if (!_loopEveryFrame) {
            _routine = StartRoutine(UpdateAfterCooldown());
            return;
        }
        const int frame = engine::Time::frameCount();
        if (frame == _lastUpdatedFrame) {
            // A limit below one still defers at the first repeat.
            if (++_loopCountInFrame >= _loopLimitPerFrame) {
                _routine = StartRoutine(UpdateNextFrame());
                return;
            }
        } else {
            _loopCountInFrame = 0;
            _lastUpdatedFrame = frame;
        }
    }
}

void SequencedMultiState::AdvancePast(IActorState* finished) {
    finished->UnsubscribeOnStateFinish(StateAction(this, &SequencedMultiState::OnSubStateFinish));
    ++_currentStateIndex;
    if (_looping && _checkoutExitStateOnStateFinished) finished->CheckoutExit();
}

void SequencedMultiState::OnSubStateFinish(IActorState* state) {
    AdvancePast(state);
    CheckoutCurrentState();
}

void SequencedMultiState::ExitRunningStatesUnlessExitedOnFinish() {
    if (_checkoutExitStateOnStateFinished) return;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(_instanceStates))
        if (IActorState* state = ref.get(); state != nullptr && state->IsRunning()) state->CheckoutExit();
}

engine::Routine SequencedMultiState::UpdateNextFrame() {
    ExitRunningStatesUnlessExitedOnFinish();
    co_await engine::NextFrame{};
    _loopCountInFrame = 0;
    _lastUpdatedFrame = engine::Time::frameCount();
    CheckoutCurrentState();
}

engine::Routine SequencedMultiState::UpdateAfterCooldown() {
    ExitRunningStatesUnlessExitedOnFinish();
    co_await _waitForLoopCooldown;
    CheckoutCurrentState();
}

void SequencedMultiState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (_routine) StopRoutine(_routine);
    _routine = {};
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(_instanceStates)) {
        IActorState* state = ref.get();
        if (state == nullptr) continue;
        state->UnsubscribeOnStateFinish(StateAction(this, &SequencedMultiState::OnSubStateFinish));
        if (state->IsRunning()) state->CheckoutExit();
    }
}

void SequencedMultiState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    for (const ActorStateRef& ref : std::vector<ActorStateRef>(_instanceStates))
        if (IActorState* state = ref.get()) state->UpdateDataRecursively(main);
}

void SequencedMultiState::Describe(engine::TypeBuilder<SequencedMultiState>& t) {
    using engine::FieldAccess;
    using S = SequencedMultiState;
    t.Base<MonoStateComponent>()
        .Field<&S::_transformToGetStates>("_transformToGetStates", FieldAccess::Private)
        .Field<&S::_looping>("_looping", FieldAccess::Private)
        .Field<&S::_checkoutExitStateOnStateFinished>("_checkoutExitStateOnStateFinished", FieldAccess::Private)
        .Field<&S::_loopEveryFrame>("_loopEveryFrame", FieldAccess::Private)
        .Field<&S::_loopLimitPerFrame>("_loopLimitPerFrame", FieldAccess::Private)
        .Field<&S::_loopCooldown>("_loopCooldown", FieldAccess::Private);
}

} // namespace kestrun
