/*
 * Finds the owner pointer on its own object and forwards owner reads and writes to it. Each
 * forwarded call goes through Pointer, which makes its check once and then relies on the stored
 * handles. With no pointer found, reads give null or false and writes are dropped.
 */
#include "framework/detection/ownership/collision_detectable.h"

#include "framework/detection/ownership/character_body_part.h"
#include "framework/detection/ownership/collider_owner_pointer.h"

namespace kestrun {

// Handles that are already filled skip the search: a set colliderOwnerPointer_ with useBodyPart_
// off is used as it is, even if a body part sits on the object.
IColliderOwner* CollisionDetectable::Pointer() const {
    if (!checkOccured_) {
        auto* self = const_cast<CollisionDetectable*>(this);
        if (useBodyPart_ && !characterBodyPart_) self->GetOnObject();
        // Tests useBodyPart_ afresh, since GetOnObject may just have turned it off. If neither
        // component exists, the search then runs a second time with the same empty result.
        if (!useBodyPart_ && !colliderOwnerPointer_) self->GetOnObject();
        // Set even when nothing was found; a pointer added afterwards is picked up by calling
        // GetOnObject directly.
        checkOccured_ = true;
    }
    if (useBodyPart_) return characterBodyPart_.get();
    return colliderOwnerPointer_.get();
}

// Overwrites both handles and useBodyPart_, authored values included.
void CollisionDetectable::GetOnObject() {
    colliderOwnerPointer_ = Component::sceneObject()->GetComponent<ColliderOwnerPointer>();
    characterBodyPart_ = Component::sceneObject()->GetComponent<CharacterBodyPart>();
    useBodyPart_ = characterBodyPart_.get() != nullptr;
}

IMainBehaviour* CollisionDetectable::Owner() const {
    IColliderOwner* pointer = Pointer();
    return pointer != nullptr ? pointer->Owner() : nullptr;
}

engine::SceneObject* CollisionDetectable::OwnerSceneObject() const {
    IColliderOwner* pointer = Pointer();
    return pointer != nullptr ? pointer->OwnerSceneObject() : nullptr;
}

bool CollisionDetectable::OwnerIsMainBehaviour() const {
    IColliderOwner* pointer = Pointer();
    return pointer != nullptr && pointer->OwnerIsMainBehaviour();
}

IMainBehaviour* CollisionDetectable::GetFinalOwner() const {
    IColliderOwner* pointer = Pointer();
    return pointer != nullptr ? pointer->GetFinalOwner() : nullptr;
}

engine::SceneObject* CollisionDetectable::GetFinalSceneObjectOwner() const {
    IColliderOwner* pointer = Pointer();
    return pointer != nullptr ? pointer->GetFinalSceneObjectOwner() : nullptr;
}

void CollisionDetectable::SetInitialOwner(MainBehaviour* owner) {
    if (IColliderOwner* pointer = Pointer()) pointer->SetInitialOwner(owner);
}

void CollisionDetectable::SetOwner(IMainBehaviour* main) {
    if (IColliderOwner* pointer = Pointer()) pointer->SetOwner(main);
}

void CollisionDetectable::SetOwner(engine::SceneObject* ownerSceneObject) {
    if (IColliderOwner* pointer = Pointer()) pointer->SetOwner(ownerSceneObject);
}

void CollisionDetectable::Describe(engine::TypeBuilder<CollisionDetectable>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&CollisionDetectable::colliderOwnerPointer_>("_colliderOwnerPointer", FieldAccess::Private)
        .Field<&CollisionDetectable::characterBodyPart_>("_characterBodyPart", FieldAccess::Private)
        .Field<&CollisionDetectable::useBodyPart_>("_useBodyPart", FieldAccess::Private);
}

} // namespace kestrun
