#pragma once
// Scene objects by kind (a SceneObjectKey asset). A key is present exactly
// while some object is registered under it; registering twice appends twice.

#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/collections/k_dictionary_extension.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class IModelSceneObjectRegistry {
public:
    using Handler = Action<SceneObjectKey*, engine::SceneObject*>;
    virtual ~IModelSceneObjectRegistry() = default;
    virtual void Register(SceneObjectKey* key, engine::SceneObject* sceneObject) = 0;
    virtual void Unregister(SceneObjectKey* key, engine::SceneObject* sceneObject) = 0;
    virtual void SubscribeOnRegister(Handler handler) = 0;
    virtual void UnsubscribeOnRegister(const Handler& handler) = 0;
    virtual void SubscribeOnUnregister(Handler handler) = 0;
    virtual void UnsubscribeOnUnregister(const Handler& handler) = 0;
    // The key's own list; KeyNotFoundError for a key not registered (test Contains first).
    virtual std::vector<engine::SceneObject*>& GetSceneObjects(SceneObjectKey* key) = 0;
    virtual bool Contains(SceneObjectKey* key) const = 0;
};

class ModelSceneObjectRegistry final : public IModelSceneObjectRegistry {
public:
    MulticastAction<SceneObjectKey*, engine::SceneObject*> onRegister;
    MulticastAction<SceneObjectKey*, engine::SceneObject*> onUnregister;

    void Register(SceneObjectKey* key, engine::SceneObject* sceneObject) override {
        KDictionaryExtension::AddOrCreate(dictionary_, key, sceneObject);
        onRegister.Invoke(key, sceneObject);
    }
    // Raised also when nothing was removed.
    void Unregister(SceneObjectKey* key, engine::SceneObject* sceneObject) override {
        KDictionaryExtension::DecreaseOrRemove(dictionary_, key, sceneObject);
        onUnregister.Invoke(key, sceneObject);
    }
    void SubscribeOnRegister(Handler handler) override { onRegister.Subscribe(std::move(handler)); }
    void UnsubscribeOnRegister(const Handler& handler) override { onRegister.Unsubscribe(handler); }
    void SubscribeOnUnregister(Handler handler) override { onUnregister.Subscribe(std::move(handler)); }
    void UnsubscribeOnUnregister(const Handler& handler) override { onUnregister.Unsubscribe(handler); }
    std::vector<engine::SceneObject*>& GetSceneObjects(SceneObjectKey* key) override {
        std::vector<engine::SceneObject*>* list = dictionary_.Find(key);
        if (list == nullptr) throw engine::KeyNotFoundError("The given key was not present in the dictionary");
        return *list;
    }
    bool Contains(SceneObjectKey* key) const override { return dictionary_.Contains(key); }

private:
    engine::OrderedMap<SceneObjectKey*, std::vector<engine::SceneObject*>> dictionary_;
};

} // namespace kestrun
