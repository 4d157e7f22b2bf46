/*
 * Finishes a state by ticking a timer from an update provider. OnActorEnter restarts the timer and
 * subscribes Step, which ticks until the timer is done and then calls FinishIfNot.
 */
#include "framework/actors/states/timer_state.h"

#include <algorithm>

#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void TimerState::OnActorEnter() {
    // SetDuration accepts negative values, so -2 is counted as 0 here.
    timer_.SetDuration(std::max(0.0f, duration_));
    timer_.Reset();
    subscribedTo_ = StepProvider();
    subscribedTo_->SubscribeOnUpdate(Action<>(this, &TimerState::Step));
}

void TimerState::OnActorExit() {
    // Uses the remembered provider, because StepProvider might return a different one by now.
    if (subscribedTo_ != nullptr) subscribedTo_->UnsubscribeOnUpdate(Action<>(this, &TimerState::Step));
    subscribedTo_ = nullptr;
}

void TimerState::Step() {
    // Step stays subscribed until the exit, so calls after the finish end here.
    if (timer_.IsFinished()) return;
    timer_.Tick(1.0f);
    if (timer_.IsFinished()) FinishIfNot();
}

IUpdateBehaviour* TimerState::StepProvider() const {
    IUpdateBehaviour* provider = UpdateBehaviour();
    return provider != nullptr ? provider : StaticUpdater::Instance();
}

void TimerState::Describe(engine::TypeBuilder<TimerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&TimerState::duration_>("_duration", FieldAccess::Private)
        .NotNegative()
        .Field<&TimerState::timer_>("_timer", FieldAccess::Private);
}

} // namespace kestrun
