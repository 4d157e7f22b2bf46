#pragma once
// Keeps, for the members of one scene-object group, their component T,
// following the group's joins and leaves once linked. Unlinking keeps the
// entries; destroying the dictionary unlinks it.

#include "engine/core/ordered_map.h"
#include "engine/core/scene_object.h"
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

    const engine::OrderedMap<engine::SceneObject*, T*>& Dictionary() const { return _dictionary; }
    bool IsLinked() const { return _isLinked; }
    int Count() const { return static_cast<int>(_dictionary.size()); }

    void LinkIfNotLinked(SceneObjectGroup* group) {
        if (_isLinked || group == nullptr) return;
        _dictionary.Clear();
        _sceneObjectGroup = group;
        group->onSceneObjectAdded.Subscribe({this, &LinkedSceneObjectGroupDictionary::OnAdded});
        group->onSceneObjectRemoved.Subscribe({this, &LinkedSceneObjectGroupDictionary::OnRemoved});
        for (engine::SceneObject* object : group->SceneObjectList()) _dictionary[object] = object->GetComponent<T>();
        _isLinked = true;
    }

    void UnlinkIfLinked() {
        if (!_isLinked) return;
        if (SceneObjectGroup* group = _sceneObjectGroup.get()) {
            group->onSceneObjectAdded.Unsubscribe({this, &LinkedSceneObjectGroupDictionary::OnAdded});
            group->onSceneObjectRemoved.Unsubscribe({this, &LinkedSceneObjectGroupDictionary::OnRemoved});
        }
        _isLinked = false;
    }

private:
    void OnAdded(ISceneObjectBeing* being) {
        engine::SceneObject* object = being->sceneObject();
        T* component = being->template GetComponent<T>();
        _dictionary[object] = component;
        onAdded.Invoke(object, component);
    }
    void OnRemoved(ISceneObjectBeing* being) {
        engine::SceneObject* object = being->sceneObject();
        T* const* stored = _dictionary.Find(object);
        T* component = stored == nullptr ? nullptr : *stored;
        _dictionary.Erase(object);
        onRemoved.Invoke(object, component);
    }

    engine::Ref<SceneObjectGroup> _sceneObjectGroup;
    engine::OrderedMap<engine::SceneObject*, T*> _dictionary;
    bool _isLinked = false;
};

} // namespace kestrun
