#include "framework/foundation/events/event_delegation.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"

namespace kestrun {

namespace detail {

void LogDelegationError(const char* text) { engine::Debug::LogError(text); }

void ThrowDuplicateDelegator() { throw engine::DuplicateKeyError("An item with the same key has already been added."); }

void ThrowNullDelegator() { throw engine::ArgumentNullError("Value cannot be null. (Parameter 'key')"); }

} // namespace detail

void EventDelegation<>::UpdateDelegation(IEventDelegator<>* delegator, bool isDelegatorFinished) {
    if (!isDelegating_) return detail::LogDelegationError(kDelegationUpdateWhileIdle);
    if (delegator == nullptr) detail::ThrowNullDelegator();
    delegatorDictionary_.Set(delegator, isDelegatorFinished);
    if (EvaluateDelegation()) Complete();
}

bool EventDelegation<>::Start() {
    if (isDelegating_) {
        detail::LogDelegationError(kDelegationAlreadyRunning);
        return false;
    }
    isDelegating_ = true;
    // A copy: a party may register, unregister or report from its begin.
    for (IEventDelegator<>* party : delegatorDictionary_.Snapshot()) party->OnDelegationBegin();
    onStart.Invoke();
    // A run already ended from inside the notifications is not completed twice.
    if (isDelegating_ && EvaluateDelegation()) Complete();
    return true;
}

bool EventDelegation<>::Cancel() {
    if (!isDelegating_) {
        detail::LogDelegationError(kDelegationCancelWhileIdle);
        return false;
    }
    End(&IEventDelegator<>::OnDelegationCancelled, onCanceled);
    return true;
}

void EventDelegation<>::End(void (IEventDelegator<>::*notify)(), const MulticastAction<>& ended) {
    isDelegating_ = false;
    delegatorDictionary_.NotifyEach([notify](IEventDelegator<>& party) { (party.*notify)(); });
    delegatorDictionary_.ResetFlags();
    ended.Invoke();
    onAnyFinalize.Invoke();
}

} // namespace kestrun
