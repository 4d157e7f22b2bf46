#pragma once
// The library's own object pool: a scene singleton holding named queues of
// idle, deactivated clones of template objects. The pools are built once,
// one frame after creation, from the authored table template -> count, and
// never grow: an empty queue stays empty until objects come back.
//
//   if (PoolManager::Instance()->HasObject("Spark")) {
//       IPoolableObject* spark = PoolManager::Instance()->GetObject("Spark");
//       ...
//       PoolManager::Instance()->BackToPool(spark);
//   }

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/loop/routine.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/particle_system.h"
#include "studio/scene/singleton_behaviour.h"

namespace velmor {

class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    virtual float ActivateTime() const = 0;
    virtual void SetActivateTime(float time) = 0;
    virtual float CloneCooldown() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual engine::SceneObject* SceneObject() const = 0;
    // Just handed out.
    virtual void Activate() = 0;
    // Back to its pool (or created into it).
    virtual void Deactivate() = 0;

    static void Describe(engine::TypeBuilder<IPoolableObject>& t) { t.Interface(); }
};

using PoolableRef = engine::InterfaceRef<IPoolableObject>;

class PoolManager : public SingletonBehaviour<PoolManager>, public engine::ISerializationCallbackReceiver {
public:
    // The definitions: template (its poolable component) -> initial count.
    engine::OrderedMap<PoolableRef, int> PoolObjects;

    void Initialize() override;

    bool IsInitialized();
    bool HasObject(std::string_view name);
    bool EntryExist(std::string_view name);
    // Null before the build and for a missing or exhausted pool (logged).
    IPoolableObject* GetObject(std::string_view name);
    // A pool picked at random; null when it is empty (no second draw).
    IPoolableObject* GetRandom();
    // A handle: the caller may hold an object destroyed since; that is a miss.
    void BackToPool(const PoolableRef& object);
    int GetPoolableCount(std::string_view name);
    int GetAllPoolableCount();

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    static void Describe(engine::TypeBuilder<PoolManager>& t);

private:
    static engine::Routine BuildRoutine(PoolManager* self);
    void BuildPools();
    void FillCountsIfNot();
    IPoolableObject* HandOut(std::deque<PoolableRef>& queue);

    engine::OrderedMap<std::string, std::deque<PoolableRef>> pooledObjects_;
    engine::OrderedMap<std::string, int> initialPoolCounts_;
    std::string myString_;
    std::vector<engine::Ref<engine::Object>> myList_;
    bool initialized_ = false;
    bool dictionaryFilled_ = false;
};

// A particle effect that goes back to the pool manager when it stops.
class PooledParticle : public engine::Component,
                       public IPoolableObject,
                       public engine::IParticleSystemStoppedHandler {
public:
    std::string poolName = "Particle_";

    float ActivateTime() const override { return activateTime_; }
    void SetActivateTime(float time) override { activateTime_ = time; }
    float CloneCooldown() const override { return 0.0f; }
    std::string Name() const override { return poolName; }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool active) override { isActive_ = active; }
    engine::SceneObject* SceneObject() const override { return sceneObject(); }
    void Activate() override;
    void Deactivate() override;
    void OnParticleSystemStopped() override;

    static void Describe(engine::TypeBuilder<PooledParticle>& t);

private:
    engine::Ref<engine::ParticleSystem> particleSystem_;
    float activateTime_ = 0.0f;
    bool isActive_ = false;
};

} // namespace velmor
