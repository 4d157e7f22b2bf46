/*
 * Removes a touched object from play, either at once or after a tween. Both reactions look the
 * object up through PooledEntryOf, which decides between pooling and the alternative. T_BlackHole
 * makes that choice at the contact but acts on it in EndSwallow, when the move completes, so it
 * carries references across the delay.
 */
#include "studio/interaction/pool_responses.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "studio/pools/pool_manager.h"

namespace velmor {

namespace {

// The object's poolable when the pool manager has an entry for it.
IPoolableObject* PooledEntryOf(engine::SceneObject& object) {
    PoolManager* manager = PoolManager::Instance();
    if (manager == nullptr) return nullptr;
    auto* poolable = object.GetComponent<IPoolableObject>();
    // Being poolable is not enough: the manager must also know the name, otherwise the object
    // counts as not pooled.
    return poolable != nullptr && manager->EntryExist(poolable->Name()) ? poolable : nullptr;
}

// The swallowed object's end: its pool when it had one at the contact.
void EndSwallow(const engine::Ref<engine::SceneObject>& object, const PoolableRef& pooled) {
    // Fetched again because time has passed since the contact. If the manager is gone by now, a
    // pooled object is destroyed instead.
    PoolManager* manager = PoolManager::Instance();
    if (IPoolableObject* poolable = pooled.get(); poolable != nullptr && manager != nullptr) {
        manager->BackToPool(poolable);
    } else if (engine::SceneObject* alive = object.get()) {
        engine::Object::Destroy(alive);
    }
}

} // namespace

void T_BackToPool::OnResponse(engine::Collider* other) {
    if (other == nullptr) return;
    engine::SceneObject* object = other->sceneObject();
    if (IPoolableObject* poolable = PooledEntryOf(*object)) {
        // Instance() cannot be null here, since PooledEntryOf returns an object only when a
        // manager exists.
        PoolManager::Instance()->BackToPool(poolable);
    } else if (DestroyIfNotInPool) {
        engine::Object::Destroy(object);
    }
}

void T_BlackHole::OnResponse(engine::Collider* other) {
    if (other == nullptr) return;
    engine::Transform* hole = movePosition.get();
    // Checked before anything is changed, so a missing target leaves the other object as it was.
    if (hole == nullptr) {
        engine::Debug::LogError("T_BlackHole: no move position is set", this);
        return;
    }
    engine::SceneObject* object = other->sceneObject();
    engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>();
    // Falls back to the body the collider is attached to, which may sit on another object.
    if (body == nullptr) body = other->attachedRigidbody();
    // Collider off and body kinematic, so that contacts and forces do not disturb the tweens
    // below.
    other->SetEnabled(false);
    if (body != nullptr) body->isKinematic = true;

    engine::Transform* swallowed = object->transform();
    // The target is relative to the current scale: 2 with targetScale 0.3 ends at 0.6.
    engine::Tweens::Scale(swallowed, swallowed->localScale() * targetScale, scaleDuration).SetEase(ease);
    const PoolableRef pooled(PooledEntryOf(*object));
    const engine::Ref<engine::SceneObject> target(object);
    // The hole's position is read once, so a hole that moves later is not followed. The callback
    // captures no this and therefore does not depend on the response still existing.
    engine::Tweens::Move(swallowed, hole->position(), destroyTime).SetEase(ease).OnComplete([target, pooled] {
        EndSwallow(target, pooled);
    });
}

void T_BackToPool::Describe(engine::TypeBuilder<T_BackToPool>& t) {
    t.Base<BaseTriggerResponse>().Field<&T_BackToPool::DestroyIfNotInPool>("DestroyIfNotInPool");
}

void T_BlackHole::Describe(engine::TypeBuilder<T_BlackHole>& t) {
    t.Base<BaseTriggerResponse>()
        .Field<&T_BlackHole::destroyTime>("destroyTime")
        .Field<&T_BlackHole::movePosition>("movePosition")
        .Field<&T_BlackHole::ease>("ease")
        .Field<&T_BlackHole::targetScale>("targetScale")
        .Field<&T_BlackHole::scaleDuration>("scaleDuration");
}

} // namespace velmor
