#include "framework/actors/states/multi_state_component.h"

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

IActorState* TakeStateInstance(IActorState* state, IScriptableObjectPool* pool, const engine::Object* owner) {
    if (state == nullptr || !state->IsPoolableScriptableObject()) return state;
    if (pool == nullptr) {
        engine::Debug::LogError(
            (owner == nullptr ? std::string("A composite state") : owner->ToString()) +
                " has no ScriptableObjectPool to clone " + state->name() + " from; it is not entered.",
            owner);
        return nullptr;
    }
    auto* clone = pool->Retrieve(dynamic_cast<IPoolableScriptableObject*>(state));
    return clone == nullptr ? nullptr : dynamic_cast<IActorState*>(clone);
}

void ReturnStateInstance(IActorState* instance, IScriptableObjectPool* pool) {
    if (instance == nullptr || !instance->IsPoolableScriptableObject() || pool == nullptr) return;
    pool->Return(dynamic_cast<IPoolableScriptableObject*>(instance));
}

std::vector<IActorState*> StatesOn(engine::Transform* where, const IActorState* self) {
    std::vector<IActorState*> states;
    if (where == nullptr) return states;
    for (IActorState* state : where->sceneObject()->GetComponents<IActorState>())
        if (state != self) states.push_back(state);
    return states;
}

void MultiStateComponent::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    _states.clear();
    _scriptableObjectPool = pool;
    for (StateField& field : _configuredStates) _states.emplace_back(field.State());
    for (IActorState* state : StatesOn(_getExtraStatesTransform.get(), this)) _states.emplace_back(state);
    AppendMonoStates(_getExtraParallelStatesTransform.get(), _parallelStates);
    AppendMonoStates(_getExtraAfterParallelStatesTransform.get(), _afterParallelStates);
    for (const ActorStateRef& state : _states) TryInitializeIfInitializedSubState(state.get(), pool);
    _isInitialized = true;
}

void MultiStateComponent::AppendMonoStates(engine::Transform* where, MonoStateList& into) {
    if (where == nullptr) return;
    for (MonoStateComponent* state : where->sceneObject()->GetComponents<MonoStateComponent>())
        if (state != this) into.emplace_back(state);
}

void MultiStateComponent::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _finishCount = 0;
    for (const auto& parallel : _parallelStates)
        if (parallel) parallel->CheckoutEnter(Main());
    for (const ActorStateRef& state : _states) {
        IActorState* instance = TakeStateInstance(state.get(), _scriptableObjectPool.get(), this);
        if (instance == nullptr) continue;
        instance->CheckoutEnter(Main());
        instance->SubscribeOnStateFinish(StateAction(this, &MultiStateComponent::OnSubStateFinish));
        _instanceStates.emplace_back(instance);
        if (instance->IsFinished()) ++_finishCount;
    }
    for (const auto& after : _afterParallelStates)
        if (after) after->CheckoutEnter(Main());
    const int count = static_cast<int>(_states.size());
    if (_finishCount >= 1 && (_finishIfAnyFinish || _finishCount == count)) FinishIfNot();
    if (_states.empty()) FinishIfNot();
}

void MultiStateComponent::OnSubStateFinish(IActorState* state) {
    (void)state;
    if (_finishIfAnyFinish) {
        FinishIfNot();
        return;
    }
    ++_finishCount;
    if (_finishCount == static_cast<int>(_states.size())) FinishIfNot();
}

void MultiStateComponent::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // The list is walked by copy: an exit hook may reach back into us.
    const std::vector<ActorStateRef> instances = _instanceStates;
    for (const ActorStateRef& ref : instances) {
        IActorState* instance = ref.get();
        if (instance == nullptr) continue;
        instance->CheckoutExit();
        instance->UnsubscribeOnStateFinish(StateAction(this, &MultiStateComponent::OnSubStateFinish));
        ReturnStateInstance(instance, _scriptableObjectPool.get());
    }
    for (const auto& parallel : _parallelStates)
        if (parallel) parallel->CheckoutExit();
    for (const auto& after : _afterParallelStates)
        if (after) after->CheckoutExit();
    _instanceStates.clear();
}

void MultiStateComponent::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    for (const ActorStateRef& instance : std::vector<ActorStateRef>(_instanceStates))
        if (IActorState* state = instance.get()) state->UpdateDataRecursively(main);
}

void MultiStateComponent::Describe(engine::TypeBuilder<MultiStateComponent>& t) {
    using engine::FieldAccess;
    using M = MultiStateComponent;
    t.Base<MonoStateComponent>()
        .Field<&M::_finishIfAnyFinish>("_finishIfAnyFinish", FieldAccess::Private)
        .Field<&M::_configuredStates>("_configuredStates", FieldAccess::Private)
        .Field<&M::_getExtraStatesTransform>("_getExtraStatesTransform", FieldAccess::Private)
        .Field<&M::_parallelStates>("_parallelStates", FieldAccess::Private)
        .Field<&M::_getExtraParallelStatesTransform>("_getExtraParallelStatesTransform", FieldAccess::Private)
        .Field<&M::_afterParallelStates>("_afterParallelStates", FieldAccess::Private)
        .Field<&M::_getExtraAfterParallelStatesTransform>("_getExtraAfterParallelStatesTransform",
                                                           FieldAccess::Private);
}

} // namespace kestrun
