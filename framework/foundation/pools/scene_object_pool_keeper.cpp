/*
 * Maps each template to a shared pool and routes requests to it. Pools enter the map on demand in
 * Retrieve, in bulk through OverridePools, or singly through TryAddPool and AddPool, and a
 * template that already has one keeps it. The upkeep calls run over a snapshot of the map, while a
 * static reference names the main keeper that MainInstance gives out.
 */
#include "framework/foundation/pools/scene_object_pool_keeper.h"

#include <cmath>
#include <string>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

namespace {

// Keeps the order and drops empty references. The result holds plain pointers, so it is meant for
// immediate use.
std::vector<engine::SceneObject*> Live(const std::vector<engine::Ref<engine::SceneObject>>& refs) {
    std::vector<engine::SceneObject*> live;
    for (const auto& ref : refs)
        if (ref) live.push_back(ref.get());
    return live;
}

// The pool is initialized before anyone else sees it, so callers can put the result straight into
// the map.
std::shared_ptr<ISceneObjectPool> NewPool(engine::Transform* parent, engine::SceneObject* sceneObject,
                                          const std::vector<engine::SceneObject*>& instantiated, int initialCount) {
    auto pool = std::make_shared<SceneObjectPool>();
    pool->Initialize(parent, sceneObject, instantiated, initialCount);
    return pool;
}

} // namespace

std::shared_ptr<ISceneObjectPool> DefaultSceneObjectPoolFactory::CreateSceneObjectPool(engine::Transform* parent,
                                                                                       engine::SceneObject* sceneObject,
                                                                                       int initialCount) {
    return NewPool(parent, sceneObject, {}, initialCount);
}

ISceneObjectPoolKeeper* PointerModelSceneObjectPool::MainInstance() {
    if (PointerModelSceneObjectPool* main = mainInstance_.get()) return main;
    engine::SceneObject* holder = engine::SceneObject::Create("[Runtime Initialized Pool]");
    auto* keeper = holder->AddComponent<PMDefaultHandledSceneObjectPool>();
    // Passing true stores this keeper in mainInstance_, so the next call returns it instead of
    // making another holder.
    keeper->Initialize(true);
    return keeper;
}

// Only the reference is dropped: the keeper and its pools stay as they are, and the next
// MainInstance call makes a new one.
void PointerModelSceneObjectPool::ResetMainInstance() { mainInstance_ = nullptr; }

// Empties the map, so it belongs before any pool is added.
void PointerModelSceneObjectPool::Initialize(bool isMainInstance) {
    sceneObjectPools_.Clear();
    if (isMainInstance) mainInstance_ = this;
    isInitialized_ = true;
}

// The pointer is borrowed: it is good only while something still shares the pool, normally the
// map.
ISceneObjectPool* PointerModelSceneObjectPool::PoolFor(engine::SceneObject* sceneObject) const {
    const std::shared_ptr<ISceneObjectPool>* pool = sceneObjectPools_.Find(sceneObject);
    return pool == nullptr ? nullptr : pool->get();
}

engine::SceneObject* PointerModelSceneObjectPool::Retrieve(engine::SceneObject* sceneObject) {
    // Must precede the lookup and the insert, since a first Initialize clears the map.
    InitializeIfNot();
    if (sceneObject == nullptr) {
        engine::Debug::LogError("Pool doesn't exist for a null template, returning null!", this);
        return nullptr;
    }
    ISceneObjectPool* pool = PoolFor(sceneObject);
    if (pool == nullptr) {
        std::shared_ptr<ISceneObjectPool> made = CreateDefaultPool(sceneObject);
        if (!made) {
            engine::Debug::LogError("Pool doesn't exist for," + sceneObject->name() +
                                        ", could not create a default pool for it as well, returning null!",
                                    sceneObject);
            return nullptr;
        }
        // Taken before the move below, which leaves made empty.
        pool = made.get();
        sceneObjectPools_.Insert(sceneObject, std::move(made));
    }
    return pool->Retrieve();
}

bool PointerModelSceneObjectPool::ContainsPool(engine::SceneObject* sceneObject) const {
    return sceneObjectPools_.Contains(sceneObject);
}

