/*
 * Keeps a schedule of scene objects with deadlines in game time and destroys each one when its
 * deadline is reached. Entries are keyed by scene object, so two destroyables on one object share
 * an entry. The key list mirrors the map and is rebuilt after keys are added or erased, because
 * Update walks a copy of that list while it erases from the map.
 */
#include "studio/interaction/collector_manager.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "studio/interaction/timed_destroyable.h"

namespace velmor {

engine::SceneObject* CollectorManager::ObjectOf(const engine::InterfaceRef<ITimedDestroyable>& x) {
    // A reference to something already destroyed yields null here, which makes the callers return
    // without touching the schedule.
    ITimedDestroyable* live = x.get();
    return live != nullptr ? live->SceneObject() : nullptr;
}

void CollectorManager::AssignTimedDestroyable(const engine::InterfaceRef<ITimedDestroyable>& x) {
    engine::SceneObject* object = ObjectOf(x);
    if (object == nullptr) return;
    const engine::Ref<engine::SceneObject> handle(object);
    // The first deadline stands: an object scheduled for 5.1 and assigned again at 5.05 still goes
    // at 5.1. UpdateTimedDestroyable is the call that moves it.
    if (destroyDictionary_.Contains(handle.key())) return;
    destroyDictionary_.Insert(handle.key(), Scheduled{handle, engine::Time::time() + x->DestroyTime()});
    RebuildKeys();
}

void CollectorManager::UpdateTimedDestroyable(const engine::InterfaceRef<ITimedDestroyable>& x) {
    engine::SceneObject* object = ObjectOf(x);
    if (object == nullptr) return;
    const engine::Ref<engine::SceneObject> handle(object);
    const bool added = !destroyDictionary_.Contains(handle.key());
    destroyDictionary_[handle.key()] = Scheduled{handle, engine::Time::time() + x->DestroyTime()};
    // Replacing a deadline leaves the set of keys as it was, so only a new entry needs a rebuild.
    if (added) RebuildKeys();
}

void CollectorManager::RemoveTimedDestroyable(const engine::InterfaceRef<ITimedDestroyable>& x) {
    engine::SceneObject* object = ObjectOf(x);
    if (object == nullptr) return;
    if (destroyDictionary_.Erase(engine::Ref<engine::SceneObject>(object).key())) RebuildKeys();
}

bool CollectorManager::IsScheduled(const engine::Ref<engine::SceneObject>& object) const {
    return object.get() != nullptr && destroyDictionary_.Contains(object.key());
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
        // The object was destroyed by other means, so just its entry is dropped.
        if (object == nullptr) {
            destroyDictionary_.Erase(key);
            dropped = true;
        } else if (now >= entry->deadline) {
            // The object pointer was taken out beforehand, as the entry must not be read after
            // this erase.
            destroyDictionary_.Erase(key);
            dropped = true;
            engine::Object::Destroy(object);
        }
    }
    // One rebuild after the walk covers all the erased entries.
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
