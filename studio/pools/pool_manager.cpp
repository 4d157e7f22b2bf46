/*
 * Keeps a queue of idle clones per poolable name, built from the PoolObjects definitions one frame
 * after Initialize. GetObject and GetRandom take clones out through HandOut, which switches them
 * on; BackToPool deactivates them and queues them again. Until the build has gone through, both
 * getters return null and the counts come from the definitions. PooledParticle is a poolable that
 * plays its particle system when handed out and gives itself back in OnParticleSystemStopped.
 */
#include "studio/pools/pool_manager.h"

#include <span>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace velmor {

void PoolManager::Initialize() {
    SingletonBehaviour<PoolManager>::Initialize();
    StartRoutine(BuildRoutine(this));
}

engine::Routine PoolManager::BuildRoutine(PoolManager* self) {
    co_await engine::NextFrame{};
    self->BuildPools();
}

void PoolManager::BuildPools() {
    for (const auto& [poolable, count] : PoolObjects) {
        IPoolableObject* source = poolable.get();
        auto* sourceComponent = dynamic_cast<engine::Component*>(source);
        if (sourceComponent == nullptr) {
            engine::Debug::LogError("PoolManager: a definition has no template; the build stops", this);
            return;
        }
        // The position identifies the same component on a clone: a template that is its object's
        // third component has index 2, and components()[2] of the clone is taken. A negative index
        // cast to size_t becomes huge and fails the bounds test below.
        const int index = sourceComponent->IndexOnObject();
        std::deque<PoolableRef> queue;
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* clone = engine::SceneObject::Instantiate(*sourceComponent->sceneObject(), transform());
            clone->SetActive(false);
            const std::span<engine::Component* const> components = clone->components();
            auto* poolableClone = static_cast<size_t>(index) < components.size()
                                      ? dynamic_cast<IPoolableObject*>(components[static_cast<size_t>(index)])
                                      : nullptr;
            if (poolableClone == nullptr) {
                engine::Debug::LogError("PoolManager: a clone of " + source->Name() + " lost its poolable; the build stops",
                                        this);
                return;
            }
            poolableClone->Deactivate();
            queue.emplace_back(poolableClone);
        }
        // Two templates of one name: the build stops and never reports itself built.
        if (!pooledObjects_.Insert(source->Name(), std::move(queue))) {
            engine::Debug::LogError("PoolManager: two pools are named " + source->Name(), this);
            return;
        }
    }
    // Reached only when the whole list was built; an early return above leaves this false, and the
    // look-ups then go on answering as if there were no pools.
    initialized_ = true;
    engine::Debug::Log("Pool manager initialized", this);
}

void PoolManager::FillCountsIfNot() {
    // Filled once, so later changes to PoolObjects do not reach these counts.
    if (dictionaryFilled_) return;
    for (const auto& [poolable, count] : PoolObjects)
        if (IPoolableObject* source = poolable.get()) initialPoolCounts_[source->Name()] = count;
    dictionaryFilled_ = true;
}

bool PoolManager::IsInitialized() {
    // The count methods rely on this side effect: they call IsInitialized before reading
    // initialPoolCounts_.
    FillCountsIfNot();
    return initialized_;
}

bool PoolManager::HasObject(std::string_view name) {
    if (!IsInitialized()) return false;
    const std::deque<PoolableRef>* queue = pooledObjects_.Find(std::string(name));
    return queue != nullptr && !queue->empty();
}

bool PoolManager::EntryExist(std::string_view name) {
    return IsInitialized() && pooledObjects_.Contains(std::string(name));
}

IPoolableObject* PoolManager::HandOut(std::deque<PoolableRef>& queue) {
    // A clone destroyed while idle is dropped on the way.
    while (!queue.empty()) {
        IPoolableObject* object = queue.front().get();
        queue.pop_front();
        if (object == nullptr) continue;
        // Switched on first, so that Activate runs on an active object whose activation time is
        // already set.
        object->SceneObject()->SetActive(true);
        object->SetActivateTime(engine::Time::time());
        object->Activate();
        return object;
    }
    return nullptr;
}

