/*
 * Carries the rises of one shared counter over to another. Prepare binds both fields and
 * subscribes to the session counter's variable; from then on the change callback does the work,
 * until StopFollowing ends the subscription.
 */
#include "game/services/analytics/level/level_attempt_counter.h"

namespace game {

using C = LevelAttemptCounter;

void C::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    sessionLevelAttemptCount.SetOwner(this);
    currentAttemptCount.SetOwner(this);
    sessionLevelAttemptCount.Get(nullptr);
    currentAttemptCount.Get(nullptr);
    // A repeated prepare drops the earlier subscription first; otherwise one rise would be added
    // twice.
    StopFollowing();
    if ((followed_ = sessionLevelAttemptCount.Variable()))
        followed_->onValueChangedOldValue() += kestrun::Action<int, int>(this, &C::OnSessionCountChanged);
}

void C::OnSessionCountChanged(int oldValue, int newValue) {
    // Adds the size of the rise, not a fixed 1: a session count going from 3 to 5 turns 1 attempt
    // into 3. A fall, such as a reset to 0, changes nothing.
    if (newValue > oldValue) currentAttemptCount.SetValue(currentAttemptCount.Value() + (newValue - oldValue));
}

void C::StopFollowing() {
    if (followed_) followed_->onValueChangedOldValue() -= kestrun::Action<int, int>(this, &C::OnSessionCountChanged);
    followed_ = nullptr;
}

void C::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    StopFollowing();
}

void C::Describe(engine::TypeBuilder<C>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&C::sessionLevelAttemptCount>("_sessionLevelAttemptCount", FieldAccess::Private)
        .Field<&C::currentAttemptCount>("_currentAttemptCount", FieldAccess::Private);
}

} // namespace game
