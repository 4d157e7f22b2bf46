/*
 * Gives a main its own data and life cycle: tags, blackboard, pools, movement transform, relations
 * and running states. InitializeIfNot prepares these in a fixed order, CheckoutBegin and
 * CheckoutStop enter and exit the states on behalf of the kinds, and Finish stops the actor and
 * opens it to another initialisation. Relation calls are passed to a relation object looked up on
 * demand. A return to the pool and destruction are both announced through disposal events.
 */
#include "framework/actors/core/mains/actor.h"

#include <new>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/pools/default_pool_provider.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

// The pool fields live here, not in the header: their key classes would be
// a heavy include for every reader of the header. The actor keeps them in
// storage of its own, so they are authored as its fields.
struct ActorPoolFields {
    VariableField<IScriptableObjectPoolCVK> soPool;
    VariableField<ISceneObjectPoolKeeperCVK> goPool;
};

Actor::Actor() {
    // Fails the build when the fields outgrow the raw bytes in the header; the 8 matches the
    // alignas there.
    static_assert(sizeof(ActorPoolFields) <= kPoolFieldsBytes && alignof(ActorPoolFields) <= 8,
                  "grow the actor's pool field storage");
    new (pools_) ActorPoolFields();
}
// Fields made by placement new are not destroyed with the byte array, so it is done by hand here.
Actor::~Actor() { Pools().~ActorPoolFields(); }

ActorPoolFields& Actor::Pools() const {
    // The launder yields a pointer to the object that the constructor made in these bytes.
    // Dropping const lets const getters such as SOPool share this accessor.
    return *std::launder(reinterpret_cast<ActorPoolFields*>(const_cast<std::byte*>(pools_)));
}

IScriptableObjectPool* Actor::SOPool() const {
    // With the override on, the actor's own field decides even when it yields null; there is no
    // fall back to the default pool.
    return overridePools_ ? Pools().soPool.Value().get() : DefaultPoolProvider::GetSOPool();
}

ISceneObjectPoolKeeper* Actor::GOPool() const {
    return overridePools_ ? Pools().goPool.Value().get() : DefaultPoolProvider::GetGOPool();
}

GOPoolMember* Actor::PoolMember() const { return poolMember_.get(); }

IVariableBlackboard* Actor::VariableBlackboard() const { return kestrunVariableBlackboard_.get(); }

void Actor::PrepareBlackboardIfNot() {
    // Finish leaves this flag set, so a reused actor does not run InitializeStandard again, and a
    // blackboard assigned after the first call is not prepared here.
    if (isBlackboardPrepared_) return;
    isBlackboardPrepared_ = true;
    if (BaseVariableBlackboard* blackboard = kestrunVariableBlackboard_.get()) blackboard->InitializeStandard();
}

bool Actor::CanFinish() const { return engine::Application::isPlaying() && isInitialized_ && !isFinishing_; }

void Actor::InitializeIfNot() {
    if (isInitialized_) return;
    // Finish does not empty tags_, so ids gathered in an earlier run are still there when a reused
    // actor comes through again.
    for (const engine::Ref<GenericKey>& key : tagKeys_)
        if (const GenericKey* tagKey = key.get()) tags_.Insert(tagKey->ID());
    if (kestrun::RelationObject* relation = GetRelationObject()) relation->InitializeIfNot();
    // Has to precede the next two steps, which look their keys up in the blackboard.
    PrepareBlackboardIfNot();
    ResolvePools();
    DeriveMovementTransform();
    // Listeners can still change the blackboard before the sub-states and InitializeAction use it,
    // but the pools and movement transform are already resolved.
    onActorInitializedBlackboardBeforeInitializeAction.Invoke();
    InitializeRunningSubStates();
    InitializeAction();
    // Still false during InitializeAction and true once onInitialized is raised. InitializeAction
    // must therefore not call InitializeIfNot, which would start the sequence over.
    isInitialized_ = true;
    if (canDebug_) engine::Debug::Log("Initialize Action Applied -> " + name(), this);
    onInitialized.Invoke();
}

void Actor::ResolvePools() {
    Pools().soPool.Get(VariableBlackboard());
    Pools().goPool.Get(VariableBlackboard());
}

void Actor::DeriveMovementTransform() {
    // A transform already set wins, then the key, then the actor's own transform. A key whose
    // variable is missing leaves it null and does not fall through to the actor's own. The result
    // outlives Finish, so a reused actor keeps it while that transform exists.
    if (movementTransform_.get() != nullptr) return;
    if (const TransformCVK* key = movementTransformCVK_.get()) {
        auto variable = key->Get(VariableBlackboard());
        movementTransform_ = variable == nullptr ? nullptr : variable->Value().get();
    } else {
        movementTransform_ = Component::transform();
    }
}

// Forced, with the actor's own pool field: a finished actor initialises
// its sub-states again.
void Actor::InitializeRunningSubStates() {
    IScriptableObjectPool* ownPool = Pools().soPool.Value().get();
    for (StateField& field : runningStates_)
        if (auto* sub = dynamic_cast<IInitializedSubState*>(field.State())) sub->Initialize(ownPool);
}

