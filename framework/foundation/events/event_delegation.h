#pragma once
// A join barrier. The starting side calls Start; every registered party
// (IEventDelegator) is told that the run began, does its work and reports
// finished through UpdateDelegation; the run completes when every party
// has reported finished, or ends when the starter cancels it.
//
//   delegation.Register(&adCloser);
//   delegation.Start();                           // adCloser.OnDelegationBegin()
//   ...
//   delegation.UpdateDelegation(&adCloser, true); // completes: onComplete, onAnyFinalize
//
// Waiters poll IsDelegating(). Unregistering a party does not re-evaluate
// the barrier: the run stays open until someone reports again or it is
// cancelled. Parties are held by pointer and must unregister before they go.

#include <memory>
#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "framework/foundation/events/event_delegator.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

inline constexpr const char* kDelegationAlreadyRunning =
    "This delegation is already running, cancel it or use it when you know it finished, this should never happen!";
inline constexpr const char* kDelegationCancelWhileIdle =
    "This delegation is not running, start it then you can cancel a delegation, this should never happen!";
inline constexpr const char* kDelegationUpdateWhileIdle =
    "This delegation is not running, you cannot update it! This should never happen!";

namespace detail {
void LogDelegationError(const char* text);
// A party already registered, or a null one, is the caller's fault.
void ThrowDuplicateDelegator();
void ThrowNullDelegator();

// The parties with their finished flags, in registration order.
template <class Delegator>
class DelegatorTable {
public:
    void Register(Delegator* delegator) {
        if (delegator == nullptr) ThrowNullDelegator();
        if (!flags_.Insert(delegator, false)) ThrowDuplicateDelegator();
    }
    void Unregister(Delegator* delegator) { flags_.Erase(delegator); }
    void Set(Delegator* delegator, bool finished) { flags_[delegator] = finished; }
    bool Contains(Delegator* delegator) const { return flags_.Contains(delegator); }
    bool IsFinished(Delegator* delegator) const {
        const bool* flag = flags_.Find(delegator);
        return flag != nullptr && *flag;
    }

    bool AllFinished() const {
        for (const auto& [delegator, finished] : flags_)
            if (!finished) return false;
        return true;
    }
    void ResetFlags() {
        for (Delegator* delegator : Snapshot()) flags_[delegator] = false;
    }
    std::vector<Delegator*> Snapshot() const {
        std::vector<Delegator*> parties;
        parties.reserve(flags_.size());
        for (const auto& [delegator, finished] : flags_) parties.push_back(delegator);
        return parties;
    }
    // Calls notify on each party of a snapshot that is still registered.
    template <class F>
    void NotifyEach(F&& notify) const {
        for (Delegator* delegator : Snapshot())
            if (flags_.Contains(delegator)) notify(*delegator);
    }
    size_t size() const { return flags_.size(); }

private:
    engine::OrderedMap<Delegator*, bool> flags_;
};
} // namespace detail

template <class... Ts>
class EventDelegation;

template <>
class EventDelegation<> : public IEventDelegation<>, public IBaseEventDelegation {
public:
    MulticastAction<> onStart;
    MulticastAction<> onComplete;
    MulticastAction<> onCanceled;
    MulticastAction<> onAnyFinalize;

    bool IsDelegating() const override { return isDelegating_; }

    // Throws DuplicateKeyError for a party already registered.
    void Register(IEventDelegator<>* delegator) override { delegatorDictionary_.Register(delegator); }
    void Unregister(IEventDelegator<>* delegator) override { delegatorDictionary_.Unregister(delegator); }
    // A party that never registered is added with its report.
    void UpdateDelegation(IEventDelegator<>* delegator, bool isDelegatorFinished) override;
    // False when already running; true otherwise, also when it completed at once.
    bool Start() override;
    bool Cancel() override;

    void SubscribeOnStart(Action<> action) override { onStart.Subscribe(std::move(action)); }
    void UnsubscribeOnStart(const Action<>& action) override { onStart.Unsubscribe(action); }
    void SubscribeOnComplete(Action<> action) override { onComplete.Subscribe(std::move(action)); }
    void UnsubscribeOnComplete(const Action<>& action) override { onComplete.Unsubscribe(action); }
    void SubscribeOnCanceled(Action<> action) override { onCanceled.Subscribe(std::move(action)); }
    void UnsubscribeOnCanceled(const Action<>& action) override { onCanceled.Unsubscribe(action); }
    void SubscribeOnAnyFinalize(Action<> action) override { onAnyFinalize.Subscribe(std::move(action)); }
    void UnsubscribeOnAnyFinalize(const Action<>& action) override { onAnyFinalize.Unsubscribe(action); }

