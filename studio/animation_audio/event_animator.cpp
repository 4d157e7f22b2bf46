/*
 * Each state callback passes its moment to RaiseAt, which raises the events only for the
 * configured one.
 */
#include "studio/animation_audio/event_animator.h"

namespace velmor {

void EventAnimator::Describe(engine::TypeBuilder<EventAnimator>& t) {
    t.Base<engine::StateBehaviour>()
        .Field<&EventAnimator::UEvent>("UEvent")
        .Field<&EventAnimator::GEvent>("GEvent")
        .Field<&EventAnimator::updateTime>("UpdateTime");
}

void EventAnimator::RaiseAt(UpdateTime moment) {
    if (moment != updateTime) return;
    // Listeners of UEvent run before GEvent, which is optional. With OnStateUpdate chosen, both
    // are raised again on each update callback, not once per state.
    UEvent.Invoke();
    if (GEvent) GEvent->Raise();
}

void EventAnimator::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    RaiseAt(UpdateTime::OnStateEnter);
}

void EventAnimator::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    RaiseAt(UpdateTime::OnStateUpdate);
}

void EventAnimator::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    RaiseAt(UpdateTime::OnStateExit);
}

} // namespace velmor
