/*
 * Converts vectors between world space and a rotated plane by turning them into or out of the
 * plane's local frame, where x and z are the plane coordinates.
 */
#include "engine/navigation/movement_plane.h"

namespace engine {

// rotation_ is declared before identity_, so the comparison sees the normalised value.
MovementPlane::MovementPlane(Quaternion rotation)
    : rotation_(Quaternion::Normalize(rotation)), identity_(rotation_ == Quaternion::Identity()) {}

Vector2 MovementPlane::ToPlane(Vector3 world) const {
    float elevation = 0.0f;
    return ToPlane(world, elevation);
}

Vector2 MovementPlane::ToPlane(Vector3 world, float& elevation) const {
    const Vector3 local = identity_ ? world : Quaternion::Inverse(rotation_) * world;
    elevation = local.y;
    return {local.x, local.z};
}

Vector3 MovementPlane::ToWorld(Vector2 plane, float elevation) const {
    const Vector3 local(plane.x, elevation, plane.y);
    return identity_ ? local : rotation_ * local;
}

} // namespace engine
