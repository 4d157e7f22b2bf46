#pragma once
// What contact detectors look for on the other collider's object: a facade
// over the object's owner pointer (a ColliderOwnerPointer or a body part).
//
//   if (auto* detectable = other->sceneObject()->GetComponent<CollisionDetectable>())
//       IMainBehaviour* main = detectable->Owner();
//
// The pointer is looked up once, at the first read; a body part wins over a
// general pointer on the same object. Without either, every read is none.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/detection/ownership/collider_owner.h"

namespace kestrun {

class ColliderOwnerPointer;
class CharacterBodyPart;

class CollisionDetectable : public engine::Component, public IColliderOwner {
public:
    const std::string& name() const override { return Component::name(); }
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
    engine::Transform* transform() const override { return Component::transform(); }

    IColliderOwner* Pointer() const;
    void GetOnObject();

    IMainBehaviour* Owner() const override;
    engine::SceneObject* OwnerSceneObject() const override;
    bool OwnerIsMainBehaviour() const override;
    IMainBehaviour* GetFinalOwner() const override;
    engine::SceneObject* GetFinalSceneObjectOwner() const override;
    void SetInitialOwner(MainBehaviour* owner) override;
    void SetOwner(IMainBehaviour* main) override;
    void SetOwner(engine::SceneObject* ownerSceneObject) override;

    static void Describe(engine::TypeBuilder<CollisionDetectable>& t);

private:
    engine::Ref<ColliderOwnerPointer> colliderOwnerPointer_;
    engine::Ref<CharacterBodyPart> characterBodyPart_;
    bool useBodyPart_ = false;
    mutable bool checkOccured_ = false;
};

} // namespace kestrun
