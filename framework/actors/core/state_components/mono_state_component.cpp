#include "framework/actors/core/state_components/mono_state_component.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

std::string TransformName(const engine::Component* component) {
    return component == nullptr ? std::string() : component->name();
}

// The main's blackboard owner: the main itself, else the owner component
// on its object.
IVariableBlackboardOwner* BlackboardOwnerOf(IMainBehaviour* main) {
    if (auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main)) return owner;
    engine::Component* component = MainComponent(main);
    return component == nullptr ? nullptr : component->sceneObject()->GetComponent<IVariableBlackboardOwner>();
}

} // namespace

void MonoStateComponent::ExecuteInsertMain(IMainBehaviour* main) {
    main_ = main;
    hasMain_ = main != nullptr;
    mainTransform_ = transform();
    if (main != nullptr) {
        if (engine::Component* component = MainComponent(main)) mainTransform_ = component->transform();
        actor_ = dynamic_cast<IActor*>(main);
        hasActor_ = actor_.get() != nullptr;
        hasBlackboardMain_ = main->OwnsBlackboard();
        if (hasBlackboardMain_) {
            IVariableBlackboardOwner* owner = BlackboardOwnerOf(main);
            variableBlackboard_ = owner == nullptr ? nullptr : owner->VariableBlackboard();
            mainTransform_ = main->MovementTransform();
            OnGetVariablesFromBlackboardOwner();
        }
        if (hasActor_) {
            variableBlackboard_ = actor_->VariableBlackboard();
            mainTransform_ = main->MovementTransform();
            OnGetVariablesFromActor();
        } else {
            unit_ = dynamic_cast<IUnit*>(main);
            hasUnit_ = unit_.get() != nullptr;
            if (hasUnit_) {
                mainTransform_ = main->MovementTransform();
                OnGetVariablesFromUnit();
            }
        }
    }
    OnGetVariablesFromAny();
}

void MonoStateComponent::InsertMain(IMainBehaviour* main) {
    if (insertOnce_ && insertedOnce_) return;
    insertedOnce_ = true;
    ExecuteInsertMain(main);
}

void MonoStateComponent::UpdateDataRecursively(IMainBehaviour* main) {
    if (isRunning_ && !(insertOnce_ && insertedOnce_)) {
        insertedOnce_ = true;
        ExecuteInsertMain(main);
    }
    OnRecursiveDataUpdate(main);
}

void MonoStateComponent::CheckoutEnter(IMainBehaviour* main) {
    if (!insertMainManually_ && !(insertOnce_ && insertedOnce_)) {
        insertedOnce_ = true;
        ExecuteInsertMain(main);
    }
    if (isRunning_) {
        engine::Debug::LogError("You cannot enter a state that you have already entered." + TransformName(this) + "-" +
                                    TransformName(MainComponent(main)) + "-" + std::string(TypeName()),
                                this);
        return;
    }
    if (CanDebug()) engine::Debug::Log("Entered " + TransformName(this) + "-" + std::string(TypeName()), this);
    isRunning_ = true;
    isFinished_ = false;
    if (RefusesEnter()) return;
    RunEnterHooks();
}

bool MonoStateComponent::RefusesEnter() const {
    IMainBehaviour* main = main_.get();
    if (!hasMain_ || main == nullptr) return false;
    if (dontEnterOnBeingDestroyed_ && main->IsBeingDestroyed()) return true;
    return dontEnterBeforeInitialized_ && !main->IsInitialized();
}

void MonoStateComponent::RunEnterHooks() {
    if (hasMain_ && hasBlackboardMain_) OnBBMainEnter();
    if (hasMain_ && hasActor_) {
        OnActorEnter();
    } else if (hasMain_ && hasUnit_) {
        OnUnitEnter();
    } else {
        OnNonMainEnter();
    }
    if (hasMain_) OnAnyMainEnter();
    OnAnyEnter();
}

