#pragma once
// The scene-component form of a state. Entered with a main, it looks at
// what kind of main it got, takes the main's blackboard and movement
// transform, and calls a fixed sequence of hooks that subclasses override:
//
//   enter: OnBBMainEnter (main owns a blackboard), then one of OnActorEnter /
//          OnUnitEnter / OnNonMainEnter, OnAnyMainEnter (a main), OnAnyEnter
//   exit:  the same with ...Exit; the state still reads as running inside
//
// Misuse (entering a running state, exiting an idle one) is logged as an
// error and ignored. A re-enter still inserts its main first.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/fields/states/actor_state.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/update_behaviour.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class BaseVariableBlackboard;
template <class... Ts>
class LocalEventKeeper;

class IGraphDisplayable {
public:
    virtual ~IGraphDisplayable() = default;
    virtual const std::string& DisplayID() const = 0;
};

class MonoStateComponent : public engine::Component,
                           public virtual IActorState,
                           public IGraphDisplayable,
                           public IStateKeyed {
public:
    // --- the state interface
    const std::string& name() const override { return Component::name(); }
    bool IsRunning() const override { return isRunning_; }
    bool IsFinished() const override { return isFinished_; }
    bool IsPoolableScriptableObject() const override { return false; }
    void CheckoutEnter(IMainBehaviour* main) override;
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override;
    IActorState* RealReference() override { return this; }
    void SubscribeOnStateFinish(StateAction action) override { onStateFinish.Subscribe(std::move(action)); }
    void UnsubscribeOnStateFinish(const StateAction& action) override { onStateFinish.Unsubscribe(action); }
    IActorState* GetPluggableInstance(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) override;
    void UpdateDataRecursively(IMainBehaviour* main) override;
    void HandleIfPluggableInstance() override;
    const std::string& DisplayID() const override { return stateKey_; }

    // --- declared here
    virtual void ValidateOrGetStates() {}
    virtual std::string Description() const { return "No Description"; }
    virtual IMainBehaviour* Main() const { return main_.get(); }
    virtual void ResetInsertions() { insertedOnce_ = false; }

    // Inserts by hand (the owner's road when insertion is manual).
    void InsertMain(IMainBehaviour* main);
    void FinishIfNot();
    void CheckoutEnterIfNotRunning(IMainBehaviour* main);
    void CheckoutExitIfRunning();

    // The specific blackboard when chosen, else the actor's; none otherwise.
    IVariableBlackboard* VariableBlackboard() const;
    bool ShouldHaveBlackboard() const;
    bool CanDebug() const;
    // The main when it is a provider of that kind, else the global updater.
    IUpdateBehaviour* UpdateBehaviour() const;
    IFixedUpdateBehaviour* FixedUpdateBehaviour() const;
    ILateUpdateBehaviour* LateUpdateBehaviour() const;
    void RegisterConfiguredUpdate(const std::string& tag, const UpdateArgs& args, Action<> action);
    void UnregisterConfiguredUpdate(const std::string& tag, Action<> action);
    void RegisterLocalEvent(EventSignalContainer<>* signal, Action<> action);
    void UnregisterLocalEvent(EventSignalContainer<>* signal, const Action<>& action);
    void RaiseLocalEvent(EventSignalContainer<>* signal);
    // The typed and string-keyed forms go where the plain ones go: to the
    // main's local events with a main, else to the custom keeper.
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RegisterLocalEvent(TEventSignalContainer* signal, Action<TArg> action) {
        if (signal == nullptr) return;
        if (MainBehaviour* main = EventMain())
            main->RegisterLocalEvent<TEventSignalContainer, TEventSignal, TArg>(signal, std::move(action));
        else if (LocalEventKeeper<>* keeper = EventKeeper())
            keeper->Register<TEventSignalContainer, TEventSignal, TArg>(signal, std::move(action));
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void UnregisterLocalEvent(TEventSignalContainer* signal, const Action<TArg>& action) {
        if (signal == nullptr) return;
        if (MainBehaviour* main = EventMain())
            main->UnregisterLocalEvent<TEventSignalContainer, TEventSignal, TArg>(signal, action);
        else if (LocalEventKeeper<>* keeper = EventKeeper())
            keeper->Unregister<TEventSignalContainer, TEventSignal, TArg>(signal, action);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RaiseLocalEvent(TEventSignalContainer* signal, const TArg& arg) {
        if (signal == nullptr) return;
        if (MainBehaviour* main = EventMain())
            main->RaiseLocalEvent<TEventSignalContainer, TEventSignal, TArg>(signal, arg);
        else if (LocalEventKeeper<>* keeper = EventKeeper())
            keeper->Raise<TEventSignalContainer, TEventSignal, TArg>(signal, arg);
    }
    template <class TArg>
    void RegisterStringLocalEvent(const std::string& id, Action<TArg> action) {
        if (MainBehaviour* main = EventMain())
            main->RegisterStringLocalEvent<TArg>(id, std::move(action));
        else if (LocalEventKeeper<>* keeper = EventKeeper())
            keeper->RegisterString<TArg>(id, std::move(action));
    }
    template <class TArg>
    void UnregisterStringLocalEvent(const std::string& id, const Action<TArg>& action) {
        if (MainBehaviour* main = EventMain())
            main->UnregisterStringLocalEvent<TArg>(id, action);
        else if (LocalEventKeeper<>* keeper = EventKeeper())
            keeper->UnregisterString<TArg>(id, action);
    }
    template <class TArg>
    void RaiseStringLocalEvent(const std::string& id, const TArg& arg) {
        if (MainBehaviour* main = EventMain())
            main->RaiseStringLocalEvent<TArg>(id, arg);
        else if (LocalEventKeeper<>* keeper = EventKeeper())
            keeper->RaiseString<TArg>(id, arg);
    }

    const std::string& StateKey() const override { return stateKey_; }
    void SetStateKey(std::string key) { stateKey_ = std::move(key); }
    IActor* Actor() const { return actor_.get(); }
    IUnit* Unit() const { return unit_.get(); }
    engine::Transform* MainTransform() const { return mainTransform_.get(); }
    bool HasMain() const { return hasMain_; }
    bool HasActor() const { return hasActor_; }
    bool HasUnit() const { return hasUnit_; }
    bool InsertMainManually() const { return insertMainManually_; }
    void SetInsertMainManually(bool on) { insertMainManually_ = on; }
    void SetInsertOnce(bool on) { insertOnce_ = on; }
    void SetDontEnterBeforeInitialized(bool on) { dontEnterBeforeInitialized_ = on; }
    void SetDontEnterOnBeingDestroyed(bool on) { dontEnterOnBeingDestroyed_ = on; }
    void UseSpecificBlackboard(BaseVariableBlackboard* blackboard);
    void SetCustomLocalEventKeeper(LocalEventKeeper<>* keeper);

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<MonoStateComponent>& t);

    MulticastAction<IActorState*> onStateFinish;

protected:
    // The inserted blackboard, whatever the kind of main (custom mains too).
    IVariableBlackboard* InsertedBlackboard() const { return variableBlackboard_.get(); }

    virtual void OnFirstEnable() {}
    virtual void OnGetVariablesFromAny() {}
    virtual void OnGetVariablesFromActor() {}
    virtual void OnGetVariablesFromBlackboardOwner() {}
    virtual void OnGetVariablesFromUnit() {}
    virtual void OnRecursiveDataUpdate(IMainBehaviour* main) { (void)main; }
    virtual void OnActorEnter() {}
    virtual void OnBBMainEnter() {}
    virtual void OnUnitEnter() {}
    virtual void OnNonMainEnter() {}
    virtual void OnAnyEnter() {}
    virtual void OnAnyMainEnter() {}
    virtual void OnActorExit() {}
    virtual void OnBBMainExit() {}
    virtual void OnUnitExit() {}
    virtual void OnNonMainExit() {}
    virtual void OnAnyExit() {}
    virtual void OnAnyMainExit() {}

private:
    void ExecuteInsertMain(IMainBehaviour* main);
    bool RefusesEnter() const;
    void RunEnterHooks();
    void RunExitHooks();
    LocalEventKeeper<>* CustomKeeper() const;
    // Where the typed local events go: the main as a main behaviour (none
    // for a main of another kind), or without a main the custom keeper.
    MainBehaviour* EventMain() const;
    LocalEventKeeper<>* EventKeeper() const;

    bool showMinimal_ = true;
    bool dontEnterBeforeInitialized_ = false;
    bool dontEnterOnBeingDestroyed_ = false;
    bool enableRunOnce_ = false;
    std::string stateKey_;
    bool showNotes_ = false;
    std::string type_;
    engine::InterfaceRef<IMainBehaviour> main_;
    engine::Ref<engine::Component> customLocalEventKeeper_;
    engine::InterfaceRef<IActor> actor_;
    engine::InterfaceRef<IUnit> unit_;
    engine::Ref<engine::Transform> mainTransform_;
    bool hasMain_ = false;
    bool hasActor_ = false;
    bool hasBlackboardMain_ = false;
    bool hasUnit_ = false;
    bool useSpecificBlackboard_ = false;
    engine::Ref<engine::Component> specificBlackboard_;
    engine::InterfaceRef<IVariableBlackboard> variableBlackboard_;
    bool insertMainManually_ = false;
    bool insertOnce_ = false;
    bool insertedOnce_ = false;
    bool isRunning_ = false;
    bool isFinished_ = false;
    bool isCurrentlyPluggableRetrieval_ = false;
};

// A state that builds something with the data-asset pool once, before it
// is first used.
class InitializedMonoStateComponent : public MonoStateComponent, public IInitializedSubState {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;

    static void Describe(engine::TypeBuilder<InitializedMonoStateComponent>& t) { t.Base<MonoStateComponent>(); }

protected:
    virtual void OnInitialize(IScriptableObjectPool* pool) = 0;

private:
    bool isInitialized_ = false;
};

} // namespace kestrun
