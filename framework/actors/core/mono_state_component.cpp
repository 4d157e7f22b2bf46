/*
 * Runs the enter, finish and exit cycle of a state component and binds it to the main it serves.
 * CheckoutEnter normally stores the main through ExecuteInsertMain, which works out whether it is
 * an actor, a unit or a blackboard owner; those flags then choose the hooks that run on enter and
 * exit, where subclasses do their work. Updates and local events go through the stored main, with
 * StaticUpdater or a custom event keeper standing in when there is none. An exit must follow an
 * enter, and a second enter before that exit is turned down with a logged error.
 */
#include "framework/actors/core/mono_state_component.h"

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
#include "framework/actors/core/main_behaviour.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/variable_blackboard_owner.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

// Accepts null because the log calls pass it MainComponent(main), which can be null; the name is
// then left blank in the message.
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

// Binds the main and caches what it can do, so later hooks test flags instead of casting again.
// With a null main the actor, unit and blackboard flags keep their earlier values, which is why
// the enter and exit hooks test _hasMain next to them.
void MonoStateComponent::ExecuteInsertMain(IMainBehaviour* main) {
    _main = main;
    _hasMain = main != nullptr;
    _mainTransform = transform();
    if (main != nullptr) {
        // A main that has no component leaves the state's own transform in place.
        if (engine::Component* component = MainComponent(main)) _mainTransform = component->transform();
        _actor = dynamic_cast<IActor*>(main);
        _hasActor = _actor.get() != nullptr;
        _hasBlackboardMain = main->OwnsBlackboard();
        if (_hasBlackboardMain) {
            IVariableBlackboardOwner* owner = BlackboardOwnerOf(main);
            _variableBlackboard = owner == nullptr ? nullptr : owner->VariableBlackboard();
            _mainTransform = main->MovementTransform();
            OnGetVariablesFromBlackboardOwner();
        }
        if (_hasActor) {
            // Replaces the blackboard found through the owner above: for a main that is both a
            // blackboard owner and an actor, the actor's blackboard wins.
            _variableBlackboard = _actor->VariableBlackboard();
            _mainTransform = main->MovementTransform();
            OnGetVariablesFromActor();
        } else {
            // The unit cast is reached only for a main that is no actor, so one that implements
            // both interfaces is handled as an actor throughout.
            _unit = dynamic_cast<IUnit*>(main);
            _hasUnit = _unit.get() != nullptr;
            if (_hasUnit) {
                _mainTransform = main->MovementTransform();
                OnGetVariablesFromUnit();
            }
        }
    }
    // Runs last and for a null main too, so an override can rely on the fields above being set but
    // must not assume a main.
    OnGetVariablesFromAny();
}

// With _insertOnce the first main sticks: after InsertMain(A), a call InsertMain(B) returns early
// and the state stays bound to A.
void MonoStateComponent::InsertMain(IMainBehaviour* main) {
    if (_insertOnce && _insertedOnce) return;
    _insertedOnce = true;
    ExecuteInsertMain(main);
}

// Rebinds only while the state is running, since an idle one normally gets its main at the next
// CheckoutEnter. OnRecursiveDataUpdate is called in either case.
void MonoStateComponent::UpdateDataRecursively(IMainBehaviour* main) {
    if (_isRunning && !(_insertOnce && _insertedOnce)) {
        _insertedOnce = true;
        ExecuteInsertMain(main);
    }
    OnRecursiveDataUpdate(main);
}

void MonoStateComponent::CheckoutEnter(IMainBehaviour* main) {
    // Binding comes before the hooks because RefusesEnter and RunEnterHooks read the flags it
    // sets. With _insertMainManually the main passed in is not stored, so InsertMain has to be
    // called beforehand.
    if (!_insertMainManually && !(_insertOnce && _insertedOnce)) {
        _insertedOnce = true;
        ExecuteInsertMain(main);
    }
    if (_isRunning) {
        engine::Debug::LogError("You cannot enter a state that you have already entered." + TransformName(this) + "-" +
                                    TransformName(MainComponent(main)) + "-" + std::string(TypeName()),
                                this);
        return;
    }
    if (CanDebug()) engine::Debug::Log("Entered " + TransformName(this) + "-" + std::string(TypeName()), this);
    // Both flags change before the hooks run, so a hook may call FinishIfNot at once and the
    // finish is kept rather than cleared afterwards.
    _isRunning = true;
    _isFinished = false;
    // A refused entry skips the enter hooks but still counts as running, so the later CheckoutExit
    // passes its check.
    if (RefusesEnter()) return;
    RunEnterHooks();
}

// Without a main nothing is refused. Otherwise each option blocks one phase of the main's life:
// while it is being destroyed, or before it is initialized.
bool MonoStateComponent::RefusesEnter() const {
    IMainBehaviour* main = _main.get();
    if (!_hasMain || main == nullptr) return false;
    if (_dontEnterOnBeingDestroyed && main->IsBeingDestroyed()) return true;
    return _dontEnterBeforeInitialized && !main->IsInitialized();
}

