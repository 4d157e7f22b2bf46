#pragma once
// Keeps, for the members of one scene-object group, their component T,
// following the group's joins and leaves once linked. Unlinking keeps the
// entries; destroying the dictionary unlinks it.

#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/pools/scene_object_group.h"

namespace kestrun {

template <class T>
class LinkedSceneObjectGroupDictionary {
public:
    MulticastAction<engine::SceneObject*, T*> onAdded;
    MulticastAction<engine::SceneObject*, T*> onRemoved;

    LinkedSceneObjectGroupDictionary() = default;
    LinkedSceneObjectGroupDictionary(const LinkedSceneObjectGroupDictionary&) = delete;
    LinkedSceneObjectGroupDictionary& operator=(const LinkedSceneObjectGroupDictionary&) = delete;
    ~LinkedSceneObjectGroupDictionary() { UnlinkIfLinked(); }

    const engine::OrderedMap<engine::SceneObject*, T*>& Dictionary() const { return dictionary_; }
    bool IsLinked() const { return isLinked_; }
    int Count() const { return static_cast<int>(dictionary_.size()); }

    void LinkIfNotLinked(SceneObjectGroup* group) {
        if (isLinked_ || group == nullptr) return;
        dictionary_.Clear();
        sceneObjectGroup_ = group;
        group->onSceneObjectAdded.Subscribe({this, &LinkedSceneObjectGroupDictionary::OnAdded});
        group->onSceneObjectRemoved.Subscribe({this, &LinkedSceneObjectGroupDictionary::OnRemoved});
        for (engine::SceneObject* object : group->SceneObjectList()) dictionary_[object] = object->GetComponent<T>();
        isLinked_ = true;
    }

    void UnlinkIfLinked() {
        if (!isLinked_) return;
        if (SceneObjectGroup* group = sceneObjectGroup_.get()) {
            group->onSceneObjectAdded.Unsubscribe({this, &LinkedSceneObjectGroupDictionary::OnAdded});
            group->onSceneObjectRemoved.Unsubscribe({this, &LinkedSceneObjectGroupDictionary::OnRemoved});
        }
        isLinked_ = false;
    }

private:
    void OnAdded(ISceneObjectBeing* being) {
        engine::SceneObject* object = being->sceneObject();
        T* component = being->template GetComponent<T>();
        dictionary_[object] = component;
        onAdded.Invoke(object, component);
    }
    void OnRemoved(ISceneObjectBeing* being) {
        engine::SceneObject* object = being->sceneObject();
        T* const* stored = dictionary_.Find(object);
        T* component = stored == nullptr ? nullptr : *stored;
        dictionary_.Erase(object);
        onRemoved.Invoke(object, component);
    }

    engine::Ref<SceneObjectGroup> sceneObjectGroup_;
    engine::OrderedMap<engine::SceneObject*, T*> dictionary_;
    bool isLinked_ = false;
};

} // namespace kestrun
