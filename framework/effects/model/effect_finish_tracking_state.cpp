/*
 * Watches one effect list while the state is active and drives each effect in it through enter,
 * exit and return to the pool. Effects come in through the initial pass or the add event, both
 * ending in Run, and go out through finish, the remove event or the state's exit, all ending in
 * Release. Since those ways out can overlap for one effect, Release has to tolerate a second call.
 */
#include "framework/effects/model/effect_finish_tracking_state.h"

namespace kestrun {

void EffectFinishTrackingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Drops a list still watched from an earlier enter, so the handlers are not subscribed twice.
    Unwatch();
    signalingIEffectStateList_.Get(VariableBlackboard());
    if (!signalingIEffectStateList_.Variable) return;
    if (!signalingIEffectStateList_.Variable->Value())
        signalingIEffectStateList_.Variable->SetValue(std::make_shared<EffectStateList>());
    watched_ = signalingIEffectStateList_.Variable->Value();
    // Subscribed before the present effects run, so one added by an entering effect is run through
    // OnAddEffect; it is not in the copy below and so runs once.
    watched_->onAdd.Subscribe({this, &EffectFinishTrackingState::OnAddEffect});
    watched_->onRemove.Subscribe({this, &EffectFinishTrackingState::OnRemoveEffect});
    // A copy: an effect may finish, and leave the list, inside its enter.
    const std::vector<IEffectState*> present(watched_->begin(), watched_->end());
    for (IEffectState* effect : present) Run(effect);
}

void EffectFinishTrackingState::Run(IEffectState* effect) {
    IActorState* state = AsActorState(effect);
    if (state == nullptr) return;
    state->SubscribeOnStateFinish({this, &EffectFinishTrackingState::OnStateFinish});
    // Enters can nest: an effect may add another to the list while entering. The outer pair is
    // saved here and restored afterwards, so each finish is matched to its own effect.
    IActorState* const outer = entering_;
    const bool outerFinished = finishedWhileEntering_;
    entering_ = state;
    finishedWhileEntering_ = false;
    state->CheckoutEnter(Main());
    const bool finished = finishedWhileEntering_;
    entering_ = outer;
    finishedWhileEntering_ = outerFinished;
    if (finished) OnStateFinish(state);
}

void EffectFinishTrackingState::OnAddEffect(EffectStateList* list, IEffectState* effectState) {
    (void)list;
    Run(effectState);
}

void EffectFinishTrackingState::Release(IEffectState* effect) {
    IActorState* state = AsActorState(effect);
    if (state == nullptr) return;
    state->UnsubscribeOnStateFinish({this, &EffectFinishTrackingState::OnStateFinish});
    // An effect released earlier is no longer running, so the exit is not repeated.
    if (state->IsRunning()) state->CheckoutExit();
    state->HandleIfPluggableInstance();
}

void EffectFinishTrackingState::OnStateFinish(IActorState* state) {
    if (state != nullptr && state == entering_) {
        finishedWhileEntering_ = true;
        return;
    }
    auto* effect = dynamic_cast<IEffectState*>(state);
    Release(effect);
    // The remove event then finds it neither subscribed, running nor pooled out.
    if (watched_ && effect != nullptr) watched_->Remove(effect);
}

void EffectFinishTrackingState::OnRemoveEffect(EffectStateList* list, IEffectState* effectState) {
    (void)list;
    Release(effectState);
}

void EffectFinishTrackingState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!watched_) return;
    EffectStateListRef list = watched_;
    // Unsubscribing first keeps RemoveAt below from calling back into OnRemoveEffect. Unwatch
    // resets watched_, so the local reference keeps the list alive for the loop.
    Unwatch();
    while (list->Count() > 0) {
        IEffectState* first = (*list)[0];
        Release(first);
        list->RemoveAt(0);
    }
}

void EffectFinishTrackingState::Unwatch() {
    if (!watched_) return;
    watched_->onAdd.Unsubscribe({this, &EffectFinishTrackingState::OnAddEffect});
    watched_->onRemove.Unsubscribe({this, &EffectFinishTrackingState::OnRemoveEffect});
    watched_.reset();
}

void EffectFinishTrackingState::OnDestroy(bool applicationQuitting) {
    Unwatch();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void EffectFinishTrackingState::Describe(engine::TypeBuilder<EffectFinishTrackingState>& t) {
    t.Base<MonoStateComponent>().Field<&EffectFinishTrackingState::signalingIEffectStateList_>(
        "_signalingIEffectStateList", engine::FieldAccess::Private);
}

} // namespace kestrun
