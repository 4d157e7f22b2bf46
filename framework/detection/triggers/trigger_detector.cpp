/*
 * Turns a collider report into up to two events, a plain one with the collider and a record one
 * with its resolved owner. Both collider detectors go through Report, which drops ignored
 * colliders, raises the plain event, then calls the virtual BuildArgs for the record. The inverse
 * detector overrides only that last step. OwnerTagSource gives listeners the owner's tags from
 * whichever source the record found.
 */
#include "framework/detection/triggers/trigger_detector.h"

#include "framework/detection/ownership/collider_owner.h"

namespace kestrun {

const engine::OrderedSet<std::string>& OwnerTagSource::Tags() const {
    // Static, so the reference returned for an empty source stays valid after the call.
    static const engine::OrderedSet<std::string> none;
    if (main != nullptr) return main->Tags();
    if (container != nullptr) return container->Tags();
    return none;
}

void BaseTriggerDetector::Describe(engine::TypeBuilder<BaseTriggerDetector>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&BaseTriggerDetector::showWireGizmos_>("_showWireGizmos", FieldAccess::Private)
        .Field<&BaseTriggerDetector::showClickableGizmos_>("_showClickableGizmos", FieldAccess::Private);
}

void EventTriggerDetector::Start() {
    // A collider that is already set is kept, so a repeated Start changes nothing.
    if (!collider_) collider_ = sceneObject()->GetComponent<engine::Collider>();
}

void EventTriggerDetector::Report(engine::Collider& other, bool enter) {
    if (ignoredColliders_.Contains(&other)) return;
    // The two switches are independent: with both on, plain listeners hear of the collider before
    // record listeners.
    if (useDefault_) (enter ? onTriggerEnter_ : onTriggerExit_).Invoke(&other);
    if (!useArgEvent_) return;
    const TriggerEventArgs args = BuildArgs(other);
    (enter ? onArgTriggerEnter_ : onArgTriggerExit_).Invoke(args);
}

TriggerEventArgs EventTriggerDetector::BuildArgs(engine::Collider& other) {
    TriggerEventArgs args;
    args.Detector = this;
    args.OtherCollider = &other;
    IColliderOwner* pointer = other.sceneObject()->GetComponent<IColliderOwner>();
    args.ColliderOwnerPointer = pointer;
    // Without an owner pointer on the collider's own object, the record carries just the detector,
    // the collider and the default values.
    if (pointer == nullptr) return args;
    args.CollidedMain = pointer->GetFinalOwner();
    args.CollidedSceneObject = pointer->GetFinalSceneObjectOwner();
    args.HasCollidedMain = args.CollidedMain != nullptr;
    // The main wins as tag source; the object's tag container is looked up only when there is no
    // main.
    if (args.CollidedMain != nullptr)
        args.OwnerTagContainer.main = args.CollidedMain;
    else if (args.CollidedSceneObject != nullptr)
        args.OwnerTagContainer.container = args.CollidedSceneObject->GetComponent<ITagContainer>();
    return args;
}

void EventTriggerDetector::Describe(engine::TypeBuilder<EventTriggerDetector>& t) {
    using engine::FieldAccess;
    t.Base<BaseTriggerDetector>()
        .Field<&EventTriggerDetector::useArgEvent_>("_useArgEvent", FieldAccess::Private)
        .Field<&EventTriggerDetector::useDefault_>("_useDefault", FieldAccess::Private)
        .Field<&EventTriggerDetector::collider_>("_collider", FieldAccess::Private);
}

// Here other is the zone's collider, handed in by NotifyEnter or NotifyExit, which drop null.
TriggerEventArgs TriggerDetectorInverse::BuildArgs(engine::Collider& other) {
    TriggerEventArgs args;
    args.Detector = this;
    args.OtherCollider = &other;
    IColliderOwner* pointer = other.sceneObject()->GetComponent<IColliderOwner>();
    args.ColliderOwnerPointer = pointer;
    if (pointer == nullptr) return args;
    args.CollidedMain = pointer->GetFinalOwner();
    args.HasCollidedMain = true;
    return args;
}

void ParticleTriggerDetector::Describe(engine::TypeBuilder<ParticleTriggerDetector>& t) {
    t.Base<BaseTriggerDetector>().Field<&ParticleTriggerDetector::particleSystem_>("_particleSystem",
                                                                                    engine::FieldAccess::Private);
}

} // namespace kestrun