void Actor::BeginIfNot() {
    if (!isRunning_) Begin();
}

void Actor::StopIfNot() {
    if (isRunning_) Stop();
}

void Actor::CheckoutBegin() {
    for (StateField& field : runningStates_) {
        IActorState* state = field.State();
        if (state == nullptr) continue;
        // The pool is asked for only when a sub-state needs it.
        auto* sub = dynamic_cast<IInitializedSubState*>(state);
        // Catches sub-states put into the list after InitializeIfNot ran; those already
        // initialised keep the pool they have.
        if (sub != nullptr && !sub->IsInitialized()) sub->Initialize(SOPool());
        state->CheckoutEnter(this);
    }
    // Raised after the loop, so subscribers find the running states already entered.
    onMainBegin.Invoke(this);
    onActorBegin.Invoke(this);
}

void Actor::CheckoutStop() {
    for (StateField& field : runningStates_) {
        IActorState* state = field.State();
        // Skips states that were never entered or have already exited, so they get no second exit.
        if (state != nullptr && state->IsRunning()) state->CheckoutExit();
    }
    onMainStop.Invoke(this);
    onActorStopped.Invoke(this);
}

void Actor::OnUpdateDataRecursively() {
    for (StateField& field : runningStates_)
        if (IActorState* state = field.State()) state->UpdateDataRecursively(this);
}

void Actor::Finish() {
    if (!isInitialized_) {
        if (canDebug_) engine::Debug::Log("Object not initialized! Ignoring command" + name(), this);
        return;
    }
    if (isFinishing_) {
        if (canDebug_) engine::Debug::Log("Object is already finalizing! Ignoring command" + name(), this);
        return;
    }
    // Called even when the actor is not running, so a kind whose Stop has no guard raises its stop
    // events here too.
    Stop();
    // Covers FinishAction alone: a Finish called from inside it is ignored.
    isFinishing_ = true;
    FinishAction();
    isFinishing_ = false;
    // Cleared before onFinished, so a subscriber may initialise the actor again straight away.
    isInitialized_ = false;
    if (canDebug_) engine::Debug::Log("Finish Action Applied -> " + name(), this);
    onFinished.Invoke();
}

void Actor::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    isBeingDestroyed_ = true;
    // Returns early for an actor that is not initialised, but the destruction events below are
    // raised all the same.
    Finish();
    if (isRegisteredToPoolMember_) {
        // Otherwise the pool member would keep an action bound to a destroyed actor.
        if (GOPoolMember* member = poolMember_.get()) member->onReturnPool.Unsubscribe({this, &Actor::OnReturnPool});
    }
    onActorDestroyed.Invoke(this);
    onDestroy.Invoke(this);
    onDestroyMain.Invoke(this);
    onAnyDispose.Invoke(this);
}

void Actor::SubscribeOnReturnPool(Action<ISceneObjectBeing*> action) {
    // The actor listens to its member once, however many subscribers it has: with three of them,
    // one return calls OnReturnPool once, which calls all three. Without a member the flag stays
    // false, so the next subscriber tries again.
    if (!isRegisteredToPoolMember_) {
        if (GOPoolMember* member = poolMember_.get()) {
            member->onReturnPool.Subscribe({this, &Actor::OnReturnPool});
            isRegisteredToPoolMember_ = true;
        }
    }
    onReturnPool.Subscribe(std::move(action));
}

// Removing the last subscriber leaves the actor listening to its pool member until OnDestroy.
void Actor::UnsubscribeOnReturnPool(const Action<ISceneObjectBeing*>& action) { onReturnPool.Unsubscribe(action); }

void Actor::OnReturnPool() {
    onReturnPool.Invoke(this);
    // OnDestroy raises this event as well, so an actor returned to its pool and destroyed later
    // can raise it more than once.
    onAnyDispose.Invoke(this);
}

// --- relations

kestrun::RelationObject* Actor::GetRelationObject() const {
    // While nothing is found the search is repeated on each call, so a component added later is
    // picked up; once found it is cached, even through a const actor.
    if (relationObject_.get() == nullptr) {
        auto* self = const_cast<Actor*>(this);
        self->relationObject_ = sceneObject()->GetComponent<kestrun::RelationObject>();
    }
    return relationObject_.get();
}

