/*
 * Keeps the members of a group in a list, for joining order, and in a map from object to being,
 * for lookup; the two change together. Each member's onAnyDispose is subscribed on joining, so a
 * destroyed or returned object passes through OnMemberDisposed into RemoveActor. Authored members
 * are taken in once, by whichever call needs them first.
 */
#include "framework/foundation/pools/scene_object_group.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/tagged_children.h"

namespace kestrun {

const std::vector<engine::SceneObject*>& SceneObjectGroup::SceneObjectList() {
    EnsureInitialized();
    return sceneObjectList_;
}

bool SceneObjectGroup::ContainsSceneObject(engine::SceneObject* sceneObject) {
    EnsureInitialized();
    return sceneObjectDictionary_.Contains(sceneObject);
}

// An authored member without a being, or named twice, is reported and left out.
void SceneObjectGroup::EnsureInitialized() {
    if (isInitialized_) return;
    // Set before the walk, so a nested call returns at once.
    isInitialized_ = true;
    for (const engine::Ref<engine::SceneObject>& ref : initialSceneObjects_) {
        engine::SceneObject* object = ref.get();
        if (object == nullptr) continue;
        auto* being = object->GetComponent<ISceneObjectBeing>();
        if (being == nullptr) {
            engine::Debug::LogError("SceneObjectGroup: " + object->name() + " has no being; it is not a member", this);
            continue;
        }
        // A second mention fails to insert and is skipped before the subscription, so the being
        // holds one handler of this group.
        if (!sceneObjectDictionary_.Insert(object, being)) {
            engine::Debug::LogError("SceneObject already exists!", this);
            continue;
        }
        being->onAnyDispose.Subscribe(DisposalHandler());
        sceneObjectList_.push_back(object);
    }
}

void SceneObjectGroup::AddActor(ISceneObjectBeing* being) {
    if (being == nullptr) return;
    engine::SceneObject* object = being->sceneObject();
    // The authored members must be in before the check, or adding one of them by hand would not be
    // seen as a duplicate.
    EnsureInitialized();
    if (sceneObjectDictionary_.Contains(object)) {
        engine::Debug::LogError("SceneObject already exists!", this);
        return;
    }
    sceneObjectDictionary_.Insert(object, being);
    sceneObjectList_.push_back(object);
    being->onAnyDispose.Subscribe(DisposalHandler());
    // Map, list and subscription are complete by now, so a handler sees the new member in the
    // group.
    onSceneObjectAdded.Invoke(being);
    onSceneObjectCountChanged.Invoke();
}

void SceneObjectGroup::RemoveActor(ISceneObjectBeing* being) {
    if (being == nullptr) return;
    engine::SceneObject* object = being->sceneObject();
    EnsureInitialized();
    if (!sceneObjectDictionary_.Erase(object)) {
        engine::Debug::LogError("SceneObject doesn't exists!", this);
        return;
    }
    auto found = std::find(sceneObjectList_.begin(), sceneObjectList_.end(), object);
    if (found != sceneObjectList_.end()) sceneObjectList_.erase(found);
    // The member has already left map and list. A disposal raised by one of these handlers finds
    // it gone in OnMemberDisposed and does nothing.
    onSceneObjectRemoved.Invoke(being);
    onSceneObjectCountChanged.Invoke();
    being->onAnyDispose.Unsubscribe(DisposalHandler());
}

void SceneObjectGroup::RemoveAll() {
    while (!sceneObjectList_.empty()) {
        size_t before = sceneObjectList_.size();
        ISceneObjectBeing** being = sceneObjectDictionary_.Find(sceneObjectList_.front());
        if (being != nullptr) RemoveActor(*being);
        // Each turn must shorten the list or the loop would not end: when the map has no being for
        // the front object, its list entry is dropped here.
        if (sceneObjectList_.size() >= before) sceneObjectList_.erase(sceneObjectList_.begin());
    }
}

void SceneObjectGroup::FillListByChildren() {
    if (clearFirst_) initialSceneObjects_.clear();
    std::vector<engine::SceneObject*> found;
    TaggedChildren::FillSceneObjectListByTags(parent_ ? parent_->transform() : nullptr, tag_, found);
    // Without clearFirst_ a repeated fill appends the same objects again, which EnsureInitialized
    // then reports as duplicates. Filling after initialisation does not change the members.
    for (engine::SceneObject* object : found) initialSceneObjects_.emplace_back(object);
}

void SceneObjectGroup::SetFill(engine::SceneObject* parent, std::string tag, bool clearFirst) {
    parent_ = parent;
    tag_ = std::move(tag);
    clearFirst_ = clearFirst;
}

void SceneObjectGroup::Describe(engine::TypeBuilder<SceneObjectGroup>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&SceneObjectGroup::initialSceneObjects_>("_initialSceneObjects", FieldAccess::Private)
        .Field<&SceneObjectGroup::parent_>("_parent", FieldAccess::Private)
        .Field<&SceneObjectGroup::tag_>("_tag", FieldAccess::Private)
        .Field<&SceneObjectGroup::clearFirst_>("_clearFirst", FieldAccess::Private);
}

} // namespace kestrun