// Goes from the specific to the general: blackboard hook, then exactly one of actor, unit or
// non-main, then any-main, then any. A main that is neither actor nor unit gets OnNonMainEnter and
// after it OnAnyMainEnter.
void MonoStateComponent::RunEnterHooks() {
    if (_hasMain && _hasBlackboardMain) OnBBMainEnter();
    if (_hasMain && _hasActor) {
        OnActorEnter();
    } else if (_hasMain && _hasUnit) {
        OnUnitEnter();
    } else {
        OnNonMainEnter();
    }
    if (_hasMain) OnAnyMainEnter();
    OnAnyEnter();
}

void MonoStateComponent::CheckoutExit() {
    if (!_isRunning) {
        engine::Debug::LogError("You cannot exit a state that you haven't entered." + name(), this);
        return;
    }
    // The hooks run before the flag is cleared, so they still see the state as running.
    RunExitHooks();
    _isRunning = false;
}

// Uses the same order as RunEnterHooks, not the reverse, so exit code in the general hooks runs
// after the specific ones.
void MonoStateComponent::RunExitHooks() {
    if (_hasMain && _hasBlackboardMain) OnBBMainExit();
    if (_hasMain && _hasActor) {
        OnActorExit();
    } else if (_hasMain && _hasUnit) {
        OnUnitExit();
    } else {
        OnNonMainExit();
    }
    if (_hasMain) OnAnyMainExit();
    OnAnyExit();
}

// Enters and exits in one call, for states whose effect lies in the hooks themselves. Finishing is
// not awaited.
void MonoStateComponent::CheckoutInstant(IMainBehaviour* main) {
    CheckoutEnter(main);
    CheckoutExit();
}

void MonoStateComponent::CheckoutEnterIfNotRunning(IMainBehaviour* main) {
    if (!_isRunning) CheckoutEnter(main);
}

void MonoStateComponent::CheckoutExitIfRunning() {
    if (_isRunning) CheckoutExit();
}

// Raises onStateFinish at most once per entry, as CheckoutEnter resets the flag. The flag is set
// before the invoke, so a listener that calls back in here returns at once instead of recursing.
// Finishing does not exit the state; that is left to the listener or owner.
void MonoStateComponent::FinishIfNot() {
    if (_isFinished) return;
    _isFinished = true;
    onStateFinish.Invoke(this);
    if (CanDebug()) engine::Debug::Log(TransformName(this) + " Finished", this);
}

// A scene instance is used as it is, while a template is swapped for a pooled copy so that the
// template itself is never entered. The result is null when the pool gives no object or the object
// carries no MonoStateComponent, so callers must check it.
IActorState* MonoStateComponent::GetPluggableInstance(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    (void)soPool;
    if (!KSceneObjectExtension::IsTemplate(*sceneObject()) || goPool == nullptr) return this;
    engine::SceneObject* instance = goPool->Retrieve(sceneObject());
    auto* state = instance == nullptr ? nullptr : instance->GetComponent<MonoStateComponent>();
    if (state == nullptr) return nullptr;
    // Marks the copy as borrowed, which is what lets HandleIfPluggableInstance hand it back later.
    state->_isCurrentlyPluggableRetrieval = true;
    return state;
}

// Gives a borrowed copy back to its pool and ignores other states. The mark is cleared first, so a
// second call cannot return the same object twice.
void MonoStateComponent::HandleIfPluggableInstance() {
    if (!_isCurrentlyPluggableRetrieval) return;
    _isCurrentlyPluggableRetrieval = false;
    if (auto* member = sceneObject()->GetComponent<GOPoolMember>()) member->ReturnPool();
}

// A specific blackboard takes precedence over the actor's, and there is no fallback to the actor
// when the cast yields null.
IVariableBlackboard* MonoStateComponent::VariableBlackboard() const {
    if (_useSpecificBlackboard) return dynamic_cast<IVariableBlackboard*>(_specificBlackboard.get());
    return _hasActor ? _variableBlackboard.get() : nullptr;
}

bool MonoStateComponent::ShouldHaveBlackboard() const { return _hasBlackboardMain || _hasActor || _useSpecificBlackboard; }

// Without a main the debug messages are off; the errors about a wrong enter or exit do not depend
// on this.
bool MonoStateComponent::CanDebug() const {
    IMainBehaviour* main = _main.get();
    return main != nullptr && main->CanDebug();
}

// Null is possible when a main is set but does not implement the interface; StaticUpdater stands
// in only when there is no main at all. The fixed and late variants below follow the same rule.
IUpdateBehaviour* MonoStateComponent::UpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<IUpdateBehaviour*>(_main.get());
}

IFixedUpdateBehaviour* MonoStateComponent::FixedUpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<IFixedUpdateBehaviour*>(_main.get());
}

ILateUpdateBehaviour* MonoStateComponent::LateUpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<ILateUpdateBehaviour*>(_main.get());
}

