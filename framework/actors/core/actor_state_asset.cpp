/*
 * Runs the enter and exit of a state and hands out pooled clones of it. CheckoutEnter stores the
 * main, asks EvaluateCanEnter and then calls the hooks that fit the main's kind; CheckoutExit
 * mirrors this, and _isRunning keeps the two paired. Clones come from GetPluggableInstance and go
 * back through HandleIfPluggableInstance.
 */
#include "framework/actors/core/actor_state_asset.h"

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
#include "framework/actors/core/main_behaviour.h"
#include "framework/blackboards/variable_blackboard_owner.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

// The main itself when it is of kind I, else the component of that kind on
// the main's scene object.
template <class I>
I* FoundOnMain(IMainBehaviour* main) {
    if (auto* found = dynamic_cast<I*>(main)) return found;
    engine::Component* component = MainComponent(main);
    return component == nullptr ? nullptr : component->sceneObject()->GetComponent<I>();
}

} // namespace

// Uses main without a null check, so it may be called only with a main, as CheckoutEnter does.
void ActorState::StoreMainParts(IMainBehaviour* main) {
    _actor = FoundOnMain<IActor>(main);
    _unit = FoundOnMain<IUnit>(main);
    if (!main->OwnsBlackboard()) return;
    _bbOwner = FoundOnMain<IVariableBlackboardOwner>(main);
    _variableBlackboard = _bbOwner == nullptr ? nullptr : _bbOwner->VariableBlackboard();
}

void ActorState::CheckoutEnter(IMainBehaviour* main) {
    if (_isRunning) {
        engine::Debug::LogError("You cannot enter a state that you have already entered.");
        return;
    }
    // Stored before EvaluateCanEnter, so that the check can look at the main. A refusal leaves
    // _isRunning false, and the state can be entered later.
    _main = main;
    _hasMain = main != nullptr;
    if (!EvaluateCanEnter()) return;
    if (main != nullptr) {
        StoreMainParts(main);
        // The hook for the main's kind runs first, then the blackboard owner hook, then
        // OnAnyEnter. Without a main, OnAnyEnter is the only one of them to run.
        switch (main->MainType()) {
            case MainTypes::Actor: OnActorEnter(); break;
            case MainTypes::Unit: OnUnitEnter(); break;
            default: OnSpecialEnter(); break;
        }
        if (main->OwnsBlackboard()) OnBlackboardOwnerEnter();
    }
    OnAnyEnter();
    _isRunning = true;
    _isFinished = false;
}

void ActorState::CheckoutExit() {
    if (!_isRunning) {
        engine::Debug::LogError("You cannot exit a state that you haven't entered." + name());
        return;
    }
    // A refused exit calls no hook and leaves the state running, so the exit can be tried again.
    if (!EvaluateCanExit()) return;
    if (IMainBehaviour* main = _main.get()) {
        switch (main->MainType()) {
            case MainTypes::Actor: OnActorExit(); break;
            case MainTypes::Unit: OnUnitExit(); break;
            default: OnSpecialExit(); break;
        }
        if (main->OwnsBlackboard()) OnBlackboardOwnerExit();
    }
    OnAnyExit();
    _isRunning = false;
}

void ActorState::CheckoutInstant(IMainBehaviour* main) {
    CheckoutEnter(main);
    CheckoutExit();
}

// A clone answers its asset; the asset (or an unpooled copy) answers itself.
IActorState* ActorState::RealReference() {
    if (ActorState* asset = Asset()) return asset;
    return this;
}

// Null for a state that is not a clone, which makes RealReference fall back to the state itself.
ActorState* ActorState::Asset() const {
    IPoolableScriptableObject* original = IsClone() ? Original() : nullptr;
    return original == nullptr ? nullptr : dynamic_cast<ActorState*>(original);
}

bool ActorState::HasActor() const { return _main.get() != nullptr && _main->MainType() == MainTypes::Actor; }
bool ActorState::HasUnit() const { return _main.get() != nullptr && _main->MainType() == MainTypes::Unit; }

IUpdateBehaviour* ActorState::UpdateBehaviour() const {
    // Tests how the state was entered, not what _main holds now. If _main has become null after an
    // enter with a main, the answer is null and not the static updater.
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<IUpdateBehaviour*>(_main.get());
}

ILateUpdateBehaviour* ActorState::LateUpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<ILateUpdateBehaviour*>(_main.get());
}

IFixedUpdateBehaviour* ActorState::FixedUpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<IFixedUpdateBehaviour*>(_main.get());
}

void ActorState::Finish() {
    if (_isFinished) return;
    // Set before the event, so a listener that calls Finish again does not fire it a second time.
    // CheckoutEnter and OnCheckoutReturn clear the flag for the next run.
    _isFinished = true;
    onStateFinish.Invoke(this);
}

void ActorState::OnCheckoutReturn() {
    PoolableScriptableObject::OnCheckoutReturn();
    _isFinished = false;
}

IActorState* ActorState::GetPluggableInstance(IScriptableObjectPool* pool, ISceneObjectPoolKeeper* objectPoolKeeper) {
    (void)objectPoolKeeper;
    if (pool == nullptr) return nullptr;
    auto* clone = dynamic_cast<ActorState*>(pool->Retrieve(static_cast<IPoolableScriptableObject*>(this)));
    if (clone == nullptr) return nullptr;
    // The mark and the pool travel with the clone, so HandleIfPluggableInstance can give it back
    // without being told where it came from.
    clone->_isCurrentlyPluggableRetrieval = true;
    clone->_pluggableSOPool = pool;
    return clone;
}

void ActorState::HandleIfPluggableInstance() {
    if (!_isCurrentlyPluggableRetrieval) return;
    // Cleared before the return, so a second call does not hand the same clone to the pool twice.
    _isCurrentlyPluggableRetrieval = false;
    if (_pluggableSOPool != nullptr) _pluggableSOPool->Return(this);
}

void EmptyActorState::OnActorEnter() {
    // CheckoutEnter calls this hook ahead of OnAnyEnter, so listeners of onStateFinish hear of the
    // finish before OnAnyEnter has run.
    if (_immediateFinish) Finish();
}

} // namespace kestrun
