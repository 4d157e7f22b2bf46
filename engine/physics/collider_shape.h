#pragma once
// A collider's geometry in its object's local space (before the object's
// scale): what the world builds its shape from, and what code that works
// on shapes directly (ropes) reads.
//
//   ScaledShape s = ScaleShape(collider.shape(), collider.transform()->lossyScale());
//   // s.halfExtents, s.radius, s.halfSegment: the numbers the world collides with
//
// ScaleShape is the one place a scale is applied to a shape, so the world,
// its queries and the rope solver cannot disagree about a shape's size.

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class ColliderShapeType : uint8_t { None, Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ColliderShapeType type = ColliderShapeType::None;
    Vector3 center{};
    Vector3 size{};        // box
    float radius = 0.0f;   // sphere, capsule
    float height = 0.0f;   // capsule, end to end
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr; // mesh
    const std::vector<int>* triangles = nullptr;    // mesh, three indices each
    uint32_t meshVersion = 0;                       // bumped when the mesh is replaced
};

// A shape with its object's scale applied, in the object's rotated frame.
struct ScaledShape {
    ColliderShapeType type = ColliderShapeType::None;
    Vector3 center{};      // the shape's centre, scaled
    Vector3 halfExtents{}; // box
    float radius = 0.0f;   // sphere, capsule (across the largest other axis)
    float halfSegment = 0.0f; // capsule: from its centre to either end's ball centre
    int axis = 1;          // capsule
};

// Sizes by the absolute scale (a mirrored object keeps its size); a sphere
// grows with the largest axis; a capsule is never shorter than its ball.
ScaledShape ScaleShape(const ColliderShape& shape, Vector3 scale);

} // namespace engine