IPoolableObject* PoolManager::GetObject(std::string_view name) {
    if (!IsInitialized()) return nullptr;
    std::deque<PoolableRef>* queue = pooledObjects_.Find(std::string(name));
    // An unknown name and a drained pool end the same way: the pool does not grow by cloning more.
    if (queue == nullptr || queue->empty()) {
        engine::Debug::LogError("PoolManager: no idle object in pool " + std::string(name), this);
        return nullptr;
    }
    return HandOut(*queue);
}

IPoolableObject* PoolManager::GetRandom() {
    if (!IsInitialized() || pooledObjects_.empty()) return nullptr;
    // Draws a pool, not an object, so a pool of 1 and one of 50 count alike. If the drawn pool is
    // empty the answer is null, with no second draw.
    const int position = engine::Random::Range(0, static_cast<int>(pooledObjects_.size()));
    std::deque<PoolableRef>& queue = pooledObjects_.EntryAt(static_cast<size_t>(position)).second;
    return queue.empty() ? nullptr : HandOut(queue);
}

void PoolManager::BackToPool(const PoolableRef& object) {
    IPoolableObject* live = object.get();
    if (live == nullptr) return;
    live->Deactivate();
    // Appended at the back while HandOut takes from the front, so the longest idle clone goes out
    // first. Each call adds an entry, so an object is to be given back once per hand-out.
    pooledObjects_[live->Name()].emplace_back(live);
}

int PoolManager::GetPoolableCount(std::string_view name) {
    const bool built = IsInitialized();
    const std::string key(name);
    if (const int* configured = initialPoolCounts_.Find(key)) {
        // A pool configured with 10 answers 10 before the build; afterwards, with 3 handed out, it
        // answers 7. An unknown name falls through to the total of all pools.
        if (!built) return *configured;
        const std::deque<PoolableRef>* queue = pooledObjects_.Find(key);
        return queue == nullptr ? 0 : static_cast<int>(queue->size());
    }
    engine::Debug::Log("MISSING POOLABLE!!!", this);
    return GetAllPoolableCount();
}

int PoolManager::GetAllPoolableCount() {
    const bool built = IsInitialized();
    int total = 0;
    for (const auto& [name, count] : initialPoolCounts_) {
        if (!built) {
            total += count;
        } else if (const std::deque<PoolableRef>* queue = pooledObjects_.Find(name)) {
            total += static_cast<int>(queue->size());
        }
    }
    return total;
}

// PoolObjects is not among the fields in Describe; it travels as myString_ and myList_, written
// here and read back in OnAfterDeserialize.
void PoolManager::OnBeforeSerialize() { kestrun::KSerialization::SerializeWithReferences(PoolObjects, myList_, myString_); }

void PoolManager::OnAfterDeserialize() {
    if (myString_.empty()) return;
    kestrun::KSerialization::DeserializeWithReferences(PoolObjects, myList_, myString_);
}

void PoolManager::Describe(engine::TypeBuilder<PoolManager>& t) {
    using engine::FieldAccess;
    t.Base<SingletonBehaviour<PoolManager>>()
        .Field<&PoolManager::myString_>("myString", FieldAccess::Private)
        .Field<&PoolManager::myList_>("myList", FieldAccess::Private);
}

void PooledParticle::Activate() {
    // Looked up on first use and kept; without a particle system the object is still handed out,
    // but nothing plays.
    if (!particleSystem_) particleSystem_ = sceneObject()->GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = particleSystem_.get()) system->Play();
}

void PooledParticle::Deactivate() { sceneObject()->SetActive(false); }

void PooledParticle::OnParticleSystemStopped() {
    if (PoolManager* manager = PoolManager::Instance()) {
        // BackToPool calls Deactivate, which switches this object off, so that is not done here.
        manager->BackToPool(this);
    } else {
        engine::Debug::LogError("PooledParticle: no pool manager to go back to", this);
    }
}

void PooledParticle::Describe(engine::TypeBuilder<PooledParticle>& t) {
    t.Base<engine::Component>().Implements<IPoolableObject>().Field<&PooledParticle::poolName>("poolName");
}

} // namespace velmor
