#pragma once
// The whole owner interface of a collider's pointer component:
//
//   if (auto* pointer = collider->sceneObject()->GetComponent<IColliderOwner>())
//       IMainBehaviour* main = pointer->GetFinalOwner();
//
// The foundation knows only the owner read (IColliderOwnerPointer); the
// detection layer adds setting the owner and the owner's scene object here,
// so that code below detection never needs the detection layer.

#include "engine/core/scene/scene_object.h"
#include "framework/foundation/base/i_collider_owner_pointer.h"

namespace kestrun {

class MainBehaviour;

class IColliderOwner : public IColliderOwnerPointer {
public:
    virtual void SetInitialOwner(MainBehaviour* owner) = 0;
    virtual void SetOwner(IMainBehaviour* main) = 0;
    virtual void SetOwner(engine::SceneObject* ownerSceneObject) = 0;
    virtual engine::SceneObject* OwnerSceneObject() const = 0;
    // The end of the owner chain; null (logged) when the chain loops.
    virtual IMainBehaviour* GetFinalOwner() const = 0;
    virtual engine::SceneObject* GetFinalSceneObjectOwner() const = 0;
    virtual bool OwnerIsMainBehaviour() const = 0;
};

// The scene object of a main; null for none.
engine::SceneObject* SceneObjectOfMain(const IMainBehaviour* main);
engine::Transform* TransformOfMain(const IMainBehaviour* main);

} // namespace kestrun
