#pragma once
// A navigation mesh: walkable polygons baked from triangle geometry for one
// agent size, and the shortest corner path between two points on it. The
// library behind it stays in nav_mesh.cpp.
//
//   NavMeshGeometry geometry;           // solids and surfaces, world space
//   NavMesh mesh;
//   if (mesh.Bake(geometry, settings, error)) mesh.FindPath(from, to, points);

#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f; // degrees
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    // Only this box is baked when set; otherwise the geometry's own box.
    bool limitToBounds = false;
    Bounds bounds;
    // Ends of a path are snapped to the mesh within this many metres across
    // (and the agent height up and down).
    float snapDistance = 2.0f;
    // Largest grid baked in one piece (cells across times cells deep); a
    // larger area is baked with coarser cells, which is logged.
    long maxCells = 1'000'000;
};

// Triangles in world space. A solid (a box, ball or capsule) fills every
// column it covers from its lowest to its highest point, so nothing stands
// inside it; a surface (a mesh collider) is only its triangles. A triangle
// is walkable when its normal, cross(b - a, c - a), rises within maxSlope.
struct NavMeshGeometry {
    struct Piece {
        int firstTriangle = 0;
        int triangleCount = 0;
        bool solid = false;
    };
    std::vector<Vector3> vertices;
    std::vector<int> triangles; // three vertex indices each
    std::vector<Piece> pieces;

    // Appends one piece; indices are local to the vertices given.
    void Add(const std::vector<Vector3>& pieceVertices, const std::vector<int>& pieceTriangles, bool solid);
    // Appends a solid box turned by rotation about its centre.
    void AddBox(Vector3 centre, Quaternion rotation, Vector3 halfExtents);
    bool empty() const { return triangles.empty(); }
    // Turns every triangle of a convex solid to face away from its centre,
    // so that cross(b - a, c - a) points out whatever order it was built in.
    static void FaceOutward(const std::vector<Vector3>& vertices, std::vector<int>& triangles);
    Bounds bounds() const;
};

enum class NavPathStatus { Found, NoStart, NoEnd, Unreachable };

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // False with the reason when nothing walkable came out of the geometry
    // or the library refused it; the mesh is then empty.
    bool Bake(const NavMeshGeometry& geometry, const NavMeshSettings& settings, std::string& error);
    bool empty() const;
    int polygonCount() const;
    const NavMeshSettings& settings() const { return settings_; }

    // The corners from the start to the end (both snapped onto the mesh),
    // or why there is none: an end off the mesh, or an end the start cannot
    // reach (another island of the mesh).
    NavPathStatus FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& points) const;
    // Whether a point lies on the mesh (within the snap distance).
    bool IsOnMesh(Vector3 point) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    NavMeshSettings settings_;
};

} // namespace engine
