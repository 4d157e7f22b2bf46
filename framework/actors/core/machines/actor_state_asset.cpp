/*
 * Takes a state through enter and exit for a main behaviour and calls the hooks that match the
 * main's kind. CheckoutEnter stores the main and the parts found on it, which the hooks and
 * accessors then read, and CheckoutExit works from that stored main. Finish only reports
 * completion; leaving the state still takes a CheckoutExit. Clones taken through
 * GetPluggableInstance remember their pool, and HandleIfPluggableInstance gives them back.
 */
#include "framework/actors/core/machines/actor_state_asset.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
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

void ActorState::StoreMainParts(IMainBehaviour* main) {
    actor_ = FoundOnMain<IActor>(main);
    unit_ = FoundOnMain<IUnit>(main);
    if (!main->OwnsBlackboard()) return;
    bbOwner_ = FoundOnMain<IVariableBlackboardOwner>(main);
    variableBlackboard_ = bbOwner_ == nullptr ? nullptr : bbOwner_->VariableBlackboard();
}

void ActorState::CheckoutEnter(IMainBehaviour* main) {
    if (isRunning_) {
        engine::Debug::LogError("You cannot enter a state that you have already entered.");
        return;
    }
    // Stored ahead of EvaluateCanEnter, so an override can judge by Main(). The actor, unit and
    // blackboard are not looked up until the check has passed.
    main_ = main;
    hasMain_ = main != nullptr;
    if (!EvaluateCanEnter()) return;
    if (main != nullptr) {
        StoreMainParts(main);
        switch (main->MainType()) {
            case MainTypes::Actor: OnActorEnter(); break;
            case MainTypes::Unit: OnUnitEnter(); break;
            default: OnSpecialEnter(); break;
        }
        if (main->OwnsBlackboard()) OnBlackboardOwnerEnter();
    }
    OnAnyEnter();
    isRunning_ = true;
    isFinished_ = false;
}

void ActorState::CheckoutExit() {
    if (!isRunning_) {
        engine::Debug::LogError("You cannot exit a state that you haven't entered." + name());
        return;
    }
    if (!EvaluateCanExit()) return;
    // Without a main, only OnAnyExit runs, just as an enter with null runs only OnAnyEnter.
    if (IMainBehaviour* main = main_.get()) {
        switch (main->MainType()) {
            case MainTypes::Actor: OnActorExit(); break;
            case MainTypes::Unit: OnUnitExit(); break;
            default: OnSpecialExit(); break;
        }
        if (main->OwnsBlackboard()) OnBlackboardOwnerExit();
    }
    OnAnyExit();
    // The finished flag survives the exit, so IsFinished can still be read afterwards; the next
    // enter or the return to the pool clears it.
    isRunning_ = false;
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

ActorState* ActorState::Asset() const {
    IPoolableScriptableObject* original = IsClone() ? Original() : nullptr;
    return original == nullptr ? nullptr : dynamic_cast<ActorState*>(original);
}

bool ActorState::HasActor() const { return main_.get() != nullptr && main_->MainType() == MainTypes::Actor; }
bool ActorState::HasUnit() const { return main_.get() != nullptr && main_->MainType() == MainTypes::Unit; }

IUpdateBehaviour* ActorState::UpdateBehaviour() const {
    // Tests hasMain_ rather than main_, so the static updater serves only a state that was given
    // no main. If a main was given but can't be reached or lacks the interface, the result is
    // null. The late and fixed variants follow the same rule.
    if (!hasMain_) return StaticUpdater::Instance();
    return dynamic_cast<IUpdateBehaviour*>(main_.get());
}

ILateUpdateBehaviour* ActorState::LateUpdateBehaviour() const {
    if (!hasMain_) return StaticUpdater::Instance();
    return dynamic_cast<ILateUpdateBehaviour*>(main_.get());
}

IFixedUpdateBehaviour* ActorState::FixedUpdateBehaviour() const {
    if (!hasMain_) return StaticUpdater::Instance();
    return dynamic_cast<IFixedUpdateBehaviour*>(main_.get());
}

void ActorState::Finish() {
    if (isFinished_) return;
    // Set before the event, so a subscriber that calls Finish again does not raise it a second
    // time.
    isFinished_ = true;
    onStateFinish.Invoke(this);
}

void ActorState::OnCheckoutReturn() {
    PoolableScriptableObject::OnCheckoutReturn();
    isFinished_ = false;
}

// Gives null without a pool, or when the pool yields something other than an ActorState. The marks
// go on the clone, never on this object.
IActorState* ActorState::GetPluggableInstance(IScriptableObjectPool* pool, ISceneObjectPoolKeeper* objectPoolKeeper) {
    (void)objectPoolKeeper;
    if (pool == nullptr) return nullptr;
    auto* clone = dynamic_cast<ActorState*>(pool->Retrieve(static_cast<IPoolableScriptableObject*>(this)));
    if (clone == nullptr) return nullptr;
    clone->isCurrentlyPluggableRetrieval_ = true;
    clone->pluggableSOPool_ = pool;
    return clone;
}

void ActorState::HandleIfPluggableInstance() {
    if (!isCurrentlyPluggableRetrieval_) return;
    // Cleared before the return, so a repeated call cannot hand the same clone back twice.
    isCurrentlyPluggableRetrieval_ = false;
    if (pluggableSOPool_ != nullptr) pluggableSOPool_->Return(this);
}

// Runs only for a main of kind Actor. The finish is raised inside CheckoutEnter, so a listener has
// to subscribe before the enter to hear it.
void EmptyActorState::OnActorEnter() {
    if (immediateFinish_) Finish();
}

} // namespace kestrun