// Does nothing, without a log, when there is no main or the main offers no handler, so the action
// may never run.
void MonoStateComponent::RegisterConfiguredUpdate(const std::string& tag, const UpdateArgs& args, Action<> action) {
    IMainBehaviour* main = _main.get();
    IConfiguredUpdateBehaviour* handler = main == nullptr ? nullptr : main->ConfiguredUpdateHandler();
    if (handler != nullptr) handler->RegisterConfiguredUpdate(tag, args, std::move(action));
}

void MonoStateComponent::UnregisterConfiguredUpdate(const std::string& tag, Action<> action) {
    IMainBehaviour* main = _main.get();
    IConfiguredUpdateBehaviour* handler = main == nullptr ? nullptr : main->ConfiguredUpdateHandler();
    if (handler != nullptr) handler->UnregisterConfiguredUpdate(tag, std::move(action));
}

LocalEventKeeper<>* MonoStateComponent::CustomKeeper() const {
    return dynamic_cast<LocalEventKeeper<>*>(_customLocalEventKeeper.get());
}

MainBehaviour* MonoStateComponent::EventMain() const { return dynamic_cast<MainBehaviour*>(_main.get()); }

// Returns the custom keeper only when no main is bound, matching the choice made by the three
// local event methods below.
LocalEventKeeper<>* MonoStateComponent::EventKeeper() const { return _main.get() == nullptr ? CustomKeeper() : nullptr; }

// The main takes priority and a custom keeper is ignored while one is bound. Registering,
// unregistering and raising choose their target at call time, so a change of main between them
// addresses a different target.
void MonoStateComponent::RegisterLocalEvent(EventSignalContainer<>* signal, Action<> action) {
    if (signal == nullptr) return;
    if (IMainBehaviour* main = _main.get()) {
        main->RegisterLocalEvent(signal, std::move(action));
    } else if (LocalEventKeeper<>* keeper = CustomKeeper()) {
        keeper->Register(signal, std::move(action));
    }
}

void MonoStateComponent::UnregisterLocalEvent(EventSignalContainer<>* signal, const Action<>& action) {
    if (signal == nullptr) return;
    if (IMainBehaviour* main = _main.get()) {
        main->UnregisterLocalEvent(signal, action);
    } else if (LocalEventKeeper<>* keeper = CustomKeeper()) {
        keeper->Unregister(signal, action);
    }
}

void MonoStateComponent::RaiseLocalEvent(EventSignalContainer<>* signal) {
    if (signal == nullptr) return;
    if (IMainBehaviour* main = _main.get()) {
        main->RaiseLocalEvent(signal);
    } else if (LocalEventKeeper<>* keeper = CustomKeeper()) {
        keeper->Raise(signal);
    }
}

// Passing null switches the override off, and VariableBlackboard then goes back to the actor's.
void MonoStateComponent::UseSpecificBlackboard(BaseVariableBlackboard* blackboard) {
    _useSpecificBlackboard = blackboard != nullptr;
    _specificBlackboard = blackboard;
}

void MonoStateComponent::SetCustomLocalEventKeeper(LocalEventKeeper<>* keeper) { _customLocalEventKeeper = keeper; }

// OnEnable can run many times in a component's life; the flag lets OnFirstEnable through once.
void MonoStateComponent::OnEnable() {
    if (_enableRunOnce) return;
    _enableRunOnce = true;
    OnFirstEnable();
}

void MonoStateComponent::Describe(engine::TypeBuilder<MonoStateComponent>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&MonoStateComponent::_showMinimal>("_showMinimal", FieldAccess::Private)
        .Field<&MonoStateComponent::_dontEnterBeforeInitialized>("_dontEnterBeforeInitialized", FieldAccess::Private)
        .Field<&MonoStateComponent::_dontEnterOnBeingDestroyed>("_dontEnterOnBeingDestroyed", FieldAccess::Private)
        .Field<&MonoStateComponent::_stateKey>("_stateKey", FieldAccess::Private)
        .Field<&MonoStateComponent::_showNotes>("_showNotes", FieldAccess::Private)
        .Field<&MonoStateComponent::_type>("_type", FieldAccess::Private)
        .Field<&MonoStateComponent::_customLocalEventKeeper>("_customLocalEventKeeper", FieldAccess::Private)
        .Field<&MonoStateComponent::_useSpecificBlackboard>("_useSpecificBlackboard", FieldAccess::Private)
        .Field<&MonoStateComponent::_specificBlackboard>("_specificBlackboard", FieldAccess::Private)
        .Field<&MonoStateComponent::_insertMainManually>("_insertMainManually", FieldAccess::Private)
        .Field<&MonoStateComponent::_insertOnce>("_insertOnce", FieldAccess::Private);
}

// The flag is set after OnInitialize, so if that throws, the state stays uninitialized and a later
// call tries again.
void InitializedMonoStateComponent::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    OnInitialize(pool);
    _isInitialized = true;
}

} // namespace kestrun
