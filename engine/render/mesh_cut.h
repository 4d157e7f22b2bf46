#pragma once
// A plain plane cut of a closed triangle mesh: every triangle goes to the
// side of the plane it lies on, triangles the plane crosses are split along
// it, and each half is closed with a cap in the plane. The halves keep the
// input's winding, so a cap faces out of its half as the other faces do.
//
//   MeshGeometry box = BoxGeometry({0, 0, 0}, {1, 1, 1});
//   MeshCut cut = CutMesh(box, Plane({0, 0, 1}, Vector3{0, 0, 0.2f}));
//   if (cut.sliced()) { use(cut.negative); use(cut.positive); }   // z < 0.2, z > 0.2
//
// What it does not do: the cap is the convex hull of the cut outline, which
// closes a convex solid exactly but covers the holes and notches of a
// concave one; only positions are cut (no normals, texture coordinates or
// bone weights); a mesh the plane does not cross comes back whole on its
// side, with the other half empty. It works on vertex and triangle lists,
// the form colliders and meshes hold, and allocates per call.

#include <vector>

#include "engine/math/plane.h"
#include "engine/math/vector3.h"

namespace engine {

struct MeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles; // three vertex indices each

    bool empty() const { return triangles.empty(); }
};

struct MeshCut {
    MeshGeometry negative; // the points with a negative distance to the plane
    MeshGeometry positive;

    // Both halves have triangles: the plane went through the mesh.
    bool sliced() const { return !negative.empty() && !positive.empty(); }
};

// Indices out of range are skipped; a count not a multiple of three drops its tail.
MeshCut CutMesh(const MeshGeometry& mesh, const Plane& plane);

// A box of that centre and size, its faces wound as CutMesh's caps are for a
// positive volume.
MeshGeometry BoxGeometry(Vector3 center, Vector3 size);

// The enclosed volume of a closed mesh (its sign says the winding: positive
// when the faces turn counter-clockwise seen from outside in the usual
// right-hand formula); its centre of volume, the vertex mean when the volume is 0.
float SignedVolume(const MeshGeometry& mesh);
Vector3 CentreOfVolume(const MeshGeometry& mesh);

} // namespace engine
