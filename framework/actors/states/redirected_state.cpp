#include "framework/actors/states/redirected_state.h"

namespace kestrun {

bool RedirectedState::IsNull() {
    if (!_isPreparedNull) {
        _isPreparedNull = true;
        _isNull = _monoState.get() == nullptr;
    }
    return _isNull;
}

void RedirectedState::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    if (!IsNull()) TryInitializeIfInitializedSubState(_monoState.get(), pool);
    _isInitialized = true;
}

void RedirectedState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (IsNull()) return FinishIfNot();
    MonoStateComponent* target = _monoState.get();
    if (target == nullptr) return FinishIfNot(); // destroyed since
    target->SubscribeOnStateFinish(Action<IActorState*>(this, &RedirectedState::OnTargetFinish));
    target->CheckoutEnter(Main());
}

void RedirectedState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (IsNull()) return;
    MonoStateComponent* target = _monoState.get();
    if (target == nullptr) return;
    target->CheckoutExit();
    target->UnsubscribeOnStateFinish(Action<IActorState*>(this, &RedirectedState::OnTargetFinish));
}

void RedirectedState::OnTargetFinish(IActorState* state) {
    (void)state;
    FinishIfNot();
}

void RedirectedState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning() || IsNull()) return;
    if (MonoStateComponent* target = _monoState.get()) target->UpdateDataRecursively(main);
}

void RedirectedState::Describe(engine::TypeBuilder<RedirectedState>& t) {
    t.Base<MonoStateComponent>().Field<&RedirectedState::_monoState>("_monoState", engine::FieldAccess::Private);
}

} // namespace kestrun
