#include "studio/rigidbody_extension.h"

#include "engine/core/scene_object.h"

namespace velmor {

std::vector<engine::Rigidbody*> RigidbodyExtension::Group(engine::Rigidbody& body) {
    return body.sceneObject()->GetComponentsInChildren<engine::Rigidbody>(true);
}

void RigidbodyExtension::SetRigidbodyGravities(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                               bool resetVelocity) {
    (void)resetVelocity; // bodies carry no velocity until the physics layer steps them
    for (engine::Rigidbody* member : Group(body))
        member->useGravity = member->sceneObject()->name() == body.sceneObject()->name() ? valueForThis
                                                                                         : valueForChildren;
}

void RigidbodyExtension::SetRigidbodyKinematics(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                                bool resetVelocity) {
    (void)resetVelocity;
    for (engine::Rigidbody* member : Group(body))
        member->isKinematic = member->sceneObject()->name() == body.sceneObject()->name() ? valueForThis
                                                                                          : valueForChildren;
}

void RigidbodyExtension::SetRigidbodyPositions(engine::Rigidbody& body, std::optional<float> x,
                                               std::optional<float> y, std::optional<float> z) {
    for (engine::Rigidbody* member : Group(body)) {
        const engine::Vector3 p = member->position();
        member->MovePosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
    }
}

} // namespace velmor
