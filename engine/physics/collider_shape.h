#pragma once
// A collider's geometry in its object's local space (before the object's
// scale): what the world builds its shape from, and what code that works
// on shapes directly (ropes) reads.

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

} // namespace engine
