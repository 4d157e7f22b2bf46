/*
 * Keeps a process-wide table from scene name to the registry object that stands for it. An entry
 * is added on waking and removed on destruction, and lookups treat an entry whose object is gone
 * as absent. Each registry remembers whether it got in and under which key, so it removes only
 * what it added.
 */
#include "framework/foundation/scene/scene_registry.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/base/reset_hook.h"

namespace kestrun {

// Built on first use, so the table exists whichever caller comes first.
engine::OrderedMap<std::string, engine::Ref<SceneRegistry>>& SceneRegistry::Registries() {
    static engine::OrderedMap<std::string, engine::Ref<SceneRegistry>> registries;
    return registries;
}

bool SceneRegistry::ContainsScene(std::string_view sceneName) {
    const engine::Ref<SceneRegistry>* found = Registries().Find(std::string(sceneName));
    return found != nullptr && *found;
}

std::string SceneRegistry::RegisteredName() const {
    if (isMockScene_) return realSceneName_;
    const engine::Scene* scene = sceneObject() != nullptr ? sceneObject()->scene() : nullptr;
    return scene != nullptr ? scene->name() : std::string();
}

void SceneRegistry::ResetState() {
    Registries().Clear();
    clearedOnQuit_ = false;
}

void SceneRegistry::Awake() {
    AddResetHookOnce<&SceneRegistry::ResetState>();
    const std::string key = RegisteredName();
    engine::OrderedMap<std::string, engine::Ref<SceneRegistry>>& registries = Registries();
    if (engine::Ref<SceneRegistry>* existing = registries.Find(key)) {
        // A live holder keeps the name; a slot whose registry reads null is taken over in place.
        if (*existing) {
            engine::Debug::LogWarning("A scene registry is already registered under " + key + "; " + ToString() +
                                          " is not registered.",
                                      this);
            return;
        }
        *existing = this;
    } else {
        registries.Insert(key, this);
    }
    // The key is kept because SetMockScene may change RegisteredName() before destruction, and
    // erasing by the new name would miss the entry.
    registeredKey_ = key;
    registered_ = true;
}

void SceneRegistry::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // A refused registry stops here, leaving the holder's entry alone.
    if (!registered_) return;
    registered_ = false;
    engine::OrderedMap<std::string, engine::Ref<SceneRegistry>>& registries = Registries();
    const engine::Ref<SceneRegistry>* entry = registries.Find(registeredKey_);
    // Our own entry may already read null while we are being destroyed.
    if (entry != nullptr && (!*entry || entry->get() == this)) registries.Erase(registeredKey_);
}

void SceneRegistry::OnApplicationQuit() {
    // Later registries skip the clearing and its log line until ResetState lowers the flag.
    if (clearedOnQuit_) return;
    engine::Debug::Log(kClearingLog);
    Registries().Clear();
    clearedOnQuit_ = true;
}

} // namespace kestrun
