#pragma once
// The owner pointer of one ragdoll body part, which is also its collider
// handler, its tag container and its dispose-event source:
//
//   part->SetInitialOwner(characterMain);
//   part->InsertCollidersOnObject();
//   part->SubscribeOnReturnPool({this, &Hits::Forget}); // hooks the pool member once
//
// One component per body part keeps a ragdoll's set-up to one component per
// bone. A body part always answers that its owner is a main: its owner falls
// back to the authored initial owner whenever no other is set.
// C++ cannot give one class three Pointed() reads of different types, so the
// transform pointer is the interface and the main and scene-object pointers
// are the named reads PointedMain / PointedSceneObject.

#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/detection/ownership/collider_handler.h"
#include "framework/detection/ownership/collider_owner.h"
#include "framework/foundation/base/i_reference_pointer.h"
#include "framework/foundation/pools/scene_object_being.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

class GOPoolMember;

class CharacterBodyPart : public engine::Component,
                          public IReferencePointer<engine::Transform>,
                          public ITagContainer,
                          public IColliderHandler,
                          public ISceneObjectBeing,
                          public IColliderOwner {
public:
    const std::string& name() const override { return Component::name(); }
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
    engine::Transform* transform() const override { return Component::transform(); }

    // Owner.
    IMainBehaviour* Owner() const override;
    engine::SceneObject* OwnerSceneObject() const override { return SceneObjectOfMain(Owner()); }
    bool OwnerIsMainBehaviour() const override { return true; }
    IMainBehaviour* GetFinalOwner() const override;
    engine::SceneObject* GetFinalSceneObjectOwner() const override { return SceneObjectOfMain(GetFinalOwner()); }
    void SetInitialOwner(MainBehaviour* owner) override;
    void SetOwner(IMainBehaviour* main) override;
    void SetOwner(engine::SceneObject* ownerSceneObject) override;
    IMainBehaviour* PointedMain() const { return Owner(); }
    engine::SceneObject* PointedSceneObject() const { return OwnerSceneObject(); }
    engine::SceneObject* FinalSceneObject() const;

    // The transform pointer; it does not involve the owner.
    engine::Transform* Pointed() const override { return pointedTransform_.get(); }
    engine::Transform* GetFinal() const override;
    void SetPointed(engine::Transform* pointed) { pointedTransform_ = pointed; }

    // Tags: the authored list, copied once at the first read.
    const engine::OrderedSet<std::string>& Tags() override;
    std::vector<std::string>& tagList() { return tagList_; }
    void SetAlsoUseTagDefiners(bool use) { alsoUseTagDefiners_ = use; }

    // Colliders, as ColliderHandler.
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
    void SetLayer(const std::string& layerName) { ColliderSwitchList::SetLayer(colliders_, layerName); }

    // Dispose events. Handlers for the return to the pool go through these
    // two: the first one hooks the pool member, and the hook stays.
    void SubscribeOnReturnPool(Action<ISceneObjectBeing*> action);
    void UnsubscribeOnReturnPool(const Action<ISceneObjectBeing*>& action);
    GOPoolMember* PoolMember() const;
    void SetPoolMember(GOPoolMember* member);

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<CharacterBodyPart>& t);

private:
    void EnsureOwner() const;
    void OnPoolMemberReturned();

    engine::Ref<MainBehaviour> initialOwner_;
    engine::Ref<GOPoolMember> poolMember_;
    engine::Ref<engine::Transform> pointedTransform_;
    bool alsoUseTagDefiners_ = false;
    engine::OrderedSet<std::string> tagSet_;
    std::vector<std::string> tagList_;
    bool createdSet_ = false;
    bool retrievedTagDefiners_ = false;
    std::vector<engine::Ref<engine::Collider>> colliders_;
    MulticastAction<IColliderHandler*> onEnableColliders_;
    MulticastAction<IColliderHandler*> onDisableColliders_;
    bool isRegisteredToPoolMember_ = false;
    mutable engine::InterfaceRef<IMainBehaviour> currentOwner_;
    mutable bool currentOwnerHasSet_ = false;
};

} // namespace kestrun
