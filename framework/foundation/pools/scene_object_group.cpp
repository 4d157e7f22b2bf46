#include "framework/foundation/pools/scene_object_group.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "framework/foundation/services/tagged_children.h"

namespace kestrun {

const std::vector<engine::SceneObject*>& SceneObjectGroup::SceneObjectList() {
    EnsureInitialized();
    return _sceneObjectList;
}

bool SceneObjectGroup::ContainsSceneObject(engine::SceneObject* sceneObject) {
    EnsureInitialized();
    return _sceneObjectDictionary.Contains(sceneObject);
}

// An authored member without a being, or named twice, is reported and left out.
void SceneObjectGroup::EnsureInitialized() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const engine::Ref<engine::SceneObject>& ref : _initialSceneObjects) {
        engine::SceneObject* object = ref.get();
        if (object == nullptr) continue;
        auto* being = object->GetComponent<ISceneObjectBeing>();
        if (being == nullptr) {
            engine::Debug::LogError("SceneObjectGroup: " + object->name() + " has no being; it is not a member", this);
            continue;
        }
        if (!_sceneObjectDictionary.Insert(object, being)) {
            engine::Debug::LogError("SceneObject already exists!", this);
            continue;
        }
        being->onAnyDispose.Subscribe(DisposalHandler());
        _sceneObjectList.push_back(object);
    }
}

void SceneObjectGroup::AddActor(ISceneObjectBeing* being) {
    if (being == nullptr) return;
    engine::SceneObject* object = being->sceneObject();
    EnsureInitialized();
    if (_sceneObjectDictionary.Contains(object)) {
        engine::Debug::LogError("SceneObject already exists!", this);
        return;
    }
    _sceneObjectDictionary.Insert(object, being);
    _sceneObjectList.push_back(object);
    being->onAnyDispose.Subscribe(DisposalHandler());
    onSceneObjectAdded.Invoke(being);
    onSceneObjectCountChanged.Invoke();
}

void SceneObjectGroup::RemoveActor(ISceneObjectBeing* being) {
    if (being == nullptr) return;
    engine::SceneObject* object = being->sceneObject();
    EnsureInitialized();
    if (!_sceneObjectDictionary.Erase(object)) {
        engine::Debug::LogError("SceneObject doesn't exists!", this);
        return;
    }
    auto found = std::find(_sceneObjectList.begin(), _sceneObjectList.end(), object);
    if (found != _sceneObjectList.end()) _sceneObjectList.erase(found);
    onSceneObjectRemoved.Invoke(being);
    onSceneObjectCountChanged.Invoke();
    being->onAnyDispose.Unsubscribe(DisposalHandler());
}

void SceneObjectGroup::RemoveAll() {
    while (!_sceneObjectList.empty()) {
        size_t before = _sceneObjectList.size();
        ISceneObjectBeing** being = _sceneObjectDictionary.Find(_sceneObjectList.front());
        if (being != nullptr) RemoveActor(*being);
        if (_sceneObjectList.size() >= before) _sceneObjectList.erase(_sceneObjectList.begin());
    }
}

void SceneObjectGroup::FillListByChildren() {
    if (_clearFirst) _initialSceneObjects.clear();
    std::vector<engine::SceneObject*> found;
    TaggedChildren::FillSceneObjectListByTags(_parent ? _parent->transform() : nullptr, _tag, found);
    for (engine::SceneObject* object : found) _initialSceneObjects.emplace_back(object);
}

void SceneObjectGroup::SetFill(engine::SceneObject* parent, std::string tag, bool clearFirst) {
    _parent = parent;
    _tag = std::move(tag);
    _clearFirst = clearFirst;
}

void SceneObjectGroup::Describe(engine::TypeBuilder<SceneObjectGroup>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&SceneObjectGroup::_initialSceneObjects>("_initialSceneObjects", FieldAccess::Private)
        .Field<&SceneObjectGroup::_parent>("_parent", FieldAccess::Private)
        .Field<&SceneObjectGroup::_tag>("_tag", FieldAccess::Private)
        .Field<&SceneObjectGroup::_clearFirst>("_clearFirst", FieldAccess::Private);
}

} // namespace kestrun