void MonoStateComponent::CheckoutExit() {
    if (!isRunning_) {
        engine::Debug::LogError("You cannot exit a state that you haven't entered." + name(), this);
        return;
    }
    RunExitHooks();
    isRunning_ = false;
}

void MonoStateComponent::RunExitHooks() {
    if (hasMain_ && hasBlackboardMain_) OnBBMainExit();
    if (hasMain_ && hasActor_) {
        OnActorExit();
    } else if (hasMain_ && hasUnit_) {
        OnUnitExit();
    } else {
        OnNonMainExit();
    }
    if (hasMain_) OnAnyMainExit();
    OnAnyExit();
}

void MonoStateComponent::CheckoutInstant(IMainBehaviour* main) {
    CheckoutEnter(main);
    CheckoutExit();
}

void MonoStateComponent::CheckoutEnterIfNotRunning(IMainBehaviour* main) {
    if (!isRunning_) CheckoutEnter(main);
}

void MonoStateComponent::CheckoutExitIfRunning() {
    if (isRunning_) CheckoutExit();
}

void MonoStateComponent::FinishIfNot() {
    if (isFinished_) return;
    isFinished_ = true;
    onStateFinish.Invoke(this);
    if (CanDebug()) engine::Debug::Log(TransformName(this) + " Finished", this);
}

IActorState* MonoStateComponent::GetPluggableInstance(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    (void)soPool;
    if (!KSceneObjectExtension::IsTemplate(*sceneObject()) || goPool == nullptr) return this;
    engine::SceneObject* instance = goPool->Retrieve(sceneObject());
    auto* state = instance == nullptr ? nullptr : instance->GetComponent<MonoStateComponent>();
    if (state == nullptr) return nullptr;
    state->isCurrentlyPluggableRetrieval_ = true;
    return state;
}

void MonoStateComponent::HandleIfPluggableInstance() {
    if (!isCurrentlyPluggableRetrieval_) return;
    isCurrentlyPluggableRetrieval_ = false;
    if (auto* member = sceneObject()->GetComponent<GOPoolMember>()) member->ReturnPool();
}

IVariableBlackboard* MonoStateComponent::VariableBlackboard() const {
    if (useSpecificBlackboard_) return dynamic_cast<IVariableBlackboard*>(specificBlackboard_.get());
    return hasActor_ ? variableBlackboard_.get() : nullptr;
}

bool MonoStateComponent::ShouldHaveBlackboard() const { return hasBlackboardMain_ || hasActor_ || useSpecificBlackboard_; }

bool MonoStateComponent::CanDebug() const {
    IMainBehaviour* main = main_.get();
    return main != nullptr && main->CanDebug();
}

// The main when it provides that update (an actor provides none of its own),
// else the global updater: a per-frame state always has somewhere to run.
IUpdateBehaviour* MonoStateComponent::UpdateBehaviour() const {
    if (auto* own = hasMain_ ? dynamic_cast<IUpdateBehaviour*>(main_.get()) : nullptr) return own;
    return StaticUpdater::Instance();
}

IFixedUpdateBehaviour* MonoStateComponent::FixedUpdateBehaviour() const {
    if (auto* own = hasMain_ ? dynamic_cast<IFixedUpdateBehaviour*>(main_.get()) : nullptr) return own;
    return StaticUpdater::Instance();
}

ILateUpdateBehaviour* MonoStateComponent::LateUpdateBehaviour() const {
    if (auto* own = hasMain_ ? dynamic_cast<ILateUpdateBehaviour*>(main_.get()) : nullptr) return own;
    return StaticUpdater::Instance();
}

void MonoStateComponent::RegisterConfiguredUpdate(const std::string& tag, const UpdateArgs& args, Action<> action) {
    IMainBehaviour* main = main_.get();
    IConfiguredUpdateBehaviour* handler = main == nullptr ? nullptr : main->ConfiguredUpdateHandler();
    if (handler != nullptr) handler->RegisterConfiguredUpdate(tag, args, std::move(action));
}

