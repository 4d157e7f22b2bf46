/*
 * Sends every contact through Report, which raises the unfiltered event first and then, if the
 * other object has a CollisionDetectable whose owner is not our own, the resolved one.
 */
#include "framework/detection/triggers/collision_detector.h"

#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/detection/ownership/collision_detectable.h"

namespace kestrun {

MainBehaviour* CollisionDetector::OwnerBehaviour() const { return ownerBehaviour_.get(); }

void CollisionDetector::SetOwnerBehaviour(MainBehaviour* owner) { ownerBehaviour_ = owner; }

engine::Collider* CollisionDetector::Collider() const {
    if (!foundCollider_) {
        collider_ = sceneObject()->GetComponent<engine::Collider>();
        foundCollider_ = true;
    }
    return collider_.get();
}

void CollisionDetector::Report(const engine::Collision& collision, bool enter) {
    (enter ? onAnyCollisionEnter_ : onAnyCollisionExit_).Invoke(collision);
    engine::SceneObject* other = collision.gameObject();
    if (other == nullptr) return;
    auto* detectable = other->GetComponent<CollisionDetectable>();
    if (detectable == nullptr) return;
    IMainBehaviour* owner = detectable->Owner();
    // With no owner set, nothing is filtered here. A detectable whose owner is null is still
    // reported, with a null owner in the args.
    if (ownerBehaviour_ && owner == static_cast<IMainBehaviour*>(ownerBehaviour_.get())) return;
    // The args hold the address of the caller's collision, so a handler must not keep that pointer
    // after the call.
    const CollisionEventArgs args{this, detectable, &collision, owner};
    (enter ? onCollisionEnter_ : onCollisionExit_).Invoke(args);
}

void CollisionDetector::Describe(engine::TypeBuilder<CollisionDetector>& t) {
    t.Base<BaseCollisionDetector>().Field<&CollisionDetector::ownerBehaviour_>("_ownerBehaviour",
                                                                               engine::FieldAccess::Private);
}

} // namespace kestrun
