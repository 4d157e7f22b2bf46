/*
 * Starts or stops the mains at the far end of a main's relations, and raises bool flags, as a
 * state is entered and left. RelationActivationState works from the relation object's current map,
 * then follows its added and removed events until exit or destruction, with one key filter on all
 * these paths. The begin and stop states instead resolve a fixed key list on enter and finish at
 * once. The flag state keeps the variables it raised so that exit lowers the same ones.
 */
#include "framework/actors/core/relations/relation_states.h"

#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

namespace {

IMainBehaviour* OwnerMainOf(IRelationObject* object) { return object == nullptr ? nullptr : object->OwnerMain(); }

// The related main of a key the state is configured with: a key the actor
// lacks is a fault of the configuration and throws key-not-found, so that
// nothing after it runs and the state does not finish.
IMainBehaviour* ConfiguredMain(IActor* actor, const RelationKey* key) {
    auto* relation = dynamic_cast<IRelationObject*>(actor);
    return relation == nullptr ? nullptr : OwnerMainOf(relation->GetRelation(key));
}

} // namespace

// --- RelationActivationState

void RelationActivationState::Configure(std::vector<engine::Ref<RelationKey>> ignoredKeys, bool onlyWithKeys,
                                        std::vector<engine::Ref<RelationKey>> activatedKeys) {
    // Call before the first enter: the lookup sets that Passes reads are filled from these lists
    // once, on that enter.
    ignoredKeys_ = std::move(ignoredKeys);
    onlyWithKeys_ = onlyWithKeys;
    activatedKeys_ = std::move(activatedKeys);
}

// One list is in force at a time. With A ignored and B activated, onlyWithKeys_ false passes every
// key except A, and true passes B alone. If the list in force is empty, the first case passes
// everything and the second nothing.
bool RelationActivationState::Passes(const RelationKey* key) const {
    return onlyWithKeys_ ? activatedKeySet_.Contains(key) : !ignoredKeySet_.Contains(key);
}

void RelationActivationState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IMainBehaviour* main = Main();
    IRelationObject* owned = dynamic_cast<IRelationObject*>(main);
    // The relations may sit in a separate component, so the main's scene object is searched next.
    // A null main fails both casts and leaves nothing owned.
    if (owned == nullptr) {
        engine::Component* component = dynamic_cast<engine::Component*>(main);
        owned = component == nullptr ? nullptr : component->sceneObject()->GetComponent<IRelationObject>();
    }
    owned_ = owned;
    if (!wasInitialized_) {
        for (const auto& key : activatedKeys_) activatedKeySet_.Insert(key.get());
        for (const auto& key : ignoredKeys_) ignoredKeySet_.Insert(key.get());
        wasInitialized_ = true;
    }
    if (owned == nullptr) return;
    // Collected before anything is started, because a starting main may add or remove relations
    // and so change the map under the loop. All are then initialized before the first one begins.
    std::vector<IMainBehaviour*> related;
    for (const auto& [key, object] : owned->Objects())
        if (Passes(key))
            if (IMainBehaviour* relatedMain = OwnerMainOf(object)) related.push_back(relatedMain);
    for (IMainBehaviour* relatedMain : related) relatedMain->InitializeIfNot();
    for (IMainBehaviour* relatedMain : related) relatedMain->BeginIfNot();
    owned->onRelationAdded().Subscribe({this, &RelationActivationState::OnRelationAdded});
    owned->onRelationRemoved().Subscribe({this, &RelationActivationState::OnRelationRemoved});
    subscribed_ = true;
}

void RelationActivationState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Covers the relations still in the map; those removed while the state was entered went
    // through OnRelationRemoved. The events stay subscribed until the stops are done.
    if (IRelationObject* owned = owned_.get()) {
        std::vector<IMainBehaviour*> related;
        for (const auto& [key, object] : owned->Objects())
            if (Passes(key))
                if (IMainBehaviour* relatedMain = OwnerMainOf(object)) related.push_back(relatedMain);
        for (IMainBehaviour* relatedMain : related) relatedMain->StopIfNot();
    }
    Unsubscribe();
}

void RelationActivationState::Unsubscribe() {
    IRelationObject* owned = owned_.get();
    // The flag lets exit and destruction both call this. The pairs below must name the same object
    // and methods as the subscriptions in OnActorEnter.
    if (!subscribed_ || owned == nullptr) return;
    owned->onRelationAdded().Unsubscribe({this, &RelationActivationState::OnRelationAdded});
    owned->onRelationRemoved().Unsubscribe({this, &RelationActivationState::OnRelationRemoved});
    subscribed_ = false;
}

