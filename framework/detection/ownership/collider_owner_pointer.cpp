/*
 * Works out whom a collider stands for, both as a main and as a scene object, and caches the two.
 * The first read runs EnsureInitialCurrentOwnerSet, which derives one from the other in the
 * direction useSceneObject_ picks; later reads return the cached values. Final reads follow a
 * chain from there, GetFinalOwner by owner and GetFinalSceneObjectOwner by transform. The free
 * functions that turn a main into its object or transform serve the neighbouring classes too.
 */
#include "framework/detection/ownership/collider_owner_pointer.h"

#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/foundation/extensions/k_pointer_util.h"

namespace kestrun {

engine::SceneObject* SceneObjectOfMain(const IMainBehaviour* main) {
    const engine::Component* component = MainComponent(main);
    return component != nullptr ? component->sceneObject() : nullptr;
}

engine::Transform* TransformOfMain(const IMainBehaviour* main) {
    const engine::Component* component = MainComponent(main);
    return component != nullptr ? component->transform() : nullptr;
}

namespace {

MainBehaviour* MainOn(const engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<MainBehaviour>() : nullptr;
}

} // namespace

void ColliderOwnerPointer::EnsureInitialCurrentOwnerSet() const {
    if (isCurrentOwnerSet_) return;
    // Of the fields written here, initialOwner_ is the one that is not mutable, hence the cast.
    auto* self = const_cast<ColliderOwnerPointer*>(this);
    if (useSceneObject_) {
        currentSceneObjectOwner_ = initialSceneObjectOwner_;
        // Must come before currentOwner_ is taken from initialOwner_ below. An object without a
        // main gives a null owner, yet it still counts as the owner object.
        self->initialOwner_ = MainOn(initialSceneObjectOwner_.get());
    }
    currentOwner_ = static_cast<IMainBehaviour*>(initialOwner_.get());
    // In main mode the object follows from the main, so this has to come after currentOwner_ is
    // set.
    if (!useSceneObject_) currentSceneObjectOwner_ = SceneObjectOfMain(currentOwner_.get());
    ownerIsMain_ = currentOwner_.get() != nullptr;
    pointedTransform_ = currentSceneObjectOwner_ ? currentSceneObjectOwner_->transform() : nullptr;
    isCurrentOwnerSet_ = true;
}

IMainBehaviour* ColliderOwnerPointer::Owner() const {
    EnsureInitialCurrentOwnerSet();
    return currentOwner_.get();
}

engine::SceneObject* ColliderOwnerPointer::OwnerSceneObject() const {
    EnsureInitialCurrentOwnerSet();
    return currentSceneObjectOwner_.get();
}

bool ColliderOwnerPointer::OwnerIsMainBehaviour() const {
    EnsureInitialCurrentOwnerSet();
    return ownerIsMain_;
}

IMainBehaviour* ColliderOwnerPointer::GetFinalOwner() const {
    EnsureInitialCurrentOwnerSet();
    return KPointerUtil::GetFinalColliderOwner(*this);
}

// Goes by the transform chain and not by the main, so an owner object that carries no main can
// still give a result.
engine::SceneObject* ColliderOwnerPointer::GetFinalSceneObjectOwner() const {
    engine::Transform* last = GetFinal();
    return last != nullptr ? last->sceneObject() : nullptr;
}

void ColliderOwnerPointer::SetInitialOwner(MainBehaviour* owner) { initialOwner_ = owner; }

// Fills both sources, so the call suits either mode. For an object without a main, main mode then
// resolves to no owner at all, while scene-object mode keeps the object.
void ColliderOwnerPointer::SetInitialOwner(engine::SceneObject* owner) {
    initialSceneObjectOwner_ = owner;
    initialOwner_ = MainOn(owner);
}

void ColliderOwnerPointer::SetOwner(IMainBehaviour* main) {
    currentOwner_ = main;
    currentSceneObjectOwner_ = SceneObjectOfMain(main);
}

void ColliderOwnerPointer::SetOwner(engine::SceneObject* ownerSceneObject) {
    currentSceneObjectOwner_ = ownerSceneObject;
    MainBehaviour* main = MainOn(ownerSceneObject);
    currentOwner_ = static_cast<IMainBehaviour*>(main);
    ownerIsMain_ = main != nullptr;
}

engine::Transform* ColliderOwnerPointer::Pointed() const {
    EnsureInitialCurrentOwnerSet();
    return pointedTransform_.get();
}

engine::Transform* ColliderOwnerPointer::GetFinal() const {
    EnsureInitialCurrentOwnerSet();
    return KPointerUtil::GetFinalPointed<engine::Transform>(*this);
}

void ColliderOwnerPointer::Describe(engine::TypeBuilder<ColliderOwnerPointer>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ColliderOwnerPointer::initialOwner_>("_initialOwner", FieldAccess::Private)
        .Field<&ColliderOwnerPointer::useSceneObject_>("_useSceneObject", FieldAccess::Private)
        .Field<&ColliderOwnerPointer::initialSceneObjectOwner_>("_initialSceneObjectOwner", FieldAccess::Private);
}

} // namespace kestrun
