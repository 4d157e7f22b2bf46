#pragma once
// A transition built by code: a predicate decides it, an optional action
// hears it taken. Records are compared field by field, so removing one
// needs a record equal to the one added.
//
//   CallbackTransitionInfo info;
//   info.Callback = TransitionPredicate(&door, &Door::IsOpen);
//   info.toState = &walkOut;
//   machine.AddCallbackTransition(info);

#include <cstring>
#include <functional>
#include <memory>

#include "framework/actors/core/machines/actor_state_transition.h"
#include "framework/foundation/events/action.h"

namespace kestrun {

// A predicate with an identity: a member bound to an object equals every
// other binding of that member to that object; any other callable equals
// its own copies only.
class TransitionPredicate {
public:
    TransitionPredicate() = default;
    template <class T>
    TransitionPredicate(T* object, bool (T::*method)()) : object_(object) {
        static_assert(sizeof(method) <= sizeof(method_));
        std::memcpy(method_, &method, sizeof(method));
        call_ = std::make_shared<std::function<bool()>>([object, method] { return (object->*method)(); });
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, TransitionPredicate> && std::is_invocable_r_v<bool, F&>)
    TransitionPredicate(F&& callable) : call_(std::make_shared<std::function<bool()>>(std::forward<F>(callable))) {}

    explicit operator bool() const { return call_ != nullptr; }
    bool operator()() const { return call_ != nullptr && (*call_)(); }
    friend bool operator==(const TransitionPredicate& a, const TransitionPredicate& b) {
        if (a.object_ != nullptr || b.object_ != nullptr)
            return a.object_ == b.object_ && std::memcmp(a.method_, b.method_, sizeof(a.method_)) == 0;
        return a.call_ == b.call_;
    }

private:
    std::shared_ptr<std::function<bool()>> call_;
    const void* object_ = nullptr;
    unsigned char method_[2 * sizeof(void*)] = {};
};

using TransitionCallbackAction = Action<IMainBehaviour*, IActorState*, IActorState*>;

struct CallbackTransitionInfo final : public IActorStateTransition {
    bool WaitForFinish = false;
    TransitionPredicate Callback;
    TransitionCallbackAction TransitionCallback;
    IActorState* fromState = nullptr;
    IActorState* toState = nullptr;
    bool disallowReenter = false;
    bool supersedeDirectEvaluation = false;

    void OnTransition(IMainBehaviour* main, IActorState* from, IActorState* to) override {
        if (TransitionCallback) TransitionCallback(main, from, to);
    }
    IActorState* ToState() const override { return toState; }
    bool SupersedeDirectEvaluation() const override { return supersedeDirectEvaluation; }
    // The record itself: the machine keeps the taken record's copy for as
    // long as the change runs.
    IActorStateTransition* RealReference() override { return this; }
    bool IsPooled() const override { return false; }
    void CheckoutStartEvaluate(IMainBehaviour*, IActorState*, IActorState*, bool, bool) override {}
    void CheckoutStopEvaluate() override {}

    friend bool operator==(const CallbackTransitionInfo& a, const CallbackTransitionInfo& b) {
        return a.WaitForFinish == b.WaitForFinish && a.Callback == b.Callback &&
               a.TransitionCallback == b.TransitionCallback && a.fromState == b.fromState &&
               a.toState == b.toState && a.disallowReenter == b.disallowReenter &&
               a.supersedeDirectEvaluation == b.supersedeDirectEvaluation;
    }
};

} // namespace kestrun
