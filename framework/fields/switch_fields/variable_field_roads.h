#pragma once
// The steps the switch-configured fields (the legacy, numeric, effect and
// asset fields) share on their actor, relation and global roads. Each step
// answers null for a missing link, so the road ends in the key's own
// lookup miss instead of a dereference.

#include <memory>
#include <type_traits>

#include "engine/core/objects/object.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_links.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

struct VariableFieldRoads final {
    VariableFieldRoads() = delete;

    // The actor held in the variable actorKey names in blackboard.
    static ActorValue HeldActor(const engine::Ref<ActorVariableKey>& actorKey, IVariableBlackboard* blackboard) {
        return actorKey ? HeldValue(actorKey->Get(blackboard)) : ActorValue{};
    }
    // The same in the global blackboard registered under blackboardKey.
    static ActorValue GlobalHeldActor(const engine::Ref<ActorVariableKey>& actorKey,
                                      const BlackboardKey* blackboardKey) {
        return actorKey ? HeldValue(actorKey->GetGlobal(blackboardKey)) : ActorValue{};
    }

    static IVariableBlackboard* HeldActorBlackboard(const engine::Ref<ActorVariableKey>& actorKey,
                                                    IVariableBlackboard* blackboard) {
        return BlackboardOfActor(HeldActor(actorKey, blackboard));
    }
    static IVariableBlackboard* GlobalHeldActorBlackboard(const engine::Ref<ActorVariableKey>& actorKey,
                                                          const BlackboardKey* blackboardKey) {
        return BlackboardOfActor(GlobalHeldActor(actorKey, blackboardKey));
    }

    // The blackboard of the owner actor of the object the stack leads to
    // from the actor (an actor is its own relation object).
    template <class Stack>
    static IVariableBlackboard* RelatedToActorBlackboard(const Stack& stack, const ActorValue& actor) {
        return OwnerActorBlackboard(stack.GetRelation(RelationObjectOf(actor)));
    }

    // The blackboard of the main owning the object reached from start
    // through keys (the main itself, no component search).
    static IVariableBlackboard* RelationOwnerBlackboard(IRelationObject* start, const RelationStack& keys) {
        return OwnerMainBlackboard(RelationStackWalk::Relation(start, keys));
    }

    // The main itself when it is a relation object, else the relation
    // object on its scene object.
    static IRelationObject* RelationObjectOfMain(IMainBehaviour* main) {
        if (auto* relation = dynamic_cast<IRelationObject*>(main)) return relation;
        return ComponentOfMain<IRelationObject>(main);
    }

    // value as the concrete reference type To, or nothing when it is of
    // another class.
    template <class To, class From>
    static To AsDerived(const From& value) {
        if constexpr (std::is_same_v<To, From>) {
            return value;
        } else if constexpr (engine::detail::IsShared<To>::value) {
            return std::dynamic_pointer_cast<typename engine::detail::IsShared<To>::Target>(value);
        } else {
            return To(dynamic_cast<typename engine::detail::IsRef<To>::Target*>(value.get()));
        }
    }
};

} // namespace kestrun
