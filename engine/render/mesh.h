#pragma once
// Triangle mesh data: vertices with their normals, tangents and texture
// coordinates, triangles as triples of vertex indices, and bounds. Nothing is
// drawn headless; deformers and cutters read and write the data, and mesh
// colliders take it as their shape.
//
//   Mesh* mesh = engine::Object::New<engine::Mesh>();
//   mesh->SetVertices(points);
//   mesh->SetTriangles(indices);     // recalculates the bounds, as the engine does
//   mesh->RecalculateNormals();
//
// Writes that would leave the mesh inconsistent (an index past the vertices,
// a normal array of another length) are refused with a logged error and
// change nothing, so a reader never meets a half-valid mesh.

#include <span>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class Mesh final : public Object {
public:
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Copies into a caller's buffer, so a per-frame reader allocates nothing.
    void GetVertices(std::vector<Vector3>& out) const { out.assign(vertices_.begin(), vertices_.end()); }
    // A new vertex count drops normals, tangents and uvs of the old count;
    // a count below what the triangles use is refused.
    void SetVertices(std::span<const Vector3> vertices);

    const std::vector<int>& triangles() const { return triangles_; }
    // Refused unless a multiple of three, every index inside the vertices.
    void SetTriangles(std::span<const int> triangles, bool calculateBounds = true);

    // Empty, or one per vertex.
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::span<const Vector4> tangents);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::span<const Vector2> uv);

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Each vertex's normal: the area-weighted sum of the normals of the
    // triangles that use it (clockwise faces are front faces), normalised;
    // a vertex no triangle uses gets zero.
    void RecalculateNormals();
    // The box around every vertex; zero for an empty mesh.
    void RecalculateBounds();
    // Tangents from the uvs and normals (w = -1 for a mirrored frame);
    // without uvs or normals each tangent is one perpendicular to the normal.
    void RecalculateTangents();

    // A hint that the data changes often (no effect headless, kept for hosts).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    void Clear();
    // A copy of the data (not the dynamic flag), engine-owned.
    static Mesh* Copy(const Mesh& original);

    static void Describe(TypeBuilder<Mesh>& t);

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    Bounds bounds_{};
    bool dynamic_ = false;
};

} // namespace engine
