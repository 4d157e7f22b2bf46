#include "studio/interaction/collector_manager.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "studio/interaction/timed_destroyable.h"

namespace velmor {

uint64_t CollectorManager::KeyOf(const engine::SceneObject* object) {
    return engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject*>(object)).key();
}

void CollectorManager::AssignTimedDestroyable(ITimedDestroyable* x) {
    engine::SceneObject* object = x != nullptr ? x->SceneObject() : nullptr;
    if (object == nullptr) return;
    if (destroyDictionary_.Contains(KeyOf(object))) return;
    destroyDictionary_.Insert(KeyOf(object), Scheduled{object, engine::Time::time() + x->DestroyTime()});
    RebuildKeys();
}

void CollectorManager::UpdateTimedDestroyable(ITimedDestroyable* x) {
    engine::SceneObject* object = x != nullptr ? x->SceneObject() : nullptr;
    if (object == nullptr) return;
    const bool added = !destroyDictionary_.Contains(KeyOf(object));
    destroyDictionary_[KeyOf(object)] = Scheduled{object, engine::Time::time() + x->DestroyTime()};
    if (added) RebuildKeys();
}

void CollectorManager::RemoveTimedDestroyable(ITimedDestroyable* x) {
    engine::SceneObject* object = x != nullptr ? x->SceneObject() : nullptr;
    if (object == nullptr) return;
    if (destroyDictionary_.Erase(KeyOf(object))) RebuildKeys();
}

bool CollectorManager::IsScheduled(const engine::SceneObject* object) const {
    return object != nullptr && destroyDictionary_.Contains(KeyOf(object));
}

void CollectorManager::Update() {
    // The keys as they stood when the frame began; a destroy is deferred, so
    // nothing joins the schedule while this walks.
    const std::vector<uint64_t> keys = destroyKeys_;
    const float now = engine::Time::time();
    bool dropped = false;
    for (uint64_t key : keys) {
        const Scheduled* entry = destroyDictionary_.Find(key);
        if (entry == nullptr) continue;
        engine::SceneObject* object = entry->object.get();
        if (object == nullptr) {
            destroyDictionary_.Erase(key);
            dropped = true;
        } else if (now >= entry->deadline) {
            destroyDictionary_.Erase(key);
            dropped = true;
            engine::Object::Destroy(object);
        }
    }
    if (dropped) RebuildKeys();
}

void CollectorManager::RebuildKeys() {
    destroyKeys_.clear();
    for (const auto& [key, entry] : destroyDictionary_) destroyKeys_.push_back(key);
}

void CollectorManager::Describe(engine::TypeBuilder<CollectorManager>& t) {
    t.Base<SingletonBehaviour<CollectorManager>>();
}

} // namespace velmor
