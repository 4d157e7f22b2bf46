#pragma once
// The data-asset form of a state. A machine never runs the asset itself: it
// takes a clone from the data-asset pool, enters it, and returns it when the
// state is left, so one asset serves many machines at once.
//
//   enter: OnActorEnter / OnUnitEnter / OnSpecialEnter by the main's kind,
//          OnBlackboardOwnerEnter (main owns a blackboard), OnAnyEnter
//   exit:  the same with ...Exit
//
// Running and finished are set as the last step of an enter, so a Finish()
// from an enter hook raises onStateFinish but reads as not finished after.

#include <string>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/states/actor_state.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/pools/poolable_scriptable_object.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class IVariableBlackboard;
class IVariableBlackboardOwner;
class IUpdateBehaviour;
class ILateUpdateBehaviour;
class IFixedUpdateBehaviour;

class ActorState : public PoolableScriptableObject, public virtual IActorState {
public:
    const std::string& name() const override { return engine::DataAsset::name(); }
    bool IsRunning() const override { return isRunning_; }
    bool IsFinished() const override { return isFinished_; }
    bool IsPoolableScriptableObject() const override { return true; }
    void CheckoutEnter(IMainBehaviour* main) override;
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override;
    IActorState* RealReference() override;
    void SubscribeOnStateFinish(StateAction action) override { onStateFinish.Subscribe(std::move(action)); }
    void UnsubscribeOnStateFinish(const StateAction& action) override { onStateFinish.Unsubscribe(action); }
    IActorState* GetPluggableInstance(IScriptableObjectPool* pool, ISceneObjectPoolKeeper* objectPoolKeeper) override;
    void UpdateDataRecursively(IMainBehaviour* main) override { (void)main; }
    void HandleIfPluggableInstance() override;
    virtual IMainBehaviour* Main() const { return main_.get(); }
    virtual bool EvaluateCanEnter() { return true; }
    virtual bool EvaluateCanExit() { return true; }

    IActor* Actor() const { return actor_.get(); }
    IUnit* Unit() const { return unit_.get(); }
    bool HasMain() const { return hasMain_; }
    IVariableBlackboard* VariableBlackboard() const { return variableBlackboard_; }
    bool CanBeEntered() { return !isRunning_ && EvaluateCanEnter(); }
    bool CanBeExited() { return isRunning_ && EvaluateCanExit(); }
    bool HasActor() const;
    bool HasUnit() const;
    IUpdateBehaviour* UpdateBehaviour() const;
    ILateUpdateBehaviour* LateUpdateBehaviour() const;
    IFixedUpdateBehaviour* FixedUpdateBehaviour() const;
    // The asset this clone was made from; null when it is no clone.
    ActorState* Asset() const;
    void Finish();

    static void Describe(engine::TypeBuilder<ActorState>& t) { t.Base<PoolableScriptableObject>(); }

    MulticastAction<IActorState*> onStateFinish;

protected:
    void OnCheckoutReturn() override;

    virtual void OnBlackboardOwnerEnter() {}
    virtual void OnAnyEnter() {}
    virtual void OnSpecialEnter() {}
    virtual void OnUnitEnter() {}
    virtual void OnActorEnter() {}
    virtual void OnAnyExit() {}
    virtual void OnSpecialExit() {}
    virtual void OnUnitExit() {}
    virtual void OnActorExit() {}
    virtual void OnBlackboardOwnerExit() {}

private:
    void StoreMainParts(IMainBehaviour* main);

    engine::InterfaceRef<IMainBehaviour> main_;
    engine::InterfaceRef<IActor> actor_;
    engine::InterfaceRef<IUnit> unit_;
    bool hasMain_ = false;
    IVariableBlackboardOwner* bbOwner_ = nullptr;
    IVariableBlackboard* variableBlackboard_ = nullptr;
    bool isRunning_ = false;
    bool isFinished_ = false;
    IScriptableObjectPool* pluggableSOPool_ = nullptr;
    bool isCurrentlyPluggableRetrieval_ = false;
};

// A state that does nothing but, when asked, finishes as soon as an actor
// enters it.
class EmptyActorState : public ActorState {
public:
    void SetImmediateFinish(bool on) { immediateFinish_ = on; }

    static void Describe(engine::TypeBuilder<EmptyActorState>& t) {
        t.Base<ActorState>().Field<&EmptyActorState::immediateFinish_>("_immediateFinish",
                                                                        engine::FieldAccess::Private);
    }

protected:
    void OnActorEnter() override;

private:
    bool immediateFinish_ = false;
};

} // namespace kestrun
