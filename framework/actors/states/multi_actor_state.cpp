/*
 * Enter looks up the pool through the actor's blackboard, takes one clone per usable asset, enters
 * it and then listens for its finish. Each report goes to one callback, which decides whether the
 * whole state is done. Exit leaves the clones, stops listening and gives them back. All of this
 * turns on instanceStates_, which is both the list that exit unwinds and the number that reports
 * are counted against.
 */
#include "framework/actors/states/multi_actor_state.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

void MultiActorState::SetPoolKey(IScriptableObjectPoolCVK* key) { soPoolCVK_ = key; }

IScriptableObjectPool* MultiActorState::Pool() const { return soPool_ ? soPool_->Value().get() : nullptr; }

void MultiActorState::OnActorEnter() {
    ActorState::OnActorEnter();
    // Cleared first, so that a run without a key cannot use the variable found by an earlier run.
    soPool_ = nullptr;
    if (const IScriptableObjectPoolCVK* key = soPoolCVK_.get()) soPool_ = key->Get(VariableBlackboard());
    finishCount_ = 0;
    IScriptableObjectPool* pool = Pool();
    if (pool == nullptr) {
        engine::Debug::LogError(name() + " failed to provide ScriptableObjectPool! Its states are not entered.", this);
        return;
    }
    for (const auto& asset : actorStates_) {
        if (!asset) continue;
        auto* clone = dynamic_cast<ActorState*>(pool->Retrieve(static_cast<IPoolableScriptableObject*>(asset.get())));
        if (clone == nullptr) continue;
        clone->CheckoutEnter(Main());
        clone->SubscribeOnStateFinish(StateAction(this, &MultiActorState::OnSubStateFinish));
        instanceStates_.emplace_back(clone);
    }
}

void MultiActorState::OnSubStateFinish(IActorState* state) {
    (void)state;
    if (finishIfAnyFinish_) {
        Finish();
        return;
    }
    ++finishCount_;
    // Measured against the clones entered, not the assets listed: with three assets of which one
    // is null, two clones run and the second report finishes the state.
    if (finishCount_ == static_cast<int>(instanceStates_.size())) Finish();
}

void MultiActorState::OnActorExit() {
    ActorState::OnActorExit();
    IScriptableObjectPool* pool = Pool();
    // Walked by copy, because an exit that changed instanceStates_ would invalidate the loop.
    const std::vector<engine::Ref<ActorState>> clones = instanceStates_;
    for (const auto& ref : clones) {
        ActorState* clone = ref.get();
        if (clone == nullptr) continue;
        clone->CheckoutExit();
        clone->UnsubscribeOnStateFinish(StateAction(this, &MultiActorState::OnSubStateFinish));
        if (pool != nullptr) pool->Return(clone);
    }
    instanceStates_.clear();
}

void MultiActorState::Describe(engine::TypeBuilder<MultiActorState>& t) {
    using engine::FieldAccess;
    t.Base<ActorState>()
        .Field<&MultiActorState::soPoolCVK_>("_soPoolCVK", FieldAccess::Private)
        .Field<&MultiActorState::actorStates_>("_actorStates", FieldAccess::Private)
        .Field<&MultiActorState::finishIfAnyFinish_>("_finishIfAnyFinish", FieldAccess::Private);
}

} // namespace kestrun