void Actor::AddRelation(const RelationKey* key, IRelationObject* object) {
    if (auto* relation = GetRelationObject()) relation->AddRelation(key, object);
}
void Actor::RemoveRelation(const RelationKey* key) {
    if (auto* relation = GetRelationObject()) relation->RemoveRelation(key);
}
void Actor::RemoveAllRelations() {
    if (auto* relation = GetRelationObject()) relation->RemoveAllRelations();
}
bool Actor::HasRelative(const IRelationObject* object) const {
    auto* relation = GetRelationObject();
    return relation != nullptr && relation->HasRelative(object);
}
void Actor::TryAddRelation(const RelationKey* key, IRelationObject* object) {
    if (auto* relation = GetRelationObject()) relation->TryAddRelation(key, object);
}
void Actor::TryRemoveRelation(const RelationKey* key, IRelationObject* object) {
    if (auto* relation = GetRelationObject()) relation->TryRemoveRelation(key, object);
}
IRelationObject* Actor::GetRelation(const RelationKey* key) const {
    auto* relation = GetRelationObject();
    return relation == nullptr ? nullptr : relation->GetRelation(key);
}
IRelationObject* Actor::GetLinkedRelation(const RelationStack& keys) {
    auto* relation = GetRelationObject();
    return relation == nullptr ? nullptr : relation->GetLinkedRelation(keys);
}
const IRelationObject::RelationMap& Actor::Objects() const {
    // Shared by all actors without a relation object, so that a reference can be returned; it
    // stays empty.
    static const RelationMap none;
    auto* relation = GetRelationObject();
    return relation == nullptr ? none : relation->Objects();
}
bool Actor::ContainsKey(const RelationKey* key) const {
    auto* relation = GetRelationObject();
    return relation != nullptr && relation->ContainsKey(key);
}
IMainBehaviour* Actor::OwnerMain() const {
    auto* relation = GetRelationObject();
    return relation == nullptr ? nullptr : relation->OwnerMain();
}
IActor* Actor::OwnerActor() const {
    auto* relation = GetRelationObject();
    return relation == nullptr ? nullptr : relation->OwnerActor();
}
IRelationObject::RelationEvent& Actor::onRelationAdded() {
    // Subscribers of an actor without a relation object hear nothing.
    static RelationEvent none;
    auto* relation = GetRelationObject();
    return relation == nullptr ? none : relation->onRelationAdded();
}
IRelationObject::RelationEvent& Actor::onRelationRemoved() {
    // A subscription made here stays on this shared event and does not move to a relation object
    // found later.
    static RelationEvent none;
    auto* relation = GetRelationObject();
    return relation == nullptr ? none : relation->onRelationRemoved();
}

// --- set-up

void Actor::SetBlackboard(BaseVariableBlackboard* blackboard) { kestrunVariableBlackboard_ = blackboard; }
// Set the member before the first SubscribeOnReturnPool: registration happens once, and OnDestroy
// unsubscribes from whichever member is held by then.
void Actor::SetPoolMember(GOPoolMember* member) { poolMember_ = member; }
void Actor::SetRelationObject(kestrun::RelationObject* relationObject) { relationObject_ = relationObject; }
void Actor::SetMovementTransformCVK(TransformCVK* key) { movementTransformCVK_ = key; }
// Call this before InitializeIfNot, the step in which ResolvePools looks the keys up in the
// blackboard.
void Actor::SetPoolFields(bool overridePools, IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool) {
    overridePools_ = overridePools;
    Pools().soPool.Key = soPool;
    Pools().goPool.Key = goPool;
}

void Actor::Describe(engine::TypeBuilder<Actor>& t) {
    using engine::FieldAccess;
    t.Base<MainBehaviour>()
        .Field<&Actor::tagKeys_>("_tagKeys", FieldAccess::Private)
        .Field<&Actor::relationObject_>("_relationObject", FieldAccess::Private)
        .Field<&Actor::movementTransform_>("_movementTransform", FieldAccess::Private)
        .Field<&Actor::movementTransformCVK_>("_movementTransformCVK", FieldAccess::Private)
        .Field<&Actor::overridePools_>("_overridePools", FieldAccess::Private);
    // The pool fields are no direct members, so their place is the offset of the storage plus the
    // offset within the struct: storage at 400 and a field at 24 would give 424.
    const size_t pools = engine::detail::MemberOffset(&Actor::pools_);
    t.FieldAt<VariableField<IScriptableObjectPoolCVK>>(
        "_soPool", pools + engine::detail::MemberOffset(&ActorPoolFields::soPool), FieldAccess::Private);
    t.FieldAt<VariableField<ISceneObjectPoolKeeperCVK>>(
        "_goPool", pools + engine::detail::MemberOffset(&ActorPoolFields::goPool), FieldAccess::Private);
    t.Field<&Actor::runningStates_>("_runningStates", FieldAccess::Private)
        .Field<&Actor::kestrunVariableBlackboard_>("_kestrunVariableBlackboard", FieldAccess::Private)
        .Field<&Actor::poolMember_>("_poolMember", FieldAccess::Private);
}

void StrippedActor::Begin() {
    // The states are entered and the begin events raised while the actor does not yet count as
    // running. A second Begin would enter the states again, so callers who are unsure use
    // BeginIfNot.
    CheckoutBegin();
    SetRunning(true);
}

void StrippedActor::Stop() {
    // The mirror of Begin: the actor still counts as running while its states exit and the stop
    // events are raised.
    CheckoutStop();
    SetRunning(false);
}

} // namespace kestrun
