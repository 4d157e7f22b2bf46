#pragma once
// How the stacks and fields get from a relation object, a main or an actor
// to a blackboard. Every step answers null for a missing link (no object,
// no owner, no blackboard), so a road that meets one ends in a lookup miss.
//
// Until the actor layer exists, a variable holding an actor or a main holds
// its component (ActorValue, MainValue); the actor answers IActor and, as
// relation object, IRelationObject.

#include <memory>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/variables/keys/typed_variable_key.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

using MainValue = engine::Ref<engine::Component>;
using MainVariableKey = CustomVariableKey<MainValue>;

// The value a variable holds, or the default of T for no variable.
template <class T>
T HeldValue(const std::shared_ptr<IVariable<T>>& variable) {
    return variable ? variable->Value() : T{};
}

class BlackboardKey;

IRelationObject* RelationObjectOf(const engine::Ref<engine::Component>& component);
IActor* ActorOf(const ActorValue& actor);
IMainBehaviour* MainOf(const MainValue& main);
// The actor or main held in the key's variable of blackboard (a miss is
// logged by the lookup), or in that of the global blackboard.
ActorValue ActorHeldIn(const ActorVariableKey* actorKey, IVariableBlackboard* blackboard);
ActorValue ActorHeldGlobally(const ActorVariableKey* actorKey, const BlackboardKey* blackboardKey);
IMainBehaviour* MainHeldIn(const MainVariableKey* mainKey, IVariableBlackboard* blackboard);
// The main's component of type T on its scene object; null when the main
// is not a scene component or has none.
template <class T>
T* ComponentOfMain(const IMainBehaviour* main) {
    const auto* component = dynamic_cast<const engine::Component*>(main);
    if (component == nullptr || component->sceneObject() == nullptr) return nullptr;
    return component->sceneObject()->GetComponent<T>();
}

// The main's own blackboard when it owns one (a blackboard owner or an
// actor); else, with searchSceneObject, that of the blackboard owner on its
// scene object.
IVariableBlackboard* OwnerBlackboard(const IMainBehaviour* main, bool searchSceneObject);
// A main that owns a blackboard answers it as above; any other main the
// blackboard component on its scene object.
IVariableBlackboard* MainBlackboard(const IMainBehaviour* main);
// The blackboard of the relation's owner actor, found as above.
IVariableBlackboard* OwnerActorBlackboard(const IRelationObject* relation);
// The blackboard of the relation's owner main, the main itself only.
IVariableBlackboard* OwnerMainBlackboard(const IRelationObject* relation);

} // namespace kestrun
