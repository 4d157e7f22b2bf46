#pragma once
// The general owner pointer: names the main (or, in scene-object mode, the
// scene object) that the colliders of its own object stand for.
//
//   auto* pointer = limb->AddComponent<ColliderOwnerPointer>();
//   pointer->SetInitialOwner(enemyMain);
//   pointer->GetFinalOwner();   // enemyMain, or the end of its chain
//
// The current owner is taken from the authored initial owner at the first
// read, not at creation, so content may set the initial owner in any order.
// Owners are weak handles: a destroyed owner reads as none.

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/detection/ownership/collider_owner.h"
#include "framework/foundation/base/i_reference_pointer.h"

namespace kestrun {

class ColliderOwnerPointer : public engine::Component,
                             public IColliderOwner,
                             public IReferencePointer<engine::Transform> {
public:
    const std::string& name() const override { return Component::name(); }
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
    engine::Transform* transform() const override { return Component::transform(); }

    IMainBehaviour* Owner() const override;
    engine::SceneObject* OwnerSceneObject() const override;
    bool OwnerIsMainBehaviour() const override;
    IMainBehaviour* GetFinalOwner() const override;
    engine::SceneObject* GetFinalSceneObjectOwner() const override;

    void SetInitialOwner(MainBehaviour* owner) override;
    // Outside the interface: the object and its main; the mode stays.
    void SetInitialOwner(engine::SceneObject* owner);
    void SetOwner(IMainBehaviour* main) override;
    void SetOwner(engine::SceneObject* ownerSceneObject) override;
    void SetUseSceneObject(bool use) { useSceneObject_ = use; }

    // The transform pointer: what the owner's transform chain starts from.
    engine::Transform* Pointed() const override;
    engine::Transform* GetFinal() const override;

    static void Describe(engine::TypeBuilder<ColliderOwnerPointer>& t);

private:
    void EnsureInitialCurrentOwnerSet() const;

    engine::Ref<MainBehaviour> initialOwner_;
    bool useSceneObject_ = false;
    engine::Ref<engine::SceneObject> initialSceneObjectOwner_;
    // The first-use set-up fills these from reads, which are const.
    mutable engine::Ref<engine::SceneObject> currentSceneObjectOwner_;
    mutable engine::InterfaceRef<IMainBehaviour> currentOwner_;
    mutable bool isCurrentOwnerSet_ = false;
    mutable engine::Ref<engine::Transform> pointedTransform_;
    mutable bool ownerIsMain_ = false;
};

} // namespace kestrun
