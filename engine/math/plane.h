#pragma once
// A plane as a unit normal and a signed distance: the points p with
// Dot(normal, p) + distance == 0. The normal's side is the positive one.

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(Vector3::Normalize(normal)), distance(distance) {}
    Plane(Vector3 normal, Vector3 point)
        : normal(Vector3::Normalize(normal)), distance(-Vector3::Dot(this->normal, point)) {}

    // Signed: positive on the normal's side.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const {
        return point - normal * GetDistanceToPoint(point);
    }

    // True when the ray meets the plane ahead of its origin; enter is then
    // the distance along the ray. A ray parallel to the plane gives false and
    // 0; a plane behind the ray gives false and the negative distance.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction(), normal);
        float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

} // namespace engine
