/*
 * Initialize gathers the lists once, and each enter then turns the gathered states into instances
 * for that run. It has to come before the first enter, since states_ is otherwise empty and the
 * composite finishes at once. Finishes are counted in finishCount_ from two sides: enter counts
 * states that are already done, and the callback counts later reports. Exit unwinds
 * instanceStates_, so the next enter starts with fresh clones.
 */
#include "framework/actors/states/multi_state_component.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

// A state that is not poolable comes back as the same pointer, so it is shared between runs rather
// than cloned. Null stands for a null state, a missing pool or a failed retrieve, so callers have
// to check before entering.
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

// Uses the same poolable test as TakeStateInstance, so a state that was passed through unchanged
// is never handed to the pool.
void ReturnStateInstance(IActorState* instance, IScriptableObjectPool* pool) {
    if (instance == nullptr || !instance->IsPoolableScriptableObject() || pool == nullptr) return;
    pool->Return(dynamic_cast<IPoolableScriptableObject*>(instance));
}

std::vector<IActorState*> StatesOn(engine::Transform* where, const IActorState* self) {
    std::vector<IActorState*> states;
    if (where == nullptr) return states;
    // Leaving out self matters when the composite sits on the very object it gathers from: it
    // would otherwise enter itself without end.
    for (IActorState* state : where->sceneObject()->GetComponents<IActorState>())
        if (state != self) states.push_back(state);
    return states;
}

void MultiStateComponent::Initialize(IScriptableObjectPool* pool) {
    // A second pass would append the extra parallel states again, because only states_ is cleared
    // below. One configured and two found make three; a repeat would make five.
    if (isInitialized_) return;
    states_.clear();
    scriptableObjectPool_ = pool;
    for (StateField& field : configuredStates_) states_.emplace_back(field.State());
    for (IActorState* state : StatesOn(getExtraStatesTransform_.get(), this)) states_.emplace_back(state);
    AppendMonoStates(getExtraParallelStatesTransform_.get(), parallelStates_);
    AppendMonoStates(getExtraAfterParallelStatesTransform_.get(), afterParallelStates_);
    for (const ActorStateRef& state : states_) TryInitializeIfInitializedSubState(state.get(), pool);
    isInitialized_ = true;
}

void MultiStateComponent::AppendMonoStates(engine::Transform* where, MonoStateList& into) {
    if (where == nullptr) return;
    for (MonoStateComponent* state : where->sceneObject()->GetComponents<MonoStateComponent>())
        if (state != this) into.emplace_back(state);
}

void MultiStateComponent::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    finishCount_ = 0;
    for (const auto& parallel : parallelStates_)
        if (parallel) parallel->CheckoutEnter(Main());
    for (const ActorStateRef& state : states_) {
        IActorState* instance = TakeStateInstance(state.get(), scriptableObjectPool_.get(), this);
        if (instance == nullptr) continue;
        instance->CheckoutEnter(Main());
        // Subscribed only after the enter, so a finish during the enter does not reach the
        // callback. The IsFinished check below picks that case up, and such a state is counted
        // once.
        instance->SubscribeOnStateFinish(StateAction(this, &MultiStateComponent::OnSubStateFinish));
        instanceStates_.emplace_back(instance);
        if (instance->IsFinished()) ++finishCount_;
    }
    for (const auto& after : afterParallelStates_)
        if (after) after->CheckoutEnter(Main());
    const int count = static_cast<int>(states_.size());
    // Checked only after the after-parallel states have been entered. With three sub-states of
    // which two finished while entering, the count is 2, so all-mode waits for one more report
    // while any-mode finishes here. The test for at least one keeps an empty list out of this
    // line; the next one handles it.
    if (finishCount_ >= 1 && (finishIfAnyFinish_ || finishCount_ == count)) FinishIfNot();
    if (states_.empty()) FinishIfNot();
}

void MultiStateComponent::OnSubStateFinish(IActorState* state) {
    (void)state;
    if (finishIfAnyFinish_) {
        FinishIfNot();
        return;
    }
    ++finishCount_;
    // states_ is complete before the first enter, so a report that arrives while later sub-states
    // are still being entered is not measured against a half-filled list.
    if (finishCount_ == static_cast<int>(states_.size())) FinishIfNot();
}

void MultiStateComponent::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // The list is walked by copy: an exit hook may reach back into us.
    const std::vector<ActorStateRef> instances = instanceStates_;
    for (const ActorStateRef& ref : instances) {
        IActorState* instance = ref.get();
        if (instance == nullptr) continue;
        // The order matters for clones: each has left its run and lost its subscription before the
        // pool gets it back, so a reused clone does not report to this composite.
        instance->CheckoutExit();
        instance->UnsubscribeOnStateFinish(StateAction(this, &MultiStateComponent::OnSubStateFinish));
        ReturnStateInstance(instance, scriptableObjectPool_.get());
    }
    for (const auto& parallel : parallelStates_)
        if (parallel) parallel->CheckoutExit();
    for (const auto& after : afterParallelStates_)
        if (after) after->CheckoutExit();
    // Without this, the next exit would walk the old instances again and return their clones a
    // second time.
    instanceStates_.clear();
}

void MultiStateComponent::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    // Walked by copy for the same reason as in OnAnyExit: an update may change instanceStates_.
    for (const ActorStateRef& instance : std::vector<ActorStateRef>(instanceStates_))
        if (IActorState* state = instance.get()) state->UpdateDataRecursively(main);
}

// Only the configuration is described. The gathered states, the instances, the count and the
// initialized flag are left out, as they are built at run time.
void MultiStateComponent::Describe(engine::TypeBuilder<MultiStateComponent>& t) {
    using engine::FieldAccess;
    using M = MultiStateComponent;
    t.Base<MonoStateComponent>()
        .Field<&M::finishIfAnyFinish_>("_finishIfAnyFinish", FieldAccess::Private)
        .Field<&M::configuredStates_>("_configuredStates", FieldAccess::Private)
        .Field<&M::getExtraStatesTransform_>("_getExtraStatesTransform", FieldAccess::Private)
        .Field<&M::parallelStates_>("_parallelStates", FieldAccess::Private)
        .Field<&M::getExtraParallelStatesTransform_>("_getExtraParallelStatesTransform", FieldAccess::Private)
        .Field<&M::afterParallelStates_>("_afterParallelStates", FieldAccess::Private)
        .Field<&M::getExtraAfterParallelStatesTransform_>("_getExtraAfterParallelStatesTransform",
                                                           FieldAccess::Private);
}

} // namespace kestrun
