/*
 * Trigger responses that multiply poolable objects by taking clones from the PoolManager under the
 * poolable's name. T_Clone clones the collider handed to it; the two classes on
 * EncapsulatedCloneBase query a box, store the hits and walk them, one scattering clones at random
 * offsets and the other laying them in a grid. All three skip objects still cooling down. Each
 * keeps a running count that carries over between responses and is checked against maxCloneAmount
 * before cloning and after each clone.
 */
#include "studio/interaction/clone_responses.h"

#include <cmath>
#include <span>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "studio/pools/pool_manager.h"

namespace velmor {

namespace {

// A poolable handed out a moment ago cools down before it may be cloned.
bool CoolingDown(const IPoolableObject& poolable) {
    // The comparison is strict: with a cooldown of 0.5 and activation at 10, cloning starts only
    // after 10.5. Even a cooldown of 0 holds back an object activated at the current time.
    return !(poolable.CloneCooldown() < engine::Time::time() - poolable.ActivateTime());
}

// One clone from the poolable's pool, or null when the pool is empty.
IPoolableObject* TakeClone(const IPoolableObject& poolable) {
    PoolManager* manager = PoolManager::Instance();
    if (manager == nullptr || !manager->HasObject(poolable.Name())) return nullptr;
    return manager->GetObject(poolable.Name());
}

void Place(IPoolableObject& clone, engine::Vector3 position, engine::Quaternion rotation) {
    clone.SceneObject()->transform()->SetPositionAndRotation(position, rotation);
}

} // namespace

void T_Clone::OnResponse(engine::Collider* other) {
    if (other == nullptr || currentdClonedAmount > maxCloneAmount || PoolManager::Instance() == nullptr) return;
    auto* poolable = other->sceneObject()->GetComponent<IPoolableObject>();
    if (poolable == nullptr || CoolingDown(*poolable)) return;
    const engine::Transform* from = other->transform();
    for (int i = 0; i < cloneAmount; ++i) {
        IPoolableObject* clone = TakeClone(*poolable);
        // An empty pool uses up this turn without raising the count, so fewer than cloneAmount
        // clones may appear.
        if (clone == nullptr) continue;
        // All three draws are made whatever the axis holds. Randomness 2 with axis (1, 0, 1)
        // shifts x and z by up to 2 and leaves y unchanged.
        const float rx = engine::Random::Range(-clonePositionRandomness, clonePositionRandomness);
        const float ry = engine::Random::Range(-clonePositionRandomness, clonePositionRandomness);
        const float rz = engine::Random::Range(-clonePositionRandomness, clonePositionRandomness);
        const engine::Vector3 axis = clonePositionRandomnessAxis;
        Place(*clone, from->position() + engine::Vector3{rx * axis.x, ry * axis.y, rz * axis.z}, from->rotation());
        // This loop ends when the count passes the maximum, not when it reaches it: with a maximum
        // of 3, the fourth clone ends it.
        if (++currentdClonedAmount > maxCloneAmount) return;
    }
}

// Collider is used unchecked here, so callers test it first.
void EncapsulatedCloneBase::QueryBox() {
    std::array<engine::Collider*, kResultCount> hits{};
    const engine::Bounds bounds = Collider->bounds();
    const int count = engine::Physics::OverlapBoxNonAlloc(bounds.center, bounds.size(), std::span(hits),
                                                          transform()->rotation(), LayerMask);
    // Only the hits are written: later entries keep an earlier query's colliders.
    for (int i = 0; i < count; ++i) results_[static_cast<size_t>(i)] = hits[static_cast<size_t>(i)];
}

// Tests the bounds again because results_ may still hold colliders from an earlier query that have
// since left the box. Null also stands for no pool manager, no poolable component or a cooldown
// still running.
IPoolableObject* EncapsulatedCloneBase::Cloneable(engine::Collider& item) const {
    if (!item.bounds().Intersects(Collider->bounds()) || PoolManager::Instance() == nullptr) return nullptr;
    auto* poolable = item.sceneObject()->GetComponent<IPoolableObject>();
    return poolable != nullptr && !CoolingDown(*poolable) ? poolable : nullptr;
}

// Goes on until visit returns false or an empty entry comes up; entries after that are not looked
// at. An item that Cloneable turns down is merely skipped.
template <class Visit>
void EncapsulatedCloneBase::WalkResults(Visit visit) {
    for (const engine::Ref<engine::Collider>& entry : results_) {
        engine::Collider* item = entry.get();
        if (item == nullptr) return;
        IPoolableObject* poolable = Cloneable(*item);
        if (poolable != nullptr && !visit(*item, *poolable)) return;
    }
}

void T_EncapsluatedClone::OnResponse(engine::Collider* other) {
    if (other == nullptr) return;
    // A response that finds the limit already reached removes the whole object instead of cloning.
    if (currentClonedAmount >= maxCloneAmount) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    if (!Collider) {
        engine::Debug::LogError("T_EncapsluatedClone: no box collider is set", this);
        return;
    }
    QueryBox();
    if (results()[0]) engine::Haptics::Play(engine::HapticType::MediumImpact);
    // When CloneAround returns false it has already called DeactivateIfOnce; the flag keeps the
    // call below from repeating it.
    bool stopped = false;
    WalkResults([&](engine::Collider& item, IPoolableObject& poolable) {
        stopped = !CloneAround(item, poolable, *other);
        return !stopped;
    });
    if (!stopped) DeactivateIfOnce();
}

bool T_EncapsluatedClone::CloneAround(engine::Collider& item, IPoolableObject& poolable,
                                      const engine::Collider& other) {
    const engine::Transform* at = item.transform();
    for (int i = 0; i < cloneAmount; ++i) {
        IPoolableObject* clone = TakeClone(poolable);
        if (clone == nullptr) continue;
        const engine::Vector3 lo = clonePositionMinRandomness;
        const engine::Vector3 hi = clonePositionMaxRandomness;
        const float a = engine::Random::Range(lo.x, hi.x);
        const float b = engine::Random::Range(lo.y, hi.y);
        const float c = engine::Random::Range(lo.z, hi.z);
        const engine::Vector3 offset{a, b, c};
        // localPositionRandom turns the offset by the rotation of the collider that set off the
        // response, not by that of the cloned item.
        Place(*clone, at->position() + (localPositionRandom ? other.transform()->rotation() * offset : offset),
              at->rotation());
        if (++currentClonedAmount > maxCloneAmount) {
            DeactivateIfOnce();
            return false;
        }
    }
    return true;
}

// Without a controller, or when its TriggerOnce is false, the object stays active for further
// responses.
void T_EncapsluatedClone::DeactivateIfOnce() {
    TriggerController* controller = interactionController.get();
    if (controller != nullptr && controller->TriggerOnce()) sceneObject()->SetActive(false);
}

void T_OrderedEncapsluatedClone::OnResponse(engine::Collider* other) {
    if (other == nullptr) return;
    if (!Collider) {
        engine::Debug::LogError("T_OrderedEncapsluatedClone: no box collider is set", this);
    } else if (currentClonedAmount < maxCloneAmount) {
        QueryBox();
        WalkResults([&](engine::Collider& item, IPoolableObject& poolable) { return LayGrid(item, poolable, *other); });
    }
    // Runs after a grid, a reached limit or a missing box alike, so any response with a collider
    // removes the object.
    engine::Object::Destroy(sceneObject());
}

bool T_OrderedEncapsluatedClone::LayGrid(engine::Collider& item, IPoolableObject& poolable,
                                         const engine::Collider& other) {
    // The grid is n by n, so cloneAmount is met only roughly: 8 has a root of 2.83, giving n = 3
    // and up to 9 clones; 10 gives 9 as well.
    const int n = engine::Mathf::RoundToInt(std::sqrt(static_cast<float>(cloneAmount)));
    const engine::Vector3 size = item.bounds().size();
    const engine::Transform* at = item.transform();
    const engine::Quaternion turn = other.transform()->rotation();
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k) {
            IPoolableObject* clone = TakeClone(poolable);
            if (clone == nullptr) continue;
            // Centres each row on the item: n = 3 gives -1, 0, 1 and n = 2 gives -0.5, 0.5. Rows
            // start level with the item at j = 0 and extend one way along z, one item size apart.
            const float side = static_cast<float>(k) - static_cast<float>(n) / 2.0f + 0.5f;
            const engine::Vector3 offset{size.x * side, 0.0f, size.z * static_cast<float>(j)};
            Place(*clone, at->position() + turn * offset, at->rotation());
            // Stops on reaching the maximum, so a grid may be cut short; false also ends the walk
            // over the other items.
            if (++currentClonedAmount >= maxCloneAmount) return false;
        }
    }
    return true;
}

