#pragma once
// The plane an agent moves in: world vectors to plane coordinates (with the
// elevation above the plane) and back. The identity is the horizontal XZ
// plane: (x, y, z) <-> plane (x, z) at elevation y.

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class MovementPlane {
public:
    MovementPlane() = default;
    // The graph's rotation: its local XZ plane is the movement plane.
    explicit MovementPlane(Quaternion rotation);
    static MovementPlane Identity() { return {}; }

    Vector2 ToPlane(Vector3 world) const;
    Vector2 ToPlane(Vector3 world, float& elevation) const;
    Vector3 ToWorld(Vector2 plane, float elevation = 0.0f) const;
    Quaternion rotation() const { return rotation_; }
    bool IsIdentity() const { return identity_; }

private:
    Quaternion rotation_ = Quaternion::Identity();
    bool identity_ = true;
};

} // namespace engine
