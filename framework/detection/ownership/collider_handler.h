#pragma once
// The plain collider-list component, and the list logic it shares with the
// ragdoll body part:
//
//   auto* handler = body->AddComponent<ColliderHandler>();
//   handler->InsertCollidersOnObject();       // this object's colliders only
//   handler->AddIgnoredColliders({rope});     // no contacts with the rope
//   handler->RestoreCurrentIgnores();         // contacts again
//
// The list is built only on request: colliders added to the object later
// are not seen until the next InsertCollidersOnObject.

#include <string>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"
#include "framework/detection/ownership/collider_handler_interface.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

// What both collider handlers do with their list.
struct ColliderSwitchList {
    using List = std::vector<engine::Ref<engine::Collider>>;

    // The colliders of object itself (children excluded), in component order.
    static List CollidersOn(const engine::SceneObject* object);
    static void SetEnabled(const List& colliders, bool enabled);
    // Every listed collider's object takes the named layer; an unknown name is logged.
    static void SetLayer(const List& colliders, const std::string& layerName);
    // Switches contacts between every own collider and each other one off,
    // recording each other collider once.
    static void AddIgnored(const List& own, const List& others, List& ignored);
    static void RestoreIgnored(const List& own, List& ignored);
};

class ColliderHandler : public engine::Component, public IColliderHandler {
public:
    const std::string& name() const override { return Component::name(); }
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
    engine::Transform* transform() const override { return Component::transform(); }

    void EnableColliders() override;
    void DisableColliders() override;
    void InsertCollidersOnObject() override;
    void SubscribeOnEnableColliders(HandlerAction action) override { onEnableColliders_.Subscribe(std::move(action)); }
    void UnsubscribeOnEnableColliders(const HandlerAction& action) override { onEnableColliders_.Unsubscribe(action); }
    void SubscribeOnDisableColliders(HandlerAction action) override { onDisableColliders_.Subscribe(std::move(action)); }
    void UnsubscribeOnDisableColliders(const HandlerAction& action) override {
        onDisableColliders_.Unsubscribe(action);
    }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const override { return colliders_; }
    void SetColliders(std::vector<engine::Ref<engine::Collider>> colliders) { colliders_ = std::move(colliders); }

    void SetLayer(const std::string& layerName);
    void AddIgnoredColliders(const std::vector<engine::Ref<engine::Collider>>& colliders);
    void RestoreCurrentIgnores();
    const std::vector<engine::Ref<engine::Collider>>& IgnoredColliders() const { return ignoredColliderSet_; }

    static void Describe(engine::TypeBuilder<ColliderHandler>& t);

private:
    std::vector<engine::Ref<engine::Collider>> colliders_;
    std::vector<engine::Ref<engine::Collider>> ignoredColliderSet_;
    MulticastAction<IColliderHandler*> onEnableColliders_;
    MulticastAction<IColliderHandler*> onDisableColliders_;
};

} // namespace kestrun