    bool IsRegistered(IEventDelegator<>* delegator) const { return delegatorDictionary_.Contains(delegator); }
    bool IsFinished(IEventDelegator<>* delegator) const { return delegatorDictionary_.IsFinished(delegator); }

private:
    bool EvaluateDelegation() const { return delegatorDictionary_.AllFinished(); }
    void Complete() { End(&IEventDelegator<>::OnDelegationCompleted, onComplete); }
    // Both ends of a run: the flag first, then the parties, the flags, the
    // end's own action and onAnyFinalize.
    void End(void (IEventDelegator<>::*notify)(), const MulticastAction<>& ended);

    detail::DelegatorTable<IEventDelegator<>> delegatorDictionary_;
    bool isDelegating_ = false;
};

template <class T1>
class EventDelegation<T1> : public IEventDelegation<T1>, public IBaseEventDelegation {
public:
    MulticastAction<T1> onStart;
    MulticastAction<T1> onComplete;
    MulticastAction<T1> onCanceled;
    MulticastAction<T1> onAnyFinalized;

    bool IsDelegating() const override { return isDelegating_; }

    void Register(IEventDelegator<T1>* delegator) override { delegatorDictionary_.Register(delegator); }
    void Unregister(IEventDelegator<T1>* delegator) override { delegatorDictionary_.Unregister(delegator); }

    void UpdateDelegation(IEventDelegator<T1>* delegator, bool isDelegatorFinished) override {
        if (!isDelegating_) return detail::LogDelegationError(kDelegationUpdateWhileIdle);
        if (delegator == nullptr) detail::ThrowNullDelegator();
        delegatorDictionary_.Set(delegator, isDelegatorFinished);
        if (EvaluateDelegation()) Complete();
    }

    // Parties may change the start value in their begin notification; the
    // actions receive the value as it then reads.
    bool Start(T1 startArg) override {
        if (isDelegating_) {
            detail::LogDelegationError(kDelegationAlreadyRunning);
            return false;
        }
        isDelegating_ = true;
        delegationArg1_ = std::make_shared<ArgVar<T1>>(std::move(startArg));
        const std::shared_ptr<ArgVar<T1>> arg = delegationArg1_;
        delegatorDictionary_.NotifyEach([&](IEventDelegator<T1>& party) { party.OnDelegationBegin(arg); });
        onStart.Invoke(arg->value);
        // A run already ended from inside the notifications is not completed twice.
        if (isDelegating_ && EvaluateDelegation()) Complete();
        return true;
    }

    bool Cancel() override {
        if (!isDelegating_) {
            detail::LogDelegationError(kDelegationCancelWhileIdle);
            return false;
        }
        End(&IEventDelegator<T1>::OnDelegationCancelled, onCanceled);
        return true;
    }

    void SubscribeOnStart(Action<T1> action) override { onStart.Subscribe(std::move(action)); }
    void UnsubscribeOnStart(const Action<T1>& action) override { onStart.Unsubscribe(action); }
    void SubscribeOnComplete(Action<T1> action) override { onComplete.Subscribe(std::move(action)); }
    void UnsubscribeOnComplete(const Action<T1>& action) override { onComplete.Unsubscribe(action); }
    void SubscribeOnCanceled(Action<T1> action) override { onCanceled.Subscribe(std::move(action)); }
    void UnsubscribeOnCanceled(const Action<T1>& action) override { onCanceled.Unsubscribe(action); }
    void SubscribeOnAnyFinalized(Action<T1> action) override { onAnyFinalized.Subscribe(std::move(action)); }
    void UnsubscribeOnAnyFinalized(const Action<T1>& action) override { onAnyFinalized.Unsubscribe(action); }

    // The holder of the current (or last) run's start value; null before the first run.
    const std::shared_ptr<ArgVar<T1>>& delegationArg() const { return delegationArg1_; }
    bool IsRegistered(IEventDelegator<T1>* delegator) const { return delegatorDictionary_.Contains(delegator); }
    bool IsFinished(IEventDelegator<T1>* delegator) const { return delegatorDictionary_.IsFinished(delegator); }

private:
    bool EvaluateDelegation() const { return delegatorDictionary_.AllFinished(); }

    void Complete() { End(&IEventDelegator<T1>::OnDelegationCompleted, onComplete); }

    // Both ends of a run: the flag first, then the parties, the flags, the
    // end's own action and onAnyFinalized, each with the value as it then reads.
    using Notification = void (IEventDelegator<T1>::*)(const std::shared_ptr<ArgVar<T1>>&);
    void End(Notification notify, const MulticastAction<T1>& ended) {
        isDelegating_ = false;
        const std::shared_ptr<ArgVar<T1>> arg = delegationArg1_;
        delegatorDictionary_.NotifyEach([&](IEventDelegator<T1>& party) { (party.*notify)(arg); });
        delegatorDictionary_.ResetFlags();
        ended.Invoke(arg->value);
        onAnyFinalized.Invoke(arg->value);
    }

    detail::DelegatorTable<IEventDelegator<T1>> delegatorDictionary_;
    bool isDelegating_ = false;
    std::shared_ptr<ArgVar<T1>> delegationArg1_;
};

} // namespace kestrun
