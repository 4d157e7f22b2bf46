/*
 * Leads from component references, keys and mains to relation objects, actors and blackboards.
 * Interfaces are found by run-time casts, and values held in variables pass through HeldValue,
 * which turns a missing variable into an empty reference. Null therefore travels through the chain
 * as an ordinary answer.
 */
#include "framework/fields/relations/relation_links.h"

#include "framework/blackboards/core/variable_blackboard_owner.h"

namespace kestrun {

// A dynamic_cast of null is null, so an empty reference and a component without the interface give
// the same answer.
IRelationObject* RelationObjectOf(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<IRelationObject*>(component.get());
}

IActor* ActorOf(const ActorValue& actor) { return dynamic_cast<IActor*>(actor.get()); }

IMainBehaviour* MainOf(const MainValue& main) { return dynamic_cast<IMainBehaviour*>(main.get()); }

// Only the key is tested here; a null blackboard goes on to the lookup, which treats it as a miss.
ActorValue ActorHeldIn(const ActorVariableKey* actorKey, IVariableBlackboard* blackboard) {
    return actorKey == nullptr ? ActorValue() : HeldValue(actorKey->Get(blackboard));
}

ActorValue ActorHeldGlobally(const ActorVariableKey* actorKey, const BlackboardKey* blackboardKey) {
    return actorKey == nullptr ? ActorValue() : HeldValue(actorKey->GetGlobal(blackboardKey));
}

IMainBehaviour* MainHeldIn(const MainVariableKey* mainKey, IVariableBlackboard* blackboard) {
    return mainKey == nullptr ? nullptr : MainOf(HeldValue(mainKey->Get(blackboard)));
}

IVariableBlackboard* OwnerBlackboard(const IMainBehaviour* main, bool searchSceneObject) {
    if (main == nullptr) return nullptr;
    // The first interface that matches decides. A main that is a blackboard owner returns what it
    // has, even null, and neither the actor cast nor the scene object is tried after it.
    if (const auto* owner = dynamic_cast<const IVariableBlackboardOwner*>(main)) return owner->VariableBlackboard();
    if (const auto* actor = dynamic_cast<const IActor*>(main)) return actor->VariableBlackboard();
    if (!searchSceneObject) return nullptr;
    const auto* owner = ComponentOfMain<IVariableBlackboardOwner>(main);
    return owner == nullptr ? nullptr : owner->VariableBlackboard();
}

IVariableBlackboard* MainBlackboard(const IMainBehaviour* main) {
    const bool ownsBlackboard =
        dynamic_cast<const IVariableBlackboardOwner*>(main) != nullptr || dynamic_cast<const IActor*>(main) != nullptr;
    // The flag has no effect on this call, since one of the two casts in OwnerBlackboard succeeds
    // before it is read.
    if (ownsBlackboard) return OwnerBlackboard(main, true);
    // Looks for the blackboard component itself, whereas OwnerBlackboard looks for a component
    // that owns one. A null main also arrives here and yields null.
    return ComponentOfMain<IVariableBlackboard>(main);
}

IVariableBlackboard* OwnerActorBlackboard(const IRelationObject* relation) {
    return relation == nullptr ? nullptr : OwnerBlackboard(relation->OwnerActor(), true);
}

IVariableBlackboard* OwnerMainBlackboard(const IRelationObject* relation) {
    return relation == nullptr ? nullptr : OwnerBlackboard(relation->OwnerMain(), false);
}

} // namespace kestrun
