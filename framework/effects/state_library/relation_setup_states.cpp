/*
 * Implements states that do their work once, at an actor's enter, and hold no subscriptions. One
 * fetches or adopts an object per setup, places it, initializes it and links it with the actor in
 * both directions. Another wipes the actor's relations and points a list of keys at one target.
 * The last follows a relation to an actor and stores whether it carries a tag.
 */
#include "framework/effects/state_library/relation_setup_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {

namespace {

template <class I>
I* ComponentAs(engine::SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (engine::Component* component : object->GetComponents<engine::Component>())
        if (auto* found = dynamic_cast<I*>(component)) return found;
    return nullptr;
}

} // namespace

// --- SetupRelationsState

void SetupRelationsState::Setup::Describe(engine::TypeBuilder<Setup>& t) {
    // Registered as a value type, because setups are held by value in the state's list.
    t.ValueType()
        .Field<&Setup::IsMoveTransformParented>("IsMoveTransformParented")
        .Field<&Setup::TemplateOrInstance>("TemplateOrInstance")
        .Field<&Setup::RelationFromOtherToThis>("RelationFromOtherToThis")
        .Field<&Setup::RelationFromThisToOther>("RelationFromThisToOther");
    // Set by hand, so the nested type is registered under a name that includes its owner.
    t.info().name = t.info().fullName = "SetupRelationsState.Setup";
}

void SetupRelationsState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // A setup that cannot be completed returns early from Prepare, so the others still run and the
    // state still finishes.
    for (Setup& setup : setups_) Prepare(setup);
    FinishIfNot();
}

void SetupRelationsState::Prepare(Setup& setup) {
    setup.TemplateOrInstance.Get(VariableBlackboard());
    engine::SceneObject* object = setup.TemplateOrInstance.Value().get();
    IMainBehaviour* main = Main();
    auto* actorComponent = dynamic_cast<engine::Component*>(Actor());
    // Checked before the pool is touched, so no instance is taken out that could not be placed.
    if (object == nullptr || main == nullptr || actorComponent == nullptr) return;
    engine::SceneObject* instance = object;
    // A template is never placed itself: the pool supplies an instance of it. An object that is no
    // template is used directly.
    if (KSceneObjectExtension::IsTemplate(*object)) {
        ISceneObjectPoolKeeper* pool = main->GOPool();
        instance = pool != nullptr ? pool->Retrieve(object) : nullptr;
        if (instance == nullptr) {
            engine::Debug::LogError(name() + ": no pool gave an instance of " + object->name(), this);
            return;
        }
    }
    engine::Transform* moveTransform = main->MovementTransform();
    // Falls back to the actor's own transform, so the pose and the parent below have a source.
    if (moveTransform == nullptr) moveTransform = actorComponent->transform();
    instance->transform()->SetPositionAndRotation(moveTransform->position(), moveTransform->rotation());
    // The flag picks the parent only; the pose above comes from the move transform in both cases.
    instance->transform()->SetParent(setup.IsMoveTransformParented ? moveTransform : actorComponent->transform());

    auto* relation = ComponentAs<IRelationObject>(instance);
    auto* instanceMain = ComponentAs<IMainBehaviour>(instance);
    // An object lacking either interface stays placed and parented, but gets no tags and no
    // relations.
    if (relation == nullptr || instanceMain == nullptr) return;
    // Comes before InitializeIfNot, so the instance already has this main's update handler while
    // it initializes.
    instanceMain->SetConfiguredUpdateHandler(main->ConfiguredUpdateHandler());
    instanceMain->InitializeIfNot();
    // Only an actor keeps a tag set of its own to add to.
    if (auto* tagged = dynamic_cast<kestrun::Actor*>(instanceMain)) {
        auto& tags = const_cast<engine::OrderedSet<std::string>&>(tagged->Tags());
        for (const auto& tag : addedTags_)
            if (tag) tags.Insert(tag->ID());
    }
    auto* own = dynamic_cast<IRelationObject*>(Actor());
    if (own == nullptr) return;
    // The two lists run in opposite directions. With "Owner" here and "Weapon" below, the instance
    // gains an "Owner" relation to this actor, and the actor gains a "Weapon" relation to the
    // instance. Null keys are skipped.
    for (const auto& key : setup.RelationFromOtherToThis)
        if (key) relation->TryAddRelation(key.get(), own);
    for (const auto& key : setup.RelationFromThisToOther)
        if (key) own->TryAddRelation(key.get(), relation);
}

void SetupRelationsState::Describe(engine::TypeBuilder<SetupRelationsState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&SetupRelationsState::addedTags_>("_addedTags", FieldAccess::Private)
        .Field<&SetupRelationsState::setups_>("_setups", FieldAccess::Private);
}

// --- SetRelationsState

void SetRelationsState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    auto* own = dynamic_cast<IRelationObject*>(Actor());
    if (own == nullptr) return;
    // Clears the old relations before the target is looked up, so when no target is found the
    // actor is left without relations.
    own->RemoveAllRelations();
    IRelationObject* target = nullptr;
    // A stack definition takes precedence: mainBehaviour_ is consulted only when none is set, not
    // when the definition yields null.
    if (const RelationStackDefinition* definition = stackDefinition_.get()) {
        target = definition->GetRelation();
    } else if (MainBehaviour* main = mainBehaviour_.get()) {
        target = dynamic_cast<IRelationObject*>(main);
        // The main may not be a relation object itself, so another component on its scene object
        // can stand in.
        if (target == nullptr) target = ComponentAs<IRelationObject>(main->sceneObject());
    }
    if (target == nullptr) {
        engine::Debug::LogError("Relation Object is NULL!!!", this);
        return;
    }
    for (const auto& key : relationKeys_)
        if (key) own->TryAddRelation(key.get(), target);
}

void SetRelationsState::Describe(engine::TypeBuilder<SetRelationsState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&SetRelationsState::mainBehaviour_>("_mainBehaviour", FieldAccess::Private)
        .Field<&SetRelationsState::stackDefinition_>("_stackDefinition", FieldAccess::Private)
        .Field<&SetRelationsState::relationKeys_>("_relationKeys", FieldAccess::Private);
}

// --- RelativeActorTagToBooleanState

void RelativeActorTagToBooleanState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    boolean_.Get(VariableBlackboard());
    const RelationStackDefinition* definition = actorRelation_.get();
    IRelationObject* related = definition != nullptr ? definition->GetRelation() : nullptr;
    IActor* actor = related != nullptr ? related->OwnerActor() : nullptr;
    // Stored even when null, so an actor found by an earlier enter does not remain.
    relativeActor_ = actor;
    // A missing definition, relation, actor or tag key all count as not tagged. The result is
    // written either way, which replaces a true from an earlier enter.
    const bool tagged = actor != nullptr && requiredTag_ && actor->Tags().Contains(requiredTag_->ID());
    boolean_.SetValue(tagged);
}

void RelativeActorTagToBooleanState::Describe(engine::TypeBuilder<RelativeActorTagToBooleanState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&RelativeActorTagToBooleanState::actorRelation_>("_actorRelation", FieldAccess::Private)
        .Field<&RelativeActorTagToBooleanState::requiredTag_>("_requiredTag", FieldAccess::Private)
        .Field<&RelativeActorTagToBooleanState::boolean_>("_boolean", FieldAccess::Private);
}

} // namespace kestrun