void MonoStateComponent::UnregisterConfiguredUpdate(const std::string& tag, Action<> action) {
    IMainBehaviour* main = main_.get();
    IConfiguredUpdateBehaviour* handler = main == nullptr ? nullptr : main->ConfiguredUpdateHandler();
    if (handler != nullptr) handler->UnregisterConfiguredUpdate(tag, std::move(action));
}

LocalEventKeeper<>* MonoStateComponent::CustomKeeper() const {
    return dynamic_cast<LocalEventKeeper<>*>(customLocalEventKeeper_.get());
}

MainBehaviour* MonoStateComponent::EventMain() const { return dynamic_cast<MainBehaviour*>(main_.get()); }

LocalEventKeeper<>* MonoStateComponent::EventKeeper() const { return main_.get() == nullptr ? CustomKeeper() : nullptr; }

void MonoStateComponent::RegisterLocalEvent(EventSignalContainer<>* signal, Action<> action) {
    if (signal == nullptr) return;
    if (IMainBehaviour* main = main_.get()) {
        main->RegisterLocalEvent(signal, std::move(action));
    } else if (LocalEventKeeper<>* keeper = CustomKeeper()) {
        keeper->Register(signal, std::move(action));
    }
}

void MonoStateComponent::UnregisterLocalEvent(EventSignalContainer<>* signal, const Action<>& action) {
    if (signal == nullptr) return;
    if (IMainBehaviour* main = main_.get()) {
        main->UnregisterLocalEvent(signal, action);
    } else if (LocalEventKeeper<>* keeper = CustomKeeper()) {
        keeper->Unregister(signal, action);
    }
}

void MonoStateComponent::RaiseLocalEvent(EventSignalContainer<>* signal) {
    if (signal == nullptr) return;
    if (IMainBehaviour* main = main_.get()) {
        main->RaiseLocalEvent(signal);
    } else if (LocalEventKeeper<>* keeper = CustomKeeper()) {
        keeper->Raise(signal);
    }
}

void MonoStateComponent::UseSpecificBlackboard(BaseVariableBlackboard* blackboard) {
    useSpecificBlackboard_ = blackboard != nullptr;
    specificBlackboard_ = blackboard;
}

void MonoStateComponent::SetCustomLocalEventKeeper(LocalEventKeeper<>* keeper) { customLocalEventKeeper_ = keeper; }

void MonoStateComponent::OnEnable() {
    if (enableRunOnce_) return;
    enableRunOnce_ = true;
    OnFirstEnable();
}

void MonoStateComponent::Describe(engine::TypeBuilder<MonoStateComponent>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&MonoStateComponent::showMinimal_>("_showMinimal", FieldAccess::Private)
        .Field<&MonoStateComponent::dontEnterBeforeInitialized_>("_dontEnterBeforeInitialized", FieldAccess::Private)
        .Field<&MonoStateComponent::dontEnterOnBeingDestroyed_>("_dontEnterOnBeingDestroyed", FieldAccess::Private)
        .Field<&MonoStateComponent::stateKey_>("_stateKey", FieldAccess::Private)
        .Field<&MonoStateComponent::showNotes_>("_showNotes", FieldAccess::Private)
        .Field<&MonoStateComponent::type_>("_type", FieldAccess::Private)
        .Field<&MonoStateComponent::customLocalEventKeeper_>("_customLocalEventKeeper", FieldAccess::Private)
        .Field<&MonoStateComponent::useSpecificBlackboard_>("_useSpecificBlackboard", FieldAccess::Private)
        .Field<&MonoStateComponent::specificBlackboard_>("_specificBlackboard", FieldAccess::Private)
        .Field<&MonoStateComponent::insertMainManually_>("_insertMainManually", FieldAccess::Private)
        .Field<&MonoStateComponent::insertOnce_>("_insertOnce", FieldAccess::Private);
}

void InitializedMonoStateComponent::Initialize(IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    OnInitialize(pool);
    isInitialized_ = true;
}

} // namespace kestrun
