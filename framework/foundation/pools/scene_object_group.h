#pragma once
// The scene objects that currently belong to a group, in joining order.
// Members are met through their being component and leave by themselves
// when they are destroyed or returned to their pool. The authored members
// join silently on first access; Count does not initialise.
//
//   group->onSceneObjectAdded.Subscribe(...);
//   group->AddActor(being);          // added, then count changed
//   Object::Destroy(member);         // removed, then count changed

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/pools/scene_object_being.h"

namespace kestrun {

class SceneObjectGroup : public engine::Component {
public:
    MulticastAction<ISceneObjectBeing*> onSceneObjectAdded;
    MulticastAction<ISceneObjectBeing*> onSceneObjectRemoved;
    MulticastAction<> onSceneObjectCountChanged;

    int Count() const { return static_cast<int>(sceneObjectDictionary_.size()); }
    const std::vector<engine::SceneObject*>& SceneObjectList();
    bool ContainsSceneObject(engine::SceneObject* sceneObject);

    void AddActor(ISceneObjectBeing* being);
    void RemoveActor(ISceneObjectBeing* being);
    // Members leave front to back, each with its own events. A group never
    // initialised has no members to remove.
    void RemoveAll();
    void EnsureInitialized();
    // Authoring aid: the tagged objects under the parent become the
    // authored members.
    void FillListByChildren();

    std::vector<engine::Ref<engine::SceneObject>>& InitialSceneObjects() { return initialSceneObjects_; }
    void SetFill(engine::SceneObject* parent, std::string tag, bool clearFirst);

    static void Describe(engine::TypeBuilder<SceneObjectGroup>& t);

private:
    void OnMemberDisposed(ISceneObjectBeing* being) {
        if (being != nullptr && sceneObjectDictionary_.Contains(being->sceneObject())) RemoveActor(being);
    }
    Action<ISceneObjectBeing*> DisposalHandler() { return {this, &SceneObjectGroup::OnMemberDisposed}; }

    std::vector<engine::Ref<engine::SceneObject>> initialSceneObjects_;
    std::vector<engine::SceneObject*> sceneObjectList_;
    engine::OrderedMap<engine::SceneObject*, ISceneObjectBeing*> sceneObjectDictionary_;
    bool isInitialized_ = false;
    engine::Ref<engine::SceneObject> parent_;
    std::string tag_;
    bool clearFirst_ = false;
};

} // namespace kestrun
