#pragma once
// Turns an object toward a world point, along a direction, or along its
// own rigid body's velocity, at once or by a fraction per call.

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace velmor {

class CharacterRotater {
public:
    enum class Type : int { UseRigidbody = 0, LookAtVector = 1, SetDirection = 2 };

    // LookAtVector: vector is a world point; SetDirection: a direction;
    // UseRigidbody: the object's body velocity is the direction. turnSpeed is
    // the interpolation fraction of this call (0 keeps, 1 snaps); freezeY
    // zeroes the x Euler angle of the result, so the object stays upright.
    static void SetRotation(engine::SceneObject& object, Type turnType, engine::Vector3 vector, bool smoothLookAt,
                            float turnSpeed, bool freezeY);
};

} // namespace velmor
