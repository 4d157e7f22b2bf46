/*
 * Moves the position weight of a list of IK solvers to a final weight, at once or along a curve.
 * Entering resolves the target blackboard once and keeps it, while the solvers are looked up again
 * by key at each write. A blend runs from the update listener, which is registered on enter and
 * unregistered on exit.
 */
#include "framework/animation/ik/ik_switch_states.h"

#include "engine/core/loop/time.h"

namespace kestrun {

IKSwitchState::IKSwitchState(float finalWeight, bool skipsDyingActor)
    : finalWeight_(finalWeight), skipsDyingActor_(skipsDyingActor) {
    updateListener_.onInvoked = Action<>(this, &IKSwitchState::OnUpdate);
}

// A set key that leads to no actor returns null instead of falling back to the state's own
// blackboard. SetWeights then writes nothing, yet the state still finishes.
IVariableBlackboard* IKSwitchState::TargetBlackboard(bool& actorDying) const {
    actorDying = false;
    IVariableBlackboard* own = VariableBlackboard();
    const ActorCVK* key = actorCVK_.get();
    if (key == nullptr) return own;
    auto variable = key->Get(own);
    const auto* actor = variable ? dynamic_cast<const IActor*>(variable->Value().get()) : nullptr;
    if (actor == nullptr) return nullptr;
    actorDying = actor->IsBeingDestroyed();
    return actor->VariableBlackboard();
}

void IKSwitchState::SetWeights(float weight) {
    IVariableBlackboard* target = targetBB_.get();
    if (target == nullptr) return;
    for (const engine::Ref<IKCVK>& key : ikCVKs_) {
        // Empty keys, missing variables and null solvers are passed over singly, so one gap does
        // not stop the rest.
        if (!key) continue;
        auto variable = key->Get(target);
        if (engine::IKSolver* solver = variable ? variable->Value().get() : nullptr) solver->IKPositionWeight = weight;
    }
}

void IKSwitchState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    bool actorDying = false;
    IVariableBlackboard* target = TargetBlackboard(actorDying);
    if (actorDying && skipsDyingActor_) return;
    targetBB_ = target;
    if (isInstant_) {
        SetWeights(finalWeight_);
        FinishIfNot();
        return;
    }
    // Reset on each entry, so a state entered again blends from the start.
    elapsed_ = 0.0f;
    blendDone_ = false;
    updateListener_.RegisterTry(UpdateBehaviour());
}

void IKSwitchState::OnUpdate() {
    if (blendDone_) return;
    // A zero duration has no curve to walk: the final weight at once.
    if (duration_ > 0.0f) SetWeights(curve_.Evaluate(elapsed_ / duration_));
    // Advanced after sampling, so the first update reads the curve at 0. With a duration of 0.5
    // and steps of 0.2, the samples are at 0, 0.4 and 0.8; the third update then reaches 0.6 and
    // ends the blend.
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < duration_) return;
    // Set before finishing, so updates that arrive while the listener is still registered do
    // nothing. The exact final weight follows, whatever value the curve ends on.
    blendDone_ = true;
    SetWeights(finalWeight_);
    FinishIfNot();
}

void IKSwitchState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    updateListener_.UnregisterTry();
}

void IKSwitchState::Describe(engine::TypeBuilder<IKSwitchState>& t) {
    using engine::FieldAccess;
    using S = IKSwitchState;
    t.Base<MonoStateComponent>()
        .Field<&S::actorCVK_>("_actorCVK", FieldAccess::Private)
        .Field<&S::ikCVKs_>("_ikCVKs", FieldAccess::Private)
        .Field<&S::isInstant_>("_isInstant", FieldAccess::Private)
        .Field<&S::duration_>("_duration", FieldAccess::Private)
        .Field<&S::elapsed_>("_elapsed", FieldAccess::Private)
        .Field<&S::curve_>("_curve", FieldAccess::Private);
}

} // namespace kestrun