// The relation object may outlive the state.
void RelationActivationState::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Unsubscribe();
}

void RelationActivationState::OnRelationAdded(const RelationKey* key, IRelationObject* object) {
    if (!Passes(key)) return;
    if (IMainBehaviour* main = OwnerMainOf(object)) {
        main->InitializeIfNot();
        main->BeginIfNot();
    }
}

void RelationActivationState::OnRelationRemoved(const RelationKey* key, IRelationObject* object) {
    if (!Passes(key)) return;
    if (IMainBehaviour* main = OwnerMainOf(object)) main->StopIfNot();
}

void RelationActivationState::Describe(engine::TypeBuilder<RelationActivationState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&RelationActivationState::ignoredKeys_>("_ignoredKeys", FieldAccess::Private)
        .Field<&RelationActivationState::onlyWithKeys_>("_onlyWithKeys", FieldAccess::Private)
        .Field<&RelationActivationState::activatedKeys_>("_activatedKeys", FieldAccess::Private);
}

// --- Begin and stop by key

void BeginRelationsOnEnterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IMainBehaviour* main = Main();
    std::vector<IMainBehaviour*> related;
    for (const auto& key : relationKeys_) {
        // A key the actor lacks throws out of this loop before any main has begun. For keys A, B
        // and C with B missing, A is already initialized, C is untouched and none of them begins.
        IMainBehaviour* relatedMain = ConfiguredMain(Actor(), key.get());
        if (relatedMain == nullptr) continue;
        // Handed over before InitializeIfNot, so the related main is initialized with the handler
        // already in place.
        relatedMain->SetConfiguredUpdateHandler(main == nullptr ? nullptr : main->ConfiguredUpdateHandler());
        relatedMain->InitializeIfNot();
        related.push_back(relatedMain);
    }
    for (IMainBehaviour* relatedMain : related) relatedMain->BeginIfNot();
    FinishIfNot();
}

void BeginRelationsOnEnterState::Describe(engine::TypeBuilder<BeginRelationsOnEnterState>& t) {
    t.Base<MonoStateComponent>().Field<&BeginRelationsOnEnterState::relationKeys_>("_relationKeys",
                                                                                  engine::FieldAccess::Private);
}

void StopRelationsOnEnterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Each main is stopped as soon as its key is resolved, so when a later key throws, the earlier
    // mains have already been told to stop.
    for (const auto& key : relationKeys_)
        if (IMainBehaviour* relatedMain = ConfiguredMain(Actor(), key.get())) relatedMain->StopIfNot();
    FinishIfNot();
}

void StopRelationsOnEnterState::Describe(engine::TypeBuilder<StopRelationsOnEnterState>& t) {
    t.Base<MonoStateComponent>().Field<&StopRelationsOnEnterState::relationKeys_>("_relationKeys",
                                                                                 engine::FieldAccess::Private);
}

// --- RelationBooleanFlagState

struct RelationBooleanFields {
    std::vector<RelationVariableField<boolCVK, bool>> list;
};

RelationBooleanFlagState::RelationBooleanFlagState() : fields_(std::make_unique<RelationBooleanFields>()) {}
RelationBooleanFlagState::~RelationBooleanFlagState() = default;

void RelationBooleanFlagState::AddLocalFlag(boolCVK* key) {
    RelationVariableField<boolCVK, bool> field;
    field.Key = key;
    fields_->list.push_back(std::move(field));
}

void RelationBooleanFlagState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Exit leaves the list filled, so without this a second enter would hold each variable twice.
    booleans_.clear();
    for (auto& field : fields_->list) {
        std::shared_ptr<IVariable<bool>> variable = field.Get(VariableBlackboard(), nullptr, false, false);
        if (variable == nullptr) continue;
        variable->SetValue(true);
        booleans_.push_back(variable);
    }
}

void RelationBooleanFlagState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Uses the variables kept from enter instead of resolving the fields again, so a relation that
    // changed meanwhile cannot leave the old flag raised.
    for (const auto& variable : booleans_) variable->SetValue(false);
}

void RelationBooleanFlagState::Describe(engine::TypeBuilder<RelationBooleanFlagState>& t) {
    t.Base<MonoStateComponent>();
}

} // namespace kestrun
