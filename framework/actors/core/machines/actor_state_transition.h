#pragma once
// What decides a change of an actor state machine. Transition assets are
// cloned from the data-asset pool per live use: a machine checks a clone
// out for evaluation when a state's entries are built and back in when
// they are handed back.
//
//   clone->CheckoutStartEvaluate(main, from, to, disallowReenter, supersede);
//   if (clone->Evaluate(main)) ...   // OnEvaluate, inverted by _not
//   clone->CheckoutStopEvaluate();

#include "engine/core/objects/interface_ref.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/states/actor_state.h"
#include "framework/foundation/pools/poolable_scriptable_object.h"

namespace kestrun {

class IActorStateTransition {
public:
    virtual ~IActorStateTransition() = default;
    virtual void OnTransition(IMainBehaviour* main, IActorState* fromState, IActorState* toState) = 0;
    virtual IActorState* ToState() const = 0;
    virtual bool SupersedeDirectEvaluation() const = 0;
    virtual IActorStateTransition* RealReference() = 0;
    virtual bool IsPooled() const = 0;
    virtual void CheckoutStartEvaluate(IMainBehaviour* main, IActorState* fromStateInstance, IActorState* toState,
                                       bool disallowReenter, bool supersedeDirectEvaluation) = 0;
    virtual void CheckoutStopEvaluate() = 0;
};

namespace detail {

// What a clone keeps while checked out; read only when a transition passes,
// changes the state or is handed back.
struct TransitionCheckout {
    engine::InterfaceRef<IActorState> fromStateInstance_;
    engine::InterfaceRef<IActorState> toState_;
    engine::InterfaceRef<IMainBehaviour> actor_;
    bool isRunning_ = false;
    bool disallowReenter_ = false;
    bool supersedeDirectEvaluation_ = false;
};

// The decision, with a table pointer of its own placed after the checkout
// record: an evaluation then reads one cache line of the clone (this
// pointer, _not and the subclass's first fields) instead of three.
class TransitionDecision {
public:
    virtual ~TransitionDecision() = default;

protected:
    bool Decide(IMainBehaviour* main) { return OnEvaluate(main); }
    virtual bool OnEvaluate(IMainBehaviour* main) = 0;
};

} // namespace detail

class ActorStateTransition : public PoolableScriptableObject,
                             public IActorStateTransition,
                             private detail::TransitionCheckout,
                             public detail::TransitionDecision {
public:
    void OnTransition(IMainBehaviour* main, IActorState* fromState, IActorState* toState) override;
    IActorState* ToState() const override { return toState_.get(); }
    bool SupersedeDirectEvaluation() const override { return supersedeDirectEvaluation_; }
    IActorStateTransition* RealReference() override {
        if (ActorStateTransition* asset = Asset()) return asset;
        return this;
    }
    bool IsPooled() const override { return true; }
    void CheckoutStartEvaluate(IMainBehaviour* main, IActorState* fromStateInstance, IActorState* toState,
                               bool disallowReenter, bool supersedeDirectEvaluation) override;
    void CheckoutStopEvaluate() override;

    // OnEvaluate (the subclass's), inverted by _not.
    bool Evaluate(IMainBehaviour* main) { return Decide(main) != not_; }
    // The asset this clone was made from; null when it is no clone.
    ActorStateTransition* Asset() const;
    IActorState* FromStateInstance() const { return fromStateInstance_.get(); }
    bool DisallowReenter() const { return disallowReenter_; }
    bool IsEvaluating() const { return isRunning_; }
    IMainBehaviour* EvaluatingMain() const { return actor_.get(); }
    void SetNot(bool on) { not_ = on; }

    static void Describe(engine::TypeBuilder<ActorStateTransition>& t) {
        t.Base<PoolableScriptableObject>().Field<&ActorStateTransition::not_>("_not", engine::FieldAccess::Private);
    }

protected:
    virtual void OnStart() {}
    virtual void OnStop() {}
    // Subclasses decide by overriding OnEvaluate(main) of TransitionDecision.

private:
    // Right after the decision's table pointer, before the subclass's fields.
    bool not_ = false;
};

// Always passes (unless inverted).
class EmptyActorStateTransition : public ActorStateTransition {
public:
    static void Describe(engine::TypeBuilder<EmptyActorStateTransition>& t) { t.Base<ActorStateTransition>(); }

protected:
    bool OnEvaluate(IMainBehaviour* main) override {
        (void)main;
        return true;
    }
};

// Passes once per priming. The priming lives on the clone: stopping or
// returning the clone keeps it.
class TriggerActorStateTransition : public ActorStateTransition {
public:
    void PrimeTrigger() { isPrimed_ = true; }
    void CancelTrigger() { isPrimed_ = false; }
    bool IsPrimed() const { return isPrimed_; }

    static void Describe(engine::TypeBuilder<TriggerActorStateTransition>& t) { t.Base<ActorStateTransition>(); }

protected:
    bool OnEvaluate(IMainBehaviour* main) override;

private:
    bool isPrimed_ = false;
};

} // namespace kestrun
