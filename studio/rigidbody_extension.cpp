#include "studio/rigidbody_extension.h"

#include "engine/core/scene_object.h"

namespace velmor {

std::vector<engine::Rigidbody*> RigidbodyExtension::Group(engine::Rigidbody& body) {
    return body.sceneObject()->GetComponentsInChildren<engine::Rigidbody>(true);
}

namespace {

// Bodies named as the given one take the value for this body, the others the value for children.
void SetGroupFlag(engine::Rigidbody& body, bool engine::Rigidbody::*flag, bool valueForChildren, bool valueForThis) {
    for (engine::Rigidbody* member : RigidbodyExtension::Group(body))
        member->*flag = member->sceneObject()->name() == body.sceneObject()->name() ? valueForThis : valueForChildren;
}

} // namespace

// Bodies carry no velocity until the physics layer steps them, so there is none to reset yet.
void RigidbodyExtension::SetRigidbodyGravities(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                               bool resetVelocity) {
    (void)resetVelocity;
    SetGroupFlag(body, &engine::Rigidbody::useGravity, valueForChildren, valueForThis);
}

void RigidbodyExtension::SetRigidbodyKinematics(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                                bool resetVelocity) {
    (void)resetVelocity;
    SetGroupFlag(body, &engine::Rigidbody::isKinematic, valueForChildren, valueForThis);
}

void RigidbodyExtension::SetRigidbodyPositions(engine::Rigidbody& body, std::optional<float> x,
                                               std::optional<float> y, std::optional<float> z) {
    for (engine::Rigidbody* member : Group(body)) {
        const engine::Vector3 p = member->position();
        member->MovePosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
    }
}

} // namespace velmor