void T_Clone::Describe(engine::TypeBuilder<T_Clone>& t) {
    t.Base<BaseTriggerResponse>()
        .Field<&T_Clone::clonePositionRandomness>("clonePositionRandomness")
        .Field<&T_Clone::clonePositionRandomnessAxis>("clonePositionRandomnessAxis")
        .Field<&T_Clone::cloneAmount>("cloneAmount")
        .Field<&T_Clone::maxCloneAmount>("maxCloneAmount")
        .Field<&T_Clone::currentdClonedAmount>("currentdClonedAmount");
}

void EncapsulatedCloneBase::Describe(engine::TypeBuilder<EncapsulatedCloneBase>& t) {
    t.Base<BaseTriggerResponse>()
        .Field<&EncapsulatedCloneBase::LayerMask>("LayerMask")
        .Field<&EncapsulatedCloneBase::Collider>("Collider")
        .Field<&EncapsulatedCloneBase::cloneAmount>("cloneAmount")
        .Field<&EncapsulatedCloneBase::maxCloneAmount>("maxCloneAmount")
        .Field<&EncapsulatedCloneBase::currentClonedAmount>("currentClonedAmount");
}

void T_EncapsluatedClone::Describe(engine::TypeBuilder<T_EncapsluatedClone>& t) {
    t.Base<EncapsulatedCloneBase>()
        .Field<&T_EncapsluatedClone::clonePositionMinRandomness>("clonePositionMinRandomness")
        .Field<&T_EncapsluatedClone::clonePositionMaxRandomness>("clonePositionMaxRandomness")
        .Field<&T_EncapsluatedClone::localPositionRandom>("localPositionRandom");
}

void T_OrderedEncapsluatedClone::Describe(engine::TypeBuilder<T_OrderedEncapsluatedClone>& t) {
    // Adds no fields of its own; the grid is driven by the base's settings.
    t.Base<EncapsulatedCloneBase>();
}

} // namespace velmor
