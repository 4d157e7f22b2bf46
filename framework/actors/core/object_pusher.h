#pragma once
// Publishes scene objects into global blackboards, so that code elsewhere
// finds them through a variable instead of a scene search. The components
// push at their first frame and take out again what they pushed when they
// are destroyed.
//
//   ObjectPusher        one object, or a list of objects, into one variable
//                       of one global blackboard; or several ObjectPushInfo
//                       entries, each with its own blackboard and key
//   SceneObjectPusher   appends one scene object to a list of scene objects
//
// A push happens once until a removal clears it. A removal undoes exactly
// what the push added: list elements one by one, a single value set to
// none (even when another pusher wrote in between). A removal whose
// blackboard is no longer registered does nothing, silently; a push into
// an unregistered blackboard logs an error and pushes nothing.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "framework/actors/core/object_push_checks.h"
#include "framework/blackboards/blackboard_key.h"
#include "framework/variables/collection_key_classes.h"
#include "framework/variables/custom_variable_key.h"

namespace kestrun {

struct ObjectPushInfo {
    bool IsUniqueBlackboardKey = false;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    bool IsListPush = false;
    engine::Ref<CustomVariableKey<>> _variableCVK;
    engine::Ref<engine::Object> ObjectValue;
    std::vector<engine::Ref<engine::Object>> ObjectList;
    bool _isPushed = false;

    bool IsCVKSet() const { return _variableCVK.get() != nullptr; }
    bool IsPushed() const { return _isPushed; }
    void TryPush();
    void TryRemove();

    // --- authoring: which value field shows, and the editor's checks
    bool ShowsValueField() const { return IsCVKSet() && !IsListPush; }
    bool ShowsListField() const { return IsCVKSet() && IsListPush; }
    ObjectPushCheck CheckAuthoring() { return CheckObjectPush(_variableCVK.get(), IsListPush, ObjectValue, ObjectList); }

    static void Describe(engine::TypeBuilder<ObjectPushInfo>& t);
};

class ObjectPusher : public engine::Component {
public:
    bool SendMultiple() const { return _sendMultiple; }
    bool IsListPush() const { return _isListPush && !_sendMultiple; }
    bool IsCVKSet() const { return _variableCVK.get() != nullptr && !_sendMultiple; }
    bool IsPushed() const { return _isPushed; }

    void TryPush();
    void TryRemove();

    // --- authoring: which value field shows, and the editor's checks (of
    // the single push, or of each entry with _sendMultiple)
    bool ShowsValueField() const { return IsCVKSet() && !_isListPush; }
    bool ShowsListField() const { return IsCVKSet() && _isListPush; }
    std::vector<ObjectPushCheck> CheckAuthoring();

    // --- set-up in code (tests, tools)
    void SetBlackboardKey(kestrun::BlackboardKey* key) { _blackboardKey = key; }
    void SetSingle(CustomVariableKey<>* key, engine::Object* value) {
        _variableCVK = key;
        _object = value;
        _isListPush = false;
    }
    void SetList(CustomVariableKey<>* key, std::vector<engine::Ref<engine::Object>> objects) {
        _variableCVK = key;
        _objectList = std::move(objects);
        _isListPush = true;
    }
    void SetMultiple(std::vector<ObjectPushInfo> entries) {
        _pushList = std::move(entries);
        _sendMultiple = true;
    }
    const std::vector<ObjectPushInfo>& PushList() const { return _pushList; }

    void Start() override { TryPush(); }
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ObjectPusher>& t);

private:
    // An entry without a key of its own takes the pusher's blackboard.
    void ShareBlackboardKey(ObjectPushInfo& entry) const;

    bool _sendMultiple = false;
    engine::Ref<kestrun::BlackboardKey> _blackboardKey;
    std::vector<ObjectPushInfo> _pushList;
    bool _isListPush = false;
    engine::Ref<CustomVariableKey<>> _variableCVK;
    engine::Ref<engine::Object> _object;
    std::vector<engine::Ref<engine::Object>> _objectList;
    bool _isPushed = false;
};

class SceneObjectPusher : public engine::Component {
public:
    bool IsPushed() const { return _isPushed; }
    void TryPush();
    void TryRemove();

    // --- set-up in code (tests, tools)
    void Configure(kestrun::BlackboardKey* blackboardKey, engine::SceneObject* sceneObject, IListSceneObjectCVK* key) {
        _blackboardKey = blackboardKey;
        _sceneObject = sceneObject;
        _sceneObjectListCVK = key;
    }

    void Start() override { TryPush(); }
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<SceneObjectPusher>& t);

private:
    engine::Ref<kestrun::BlackboardKey> _blackboardKey;
    engine::Ref<engine::SceneObject> _sceneObject;
    engine::Ref<IListSceneObjectCVK> _sceneObjectListCVK;
    bool _isPushed = false;
};

void RegisterObjectPusherTypes();

} // namespace kestrun
