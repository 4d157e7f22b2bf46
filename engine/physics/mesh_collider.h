#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Triangles in the object's local space (three vertex indices each). On a
// moving body the world uses the convex hull of the vertices; static and
// kinematic ones collide with the triangles themselves.
class MeshCollider final : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Replaces the mesh; the world rebuilds the shape at the next step.
    // Indices out of range or a count not a multiple of three are refused
    // with a logged error, and the old mesh stays.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    ColliderShape shape() const override;

    static void Describe(TypeBuilder<MeshCollider>& t) {
        t.Base<Collider>()
            .Field<&MeshCollider::vertices_>("vertices")
            .Field<&MeshCollider::triangles_>("triangles");
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    uint32_t version_ = 0;
};

} // namespace engine