// A template listed twice keeps its first set-up.
void PointerModelSceneObjectPool::OverridePools(const std::vector<PoolInfo>& poolInfos) {
    InitializeIfNot();
    // The values point into poolInfos, which has to stay unchanged until the last loop is done.
    engine::OrderedMap<engine::SceneObject*, const PoolInfo*> wanted;
    for (const PoolInfo& info : poolInfos)
        if (info.Template && !wanted.Insert(info.Template.get(), &info))
            engine::Debug::LogWarning("OverridePools: " + info.Template->name() + " is listed twice; the first is used",
                                      this);

    // The keys are copied first because the loop below erases from the map it would otherwise be
    // walking.
    std::vector<engine::SceneObject*> templates;
    for (const auto& entry : sceneObjectPools_) templates.push_back(entry.first);
    for (engine::SceneObject* pooled : templates) {
        ISceneObjectPool* pool = PoolFor(pooled);
        // A pool that stays keeps its own parent and clones; the new set-up is not applied to it.
        // With pools for A and B and set-ups for B and C, A is removed, B is left alone if it
        // still has a parent, and C is made below.
        if (pool->PoolObjectParent() != nullptr && wanted.Contains(pooled)) continue;
        // Remove comes first, as erasing may drop the last share and destroy the pool.
        pool->Remove();
        sceneObjectPools_.Erase(pooled);
    }

    for (const auto& [pooled, info] : wanted) {
        if (sceneObjectPools_.Contains(pooled)) continue;
        engine::Transform* parent = info->Parent.get();
        // A set-up without a parent gets a fresh object of its own, named after the keeper's
        // object.
        if (parent == nullptr) parent = engine::SceneObject::Create(sceneObject()->name() + "[PoolParent]")->transform();
        sceneObjectPools_.Insert(pooled, NewPool(parent, pooled, Live(info->AlreadyInstantiatedObjects),
                                                 info->InitialCount));
    }
}

void PointerModelSceneObjectPool::TryAddPool(engine::Transform* parent, engine::SceneObject* sceneObject,
                                             const std::vector<engine::SceneObject*>& instantiated, int initialCount) {
    InitializeIfNot();
    // The first pool for a template wins: a second call changes nothing, whatever its parent or
    // count. To replace a pool, call TryRemovePool first.
    if (sceneObject == nullptr || sceneObjectPools_.Contains(sceneObject)) return;
    sceneObjectPools_.Insert(sceneObject, NewPool(parent, sceneObject, instantiated, initialCount));
}

void PointerModelSceneObjectPool::TryRemovePool(engine::SceneObject* sceneObject) {
    InitializeIfNot();
    ISceneObjectPool* pool = PoolFor(sceneObject);
    if (pool == nullptr) return;
    pool->Remove();
    sceneObjectPools_.Erase(sceneObject);
}

// Use the returned pool rather than the one passed in, as they differ when the template was
// already taken.
std::shared_ptr<ISceneObjectPool> PointerModelSceneObjectPool::AddPool(engine::SceneObject* sceneObject,
                                                                       std::shared_ptr<ISceneObjectPool> pool) {
    if (const std::shared_ptr<ISceneObjectPool>* existing = sceneObjectPools_.Find(sceneObject)) {
        engine::Debug::Log("Already contains pool for " + (sceneObject ? sceneObject->name() : std::string()),
                           sceneObject);
        return *existing;
    }
    sceneObjectPools_.Insert(sceneObject, pool);
    return pool;
}

template <class Each>
void PointerModelSceneObjectPool::ForEachPool(Each each) {
    // A pool step may add or drop pools through listeners: walk a snapshot.
    std::vector<std::shared_ptr<ISceneObjectPool>> pools;
    // Copying the shared pointers also keeps each pool alive until the walk ends, even if a step
    // erases it from the map. Pools added meanwhile are not visited.
    for (const auto& entry : sceneObjectPools_) pools.push_back(entry.second);
    for (const auto& pool : pools) each(*pool);
}

void PointerModelSceneObjectPool::DeleteInactive(int count) {
    ForEachPool([count](ISceneObjectPool& pool) { pool.DeleteInactive(count); });
}

void PointerModelSceneObjectPool::DeleteAllInactive() {
    ForEachPool([](ISceneObjectPool& pool) { pool.DeleteAllInactive(); });
}

void PointerModelSceneObjectPool::OptimizeByAverageUsage() {
    ForEachPool([](ISceneObjectPool& pool) {
        pool.EvaluateUsage();
        const float average = pool.AverageInactiveCountPerRetrieve();
        // Only a negative average deletes anything, and the fraction is cut off: -2.7 deletes 2
        // idle clones, -0.4 asks for 0, and 1.5 skips the call.
        if (average < 0.0f) pool.DeleteInactive(static_cast<int>(std::floor(-average)));
    });
}

void PointerModelSceneObjectPool::Remove() {
    ForEachPool([](ISceneObjectPool& pool) { pool.Remove(); });
}

// The base keeper makes no default pool, so Retrieve logs an error and returns null for an unknown
// template.
std::shared_ptr<ISceneObjectPool> PointerModelSceneObjectPool::CreateDefaultPool(engine::SceneObject*) {
    return nullptr;
}

std::shared_ptr<ISceneObjectPool> PMDefaultHandledSceneObjectPool::CreateDefaultPool(engine::SceneObject* sceneObject) {
    // Checked before the parent is created, so that no stray object is left behind when there is
    // no factory.
    if (!DefaultFactory) return nullptr;
    engine::SceneObject* parent = engine::SceneObject::Create(sceneObject->name() + "[PoolParent]");
    // The new parent hangs under the keeper's own transform, and the pool starts with one clone.
    // sceneObject is not null here, as Retrieve has already turned null away.
    parent->transform()->SetParent(transform(), true);
    return DefaultFactory->CreateSceneObjectPool(parent->transform(), sceneObject, 1);
}

} // namespace kestrun
