/*
 * Records the object's world pose at the start and restores it each time the reset event calls
 * OnReset, through the rigid body if asked for and present, otherwise through the transform. The
 * listener stays on the event until the component is destroyed.
 */
#include "game/rope/special/reset_transform_on_event.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/rigidbody.h"

namespace game {

// The pose is stored before the listener is added, so a reset cannot apply the default pose.
void ResetTransformOnEvent::Start() {
    _initialPosition = transform()->position();
    _initialRotation = transform()->rotation();
    if (velmor::GameEvent* reset = _resetEvent.get()) reset->AddInstantListener(this, &ResetTransformOnEvent::OnReset);
}

// The event asset outlives the level.
void ResetTransformOnEvent::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (velmor::GameEvent* reset = _resetEvent.get()) reset->RemoveInstantListener(this, &ResetTransformOnEvent::OnReset);
}

void ResetTransformOnEvent::OnReset(engine::Boxed payload) {
    (void)payload;
    // An object without a body ends in the transform branch, so it is still put back.
    auto* body = _resetRigidbody ? sceneObject()->GetComponent<engine::Rigidbody>() : nullptr;
    if (body == nullptr) {
        transform()->SetPosition(_initialPosition);
        transform()->SetRotation(_initialRotation);
        return;
    }
    body->isKinematic = _setKinematic;
    // Clearing both velocities keeps a body that is not kinematic from carrying its old motion on
    // from the restored pose.
    body->SetVelocity(engine::Vector3::Zero());
    body->SetAngularVelocity(engine::Vector3::Zero());
    body->MoveRotation(_initialRotation);
    body->MovePosition(_initialPosition);
}

void ResetTransformOnEvent::Describe(engine::TypeBuilder<ResetTransformOnEvent>& t) {
    t.Base<engine::Component>()
        .Field<&ResetTransformOnEvent::_resetEvent>("_resetEvent")
        .Field<&ResetTransformOnEvent::_resetRigidbody>("_resetRigidbody")
        .Field<&ResetTransformOnEvent::_setKinematic>("_setKinematic");
}

} // namespace game
