#pragma once
// One particle touching one rope collider during a fixed step.

#include "engine/math/vector3.h"

namespace engine {

struct RopeContact {
    Vector3 point{};   // the first contact point of the step, on the collider's surface
    Vector3 normal{};  // from the collider toward the particle
    float distance = 0.0f; // signed gap between the particle's surface and the collider, at first contact
    float normalImpulse = 0.0f; // N s over the step
    int bodyA = -1; // the particle's solver index
    int bodyB = -1; // the collider's index, see RopeSolver::colliderAt
};

} // namespace engine
