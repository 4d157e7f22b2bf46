#pragma once
// Keeps one pool per template scene object and hands out clones by
// template. The main keeper is the global one; when none was set up, one is
// made on demand on an object named "[Runtime Initialized Pool]" (it has no
// default factory, so templates without a pool get none through it).
//
//   SceneObject* spark = PointerModelSceneObjectPool::MainInstance()->Retrieve(sparkTemplate);

#include <memory>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/pools/scene_object_pool.h"

namespace kestrun {

// One authored pool set-up.
struct PoolInfo {
    engine::Ref<engine::Transform> Parent;
    engine::Ref<engine::SceneObject> Template;
    std::vector<engine::Ref<engine::SceneObject>> AlreadyInstantiatedObjects;
    int InitialCount = 0;

    static void Describe(engine::TypeBuilder<PoolInfo>& t) {
        t.ValueType()
            .Field<&PoolInfo::Parent>("Parent")
            .Field<&PoolInfo::Template>("Template")
            .Field<&PoolInfo::AlreadyInstantiatedObjects>("AlreadyInstantiatedObjects")
            .Field<&PoolInfo::InitialCount>("InitialCount");
    }
};

class ISceneObjectPoolKeeper {
public:
    virtual ~ISceneObjectPoolKeeper() = default;
    virtual void Initialize(bool isMainInstance) = 0;
    virtual engine::SceneObject* Retrieve(engine::SceneObject* sceneObject) = 0;
    virtual bool ContainsPool(engine::SceneObject* sceneObject) const = 0;
    virtual void OverridePools(const std::vector<PoolInfo>& poolInfos) = 0;
    virtual void TryAddPool(engine::Transform* parent, engine::SceneObject* sceneObject,
                            const std::vector<engine::SceneObject*>& instantiated, int initialCount) = 0;
    virtual void TryRemovePool(engine::SceneObject* sceneObject) = 0;
    virtual void DeleteInactive(int count) = 0;
    virtual void DeleteAllInactive() = 0;
    virtual void OptimizeByAverageUsage() = 0;
    virtual void Remove() = 0;
};

class IDefaultSceneObjectPoolFactory {
public:
    virtual ~IDefaultSceneObjectPoolFactory() = default;
    virtual std::shared_ptr<ISceneObjectPool> CreateSceneObjectPool(engine::Transform* parent,
                                                                    engine::SceneObject* sceneObject,
                                                                    int initialCount) = 0;
};

class DefaultSceneObjectPoolFactory final : public IDefaultSceneObjectPoolFactory {
public:
    std::shared_ptr<ISceneObjectPool> CreateSceneObjectPool(engine::Transform* parent, engine::SceneObject* sceneObject,
                                                            int initialCount) override;
};

class PointerModelSceneObjectPool : public engine::Component, public ISceneObjectPoolKeeper {
public:
    // The main keeper, made on demand when there is none.
    static ISceneObjectPoolKeeper* MainInstance();
    static void ResetMainInstance();

    void Initialize(bool isMainInstance) override;
    engine::SceneObject* Retrieve(engine::SceneObject* sceneObject) override;
    bool ContainsPool(engine::SceneObject* sceneObject) const override;
    void OverridePools(const std::vector<PoolInfo>& poolInfos) override;
    void TryAddPool(engine::Transform* parent, engine::SceneObject* sceneObject,
                    const std::vector<engine::SceneObject*>& instantiated, int initialCount) override;
    void TryRemovePool(engine::SceneObject* sceneObject) override;
    void DeleteInactive(int count) override;
    void DeleteAllInactive() override;
    void OptimizeByAverageUsage() override;
    void Remove() override;

    // Adds pool unless the template has one (logged); gives the pool kept.
    std::shared_ptr<ISceneObjectPool> AddPool(engine::SceneObject* sceneObject, std::shared_ptr<ISceneObjectPool> pool);
    ISceneObjectPool* PoolFor(engine::SceneObject* sceneObject) const;
    bool IsInitialized() const { return isInitialized_; }

    static void Describe(engine::TypeBuilder<PointerModelSceneObjectPool>& t) { t.Base<engine::Component>(); }

protected:
    virtual std::shared_ptr<ISceneObjectPool> CreateDefaultPool(engine::SceneObject* sceneObject);

private:
    void InitializeIfNot() {
        if (!isInitialized_) Initialize(false);
    }
    template <class Each>
    void ForEachPool(Each each);

    static inline engine::Ref<PointerModelSceneObjectPool> mainInstance_;
    engine::OrderedMap<engine::SceneObject*, std::shared_ptr<ISceneObjectPool>> sceneObjectPools_;
    bool isInitialized_ = false;
};

// A keeper that makes a pool for an unknown template through its factory.
class PMDefaultHandledSceneObjectPool : public PointerModelSceneObjectPool {
public:
    std::shared_ptr<IDefaultSceneObjectPoolFactory> DefaultFactory;

    static void Describe(engine::TypeBuilder<PMDefaultHandledSceneObjectPool>& t) {
        t.Base<PointerModelSceneObjectPool>();
    }

protected:
    std::shared_ptr<ISceneObjectPool> CreateDefaultPool(engine::SceneObject* sceneObject) override;
};

// A plain holder of one dictionary.
template <class TKey, class TValue>
class PointerModelInscription {
public:
    engine::OrderedMap<TKey, TValue>& Dictionary() { return dictionary_; }

private:
    engine::OrderedMap<TKey, TValue> dictionary_;
};

} // namespace kestrun
