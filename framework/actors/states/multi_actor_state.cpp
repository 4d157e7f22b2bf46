#include "framework/actors/states/multi_actor_state.h"

#include "engine/core/debug.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/framework_keys.h"

namespace kestrun {

void MultiActorState::SetPoolKey(IScriptableObjectPoolCVK* key) { _soPoolCVK = key; }

IScriptableObjectPool* MultiActorState::Pool() const { return _soPool ? _soPool->Value().get() : nullptr; }

void MultiActorState::OnActorEnter() {
    ActorState::OnActorEnter();
    _soPool = nullptr;
    if (const IScriptableObjectPoolCVK* key = _soPoolCVK.get()) _soPool = key->Get(VariableBlackboard());
    _finishCount = 0;
    IScriptableObjectPool* pool = Pool();
    if (pool == nullptr) {
        engine::Debug::LogError(name() + " failed to provide ScriptableObjectPool! Its states are not entered.", this);
        return;
    }
    for (const auto& asset : _actorStates) {
        if (!asset) continue;
        auto* clone = dynamic_cast<ActorState*>(pool->Retrieve(static_cast<IPoolableScriptableObject*>(asset.get())));
        if (clone == nullptr) continue;
        clone->CheckoutEnter(Main());
        clone->SubscribeOnStateFinish(StateAction(this, &MultiActorState::OnSubStateFinish));
        _instanceStates.emplace_back(clone);
    }
}

void MultiActorState::OnSubStateFinish(IActorState* state) {
    (void)state;
    if (_finishIfAnyFinish) {
        Finish();
        return;
    }
    ++_finishCount;
    if (_finishCount == static_cast<int>(_instanceStates.size())) Finish();
}

void MultiActorState::OnActorExit() {
    ActorState::OnActorExit();
    IScriptableObjectPool* pool = Pool();
    const std::vector<engine::Ref<ActorState>> clones = _instanceStates;
    for (const auto& ref : clones) {
        ActorState* clone = ref.get();
        if (clone == nullptr) continue;
        clone->CheckoutExit();
        clone->UnsubscribeOnStateFinish(StateAction(this, &MultiActorState::OnSubStateFinish));
        if (pool != nullptr) pool->Return(clone);
    }
    _instanceStates.clear();
}

void MultiActorState::Describe(engine::TypeBuilder<MultiActorState>& t) {
    using engine::FieldAccess;
    t.Base<ActorState>()
        .Field<&MultiActorState::_soPoolCVK>("_soPoolCVK", FieldAccess::Private)
        .Field<&MultiActorState::_actorStates>("_actorStates", FieldAccess::Private)
        .Field<&MultiActorState::_finishIfAnyFinish>("_finishIfAnyFinish", FieldAccess::Private);
}

} // namespace kestrun
