#pragma once
// The engine's primitive meshes as triangle lists, sized as content expects:
// a unit cube and a sphere of diameter 1 about the origin, a capsule and a
// cylinder of height 2 and radius 0.5 along Y, a 10 x 10 plane facing up,
// a unit quad facing -Z (toward a camera that looks along +Z).
//
//   std::vector<float> v = engine::PrimitiveTriangles(engine::PrimitiveMesh::Sphere);
//   // x, y, z, nx, ny, nz per vertex
//
// Generated once per shape; a tube along a polyline is made per frame.

#include <vector>

#include "engine/math/vector3.h"
#include "engine/window/frame.h"

namespace engine {

std::vector<float> PrimitiveTriangles(PrimitiveMesh mesh);

// A closed-sided tube of `radius` along the points (8 sides), appended to
// out in the same vertex layout.
void AppendTube(const std::vector<Vector3>& points, float radius, std::vector<float>& out);

} // namespace engine
