#pragma once
// What every sub-behaviour runner does around the object it starts for its
// owner: take a pooled instance when the object is a template, find the
// instance's relation object and its main, and link or unlink the owner and
// that relation object under the runner's two relation keys.
//
//   engine::SceneObject* running = SubBehaviourLinks::RunningObjectFor(element, Actor()->GOPool(), this);
//   IRelationObject* relation = SubBehaviourLinks::RelationObjectOf(running);
//   links.TryLink(owner, relation);     // owner -> relation under thisToOther, back under otherToThis
//
// Kept in one place so that the four single runners, the three layer
// runners and the ability cycle read and drop their links the same way;
// a null owner, object or key is a miss, never a dereference.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {

class MonoStateComponent;

struct SubBehaviourLinks {
    const RelationKey* thisToOther = nullptr;
    const RelationKey* otherToThis = nullptr;

    // The single-link forms (AddRelation, RemoveRelation).
    void Link(IRelationObject* owner, IRelationObject* other) const;
    void Unlink(IRelationObject* owner, IRelationObject* other) const;
    // The try forms: a taken key keeps the object as a further link, and a
    // drop removes the single relation stored under the key.
    void TryLink(IRelationObject* owner, IRelationObject* other) const;
    void TryUnlink(IRelationObject* owner, IRelationObject* other) const;

    // A pooled instance of a template from pool, else the element itself;
    // null (logged, naming the runner) without an element, without a pool
    // for a template, or when the pool gives nothing.
    static engine::SceneObject* RunningObjectFor(engine::SceneObject* element, ISceneObjectPoolKeeper* pool,
                                                 const MonoStateComponent* runner);
    static IRelationObject* RelationObjectOf(const engine::SceneObject* object);
    // The relation object a main stands for: itself, else one on its object.
    static IRelationObject* RelationObjectOf(IMainBehaviour* main);
    static engine::SceneObject* SceneObjectOf(const IMainBehaviour* main);
    // The owner actor as a relation object (an actor forwards to its own).
    static IRelationObject* OwnerRelation(const MonoStateComponent& runner);
    // "<runner name>: <what>" as an error with the runner as context.
    static void LogContentError(const MonoStateComponent* runner, const std::string& what);
};

} // namespace kestrun
