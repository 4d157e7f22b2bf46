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

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/spawning/object_push_checks.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

struct ObjectPushInfo {
    bool IsUniqueBlackboardKey = false;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    bool IsListPush = false;
    engine::Ref<CustomVariableKey<>> variableCVK_;
    engine::Ref<engine::Object> ObjectValue;
    std::vector<engine::Ref<engine::Object>> ObjectList;
    bool isPushed_ = false;

    bool IsCVKSet() const { return variableCVK_.get() != nullptr; }
    bool IsPushed() const { return isPushed_; }
    void TryPush();
    void TryRemove();

    // --- authoring: which value field shows, and the editor's checks
    bool ShowsValueField() const { return IsCVKSet() && !IsListPush; }
    bool ShowsListField() const { return IsCVKSet() && IsListPush; }
    ObjectPushCheck CheckAuthoring() { return CheckObjectPush(variableCVK_.get(), IsListPush, ObjectValue, ObjectList); }

    static void Describe(engine::TypeBuilder<ObjectPushInfo>& t);
};

class ObjectPusher : public engine::Component {
public:
    bool SendMultiple() const { return sendMultiple_; }
    bool IsListPush() const { return isListPush_ && !sendMultiple_; }
    bool IsCVKSet() const { return variableCVK_.get() != nullptr && !sendMultiple_; }
    bool IsPushed() const { return isPushed_; }

    void TryPush();
    void TryRemove();

    // --- authoring: which value field shows, and the editor's checks (of
    // the single push, or of each entry with _sendMultiple)
    bool ShowsValueField() const { return IsCVKSet() && !isListPush_; }
    bool ShowsListField() const { return IsCVKSet() && isListPush_; }
    std::vector<ObjectPushCheck> CheckAuthoring();

    // --- set-up in code (tests, tools)
    void SetBlackboardKey(kestrun::BlackboardKey* key) { blackboardKey_ = key; }
    void SetSingle(CustomVariableKey<>* key, engine::Object* value) {
        variableCVK_ = key;
        object_ = value;
        isListPush_ = false;
    }
    void SetList(CustomVariableKey<>* key, std::vector<engine::Ref<engine::Object>> objects) {
        variableCVK_ = key;
        objectList_ = std::move(objects);
        isListPush_ = true;
    }
    void SetMultiple(std::vector<ObjectPushInfo> entries) {
        pushList_ = std::move(entries);
        sendMultiple_ = true;
    }
    const std::vector<ObjectPushInfo>& PushList() const { return pushList_; }

    void Start() override { TryPush(); }
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ObjectPusher>& t);

private:
    // An entry without a key of its own takes the pusher's blackboard.
    void ShareBlackboardKey(ObjectPushInfo& entry) const;

    bool sendMultiple_ = false;
    engine::Ref<kestrun::BlackboardKey> blackboardKey_;
    std::vector<ObjectPushInfo> pushList_;
    bool isListPush_ = false;
    engine::Ref<CustomVariableKey<>> variableCVK_;
    engine::Ref<engine::Object> object_;
    std::vector<engine::Ref<engine::Object>> objectList_;
    bool isPushed_ = false;
};

class SceneObjectPusher : public engine::Component {
public:
    bool IsPushed() const { return isPushed_; }
    void TryPush();
    void TryRemove();

    // --- set-up in code (tests, tools)
    void Configure(kestrun::BlackboardKey* blackboardKey, engine::SceneObject* sceneObject, IListSceneObjectCVK* key) {
        blackboardKey_ = blackboardKey;
        sceneObject_ = sceneObject;
        sceneObjectListCVK_ = key;
    }

    void Start() override { TryPush(); }
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<SceneObjectPusher>& t);

private:
    engine::Ref<kestrun::BlackboardKey> blackboardKey_;
    engine::Ref<engine::SceneObject> sceneObject_;
    engine::Ref<IListSceneObjectCVK> sceneObjectListCVK_;
    bool isPushed_ = false;
};

void RegisterObjectPusherTypes();

} // namespace kestrun
