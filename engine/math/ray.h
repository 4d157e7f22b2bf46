#pragma once
// A half line from an origin along a unit direction. The direction is
// normalised on every write, so GetPoint measures true distances.

#include "engine/math/vector3.h"

namespace engine {

class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(Vector3::Normalize(direction)) {}

    constexpr Vector3 origin() const { return origin_; }
    constexpr Vector3 direction() const { return direction_; }
    constexpr void SetOrigin(Vector3 origin) { origin_ = origin; }
    // A (nearly) zero direction becomes zero, and the ray a single point.
    void SetDirection(Vector3 direction) { direction_ = Vector3::Normalize(direction); }

    constexpr Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_;
};

} // namespace engine
