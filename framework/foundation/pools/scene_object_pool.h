#pragma once
// Clones of one template scene object, handed out and taken back instead of
// being instantiated and destroyed each time. Clones are made under the
// pool's parent, named template name + " [Pooled_" + n + "]" (n counted from
// 0), and kept on an active and an inactive side; the oldest idle clone is
// handed out first and deleted first. Each step tells the object's
// membership and its listener components (which may re-enter the pool).
//
// Destroyed idle entries are dropped from both the list and the set when
// Retrieve meets them, so a destroyed object is never handed out.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/pools/pool_membership.h"
#include "framework/foundation/pools/usage_calculator.h"

namespace kestrun {

class ISceneObjectPool {
public:
    virtual ~ISceneObjectPool() = default;
    virtual float AverageInactiveCountPerRetrieve() const = 0;
    virtual engine::Transform* PoolObjectParent() const = 0;
    virtual engine::SceneObject* ClonedSceneObject() const = 0;
    virtual void Initialize(engine::Transform* poolObjectParent, engine::SceneObject* clonedObject,
                            const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects,
                            int initialCloneCount) = 0;
    virtual void RegisterInstantiatedObjects(const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects) = 0;
    virtual void DeleteInactive(int deletedCount) = 0;
    virtual void DeleteAllInactive() = 0;
    virtual engine::SceneObject* Retrieve() = 0;
    virtual void Return(engine::SceneObject* sceneObject) = 0;
    virtual void ReturnForDestroy(engine::SceneObject* sceneObject) = 0;
    virtual void EvaluateUsage() = 0;
    virtual void Remove() = 0;
};

class SceneObjectPool final : public ISceneObjectPool {
public:
    float AverageInactiveCountPerRetrieve() const override { return usageCalculator_.AverageUsageCount(); }
    engine::Transform* PoolObjectParent() const override { return poolObjectParent_.get(); }
    void SetPoolObjectParent(engine::Transform* parent) { poolObjectParent_ = parent; }
    engine::SceneObject* ClonedSceneObject() const override { return clonedSceneObject_.get(); }
    void SetClonedSceneObject(engine::SceneObject* clonedObject) { clonedSceneObject_ = clonedObject; }
    UsageCalculator& Usage() { return usageCalculator_; }

    // The most clones a pool makes up front: an authored count past it is
    // logged and clamped, so a typo cannot fill the memory at load.
    static constexpr int kMaxInitialClones = 100000;

    void Initialize(engine::Transform* poolObjectParent, engine::SceneObject* clonedObject,
                    const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects,
                    int initialCloneCount) override;
    void RegisterInstantiatedObjects(const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects) override;
    void DeleteInactive(int deletedCount) override;
    void DeleteAllInactive() override;
    engine::SceneObject* Retrieve() override;
    void Return(engine::SceneObject* sceneObject) override;
    void ReturnForDestroy(engine::SceneObject* sceneObject) override;
    void EvaluateUsage() override;
    void Remove() override;

    bool IsInitialized() const { return isInitialized_; }
    // Expires when the pool is destroyed; memberships hold it weakly.
    std::weak_ptr<void> Lifetime() const { return lifetime_; }
    int ActiveCount() const { return static_cast<int>(activeCount_); }
    int InactiveCount() const { return static_cast<int>(inactiveObjectList_.size() - inactiveHead_); }
    bool IsActiveInPool(engine::SceneObject* sceneObject) const;
    bool IsInactiveInPool(engine::SceneObject* sceneObject) const;

private:
    using Handle = engine::Ref<engine::SceneObject>;
    enum class Side : uint8_t { Active, Inactive };
    // The listener components found on an object at a components version,
    // by their index on it; looked up again once the components change. Kept
    // in the entry itself (an object has few listeners), so that a step reads
    // no further memory; an object with more is walked afresh each time.
    struct ListenerCache {
        static constexpr size_t kCapacity = 3;
        uint32_t version = 0;
        uint8_t count = 0;
        bool known = false;
        bool overflow = false;
        std::array<uint16_t, kCapacity> index{};
        std::array<void*, kCapacity> found{};
    };
    // Each entry also remembers the object's member component and its
    // membership, so that a step does not search the components for them
    // again (nor read the member) while the member lives, and where
    // the object sits in the active list while it is handed out. Small, with
    // what a retrieve reads first, since pools of thousands of clones read
    // their entries from memory rather than from the cache.
    struct Entry {
        engine::Ref<engine::Component> memberComponent;
        SceneObjectPoolMembership* membership = nullptr; // the member's, for its life
        uint32_t activeSlot = 0;
        Side side = Side::Inactive;
        ListenerCache retrieveListeners;
        ListenerCache returnedListeners;
    };
    struct Idle {
        Handle object;
        Entry* entry = nullptr; // entries stay put until the object leaves the pool
    };
    struct ActiveSlot {
        Handle object;
        Entry* entry = nullptr; // null once the slot is emptied
    };

    void Clone();
    bool MoveToInactive(engine::SceneObject* sceneObject, bool reportNotActive, bool reparent);
    void DeleteOldestInactive();
    void SampleUsage(float idleWeight);
    SceneObjectPoolMembership* MembershipOf(engine::SceneObject* sceneObject);
    SceneObjectPoolMembership* MembershipOf(engine::SceneObject* sceneObject, Entry* entry);
    Entry* EntryOf(engine::SceneObject* sceneObject);
    const Entry* EntryOf(engine::SceneObject* sceneObject) const;
    Entry& PlaceOn(engine::SceneObject* sceneObject, Side side);
    bool IsOnSide(engine::SceneObject* sceneObject, Side side) const;
    void AddActive(const Handle& object, Entry& entry);
    void EraseActive(Entry& entry);
    void CompactActive();
    const Idle& FrontInactive() const { return inactiveObjectList_[inactiveHead_]; }
    void PopInactive();
    void ForgetEntry(uint64_t key);
    template <class Listener, class Call>
    void TellCachedListeners(engine::SceneObject* sceneObject, ListenerCache* cache, Call call);

    Handle clonedSceneObject_;
    engine::Ref<engine::Transform> poolObjectParent_;
    // The two sides' sets are one table from handle key (a dead object's key
    // stays distinct) to entry: moving an object between sides then changes
    // one entry in place. It is never walked, so its order does not matter.
    // Active objects in slots, in retrieval order: an entry knows its slot, so
    // a return empties it in O(1); the slots are compacted once half are empty.
    // Idle ones in a vector read from inactiveHead_, oldest first: the vector
    // keeps its storage, so a steady retrieve and return allocates nothing.
    std::vector<ActiveSlot> activeObjectList_;
    size_t activeCount_ = 0;
    std::vector<Idle> inactiveObjectList_;
    size_t inactiveHead_ = 0;
    std::unordered_map<uint64_t, Entry> objectSides_;
    // Counts erasures from _objectSides: a walk that called out checks it
    // before it trusts an entry it held.
    uint64_t sidesEpoch_ = 0;
    bool isInitialized_ = false;
    UsageCalculator usageCalculator_;
    std::shared_ptr<void> lifetime_ = std::make_shared<char>(0);
};

} // namespace kestrun
