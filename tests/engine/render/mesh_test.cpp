// Mesh data as deformers and colliders use it: vertex writes, the refusals
// that keep a mesh consistent, recalculated normals, bounds and tangents,
// and a filter's own copy of a shared mesh.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_types.h"

namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// A unit quad in the xy plane, clockwise seen from -z: it faces -z.
Mesh* Quad() {
    // Vertices go in before triangles, because SetTriangles refuses indices outside the current
    // vertices. It also sets the bounds, which the first test relies on.
    Mesh* mesh = engine::Object::New<Mesh>();
    mesh->SetName("Quad");
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<int> t{0, 1, 2, 0, 2, 3};
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    return mesh;
}

// Engine state is reset on both sides of each test, so no mesh or object carries over. The log is
// a member and thus new for each test, which makes exact error counts possible.
class MeshData : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineState();
        engine::RegisterRenderTypes();
    }
    void TearDown() override { engine::ResetEngineState(); }
    engine::LogCapture log;
};

TEST_F(MeshData, VerticesReadBackAndTrianglesSetTheBounds) {
    Mesh* mesh = Quad();
    std::vector<Vector3> read;
    mesh->GetVertices(read);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[2], (Vector3{1, 1, 0}));
    EXPECT_EQ(mesh->bounds().center, (Vector3{0.5f, 0.5f, 0}));
    EXPECT_EQ(mesh->bounds().size(), (Vector3{1, 1, 0}));

    read[2] = {3, 2, -1};
    mesh->SetVertices(read);
    EXPECT_EQ(mesh->bounds().size(), (Vector3{1, 1, 0})) << "vertex writes leave the bounds until recalculated";
    mesh->RecalculateBounds();
    // The moved corner (3, 2, -1) stretches the box to x 3, y 2 and z -1, while the other corners
    // still hold its remaining sides at 0.
    EXPECT_EQ(mesh->bounds().min(), (Vector3{0, 0, -1}));
    EXPECT_EQ(mesh->bounds().max(), (Vector3{3, 2, 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// A refused write leaves the old data in place and logs one error. The four here are too few
// vertices for the triangles, a triangle with two indices, an index past the end, and normals that
// do not match the vertex count.
TEST_F(MeshData, InconsistentWritesAreRefusedAndLogged) {
    Mesh* mesh = Quad();
    const std::vector<Vector3> two{{0, 0, 0}, {1, 0, 0}};
    mesh->SetVertices(two);
    EXPECT_EQ(mesh->vertexCount(), 4) << "the triangles use four vertices";
    const std::vector<int> partial{0, 1};
    mesh->SetTriangles(partial);
    const std::vector<int> outside{0, 1, 4};
    mesh->SetTriangles(outside);
    EXPECT_EQ(mesh->triangles().size(), 6u);
    mesh->SetNormals(two);
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(log.ContainsSubstring("triangle index 4 is outside the 4 vertices"));
}

TEST_F(MeshData, NormalsFollowTheClockwiseFacesAndAVertexCountChangeDropsThem) {
    Mesh* mesh = Quad();
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, (Vector3{0, 0, -1}));

    // A fold: the shared edge's vertices take the area-weighted mean.
    std::vector<Vector3> v = mesh->vertices();
    // Lifts a corner that only the second triangle uses. The cross products of the faces are (0,
    // 0, -1) and (1, -1, -1); their sum (1, -1, -2) has length 2.45, so the normal at vertex 0 has
    // an x of about 0.41.
    v[3] = {1, 0, 1};
    mesh->SetVertices(v);
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals()[1], (Vector3{0, 0, -1})) << "only the first face uses vertex 1";
    EXPECT_NEAR(mesh->normals()[0].Magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(mesh->normals()[0].x, 0.0f);

    // Growing the mesh is allowed because the triangles still point at existing vertices.
    v.push_back({5, 5, 5});
    mesh->SetVertices(v);
    EXPECT_TRUE(mesh->normals().empty()) << "normals of the old count are stale";
    mesh->RecalculateNormals();
    // The sum over no faces stays zero and must not be divided by its length.
    EXPECT_EQ(mesh->normals()[4], Vector3::Zero()) << "no face uses the new vertex";
}

TEST_F(MeshData, TangentsFollowTheUvsAndStayPerpendicularWithout) {
    Mesh* mesh = Quad();
    mesh->RecalculateNormals();
    // The uvs equal the x and y of the vertices, so the direction in which u grows is +x.
    const std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->SetUVs(uv);
    mesh->RecalculateTangents();
    ASSERT_EQ(mesh->tangents().size(), 4u);
    for (const engine::Vector4& t : mesh->tangents()) {
        EXPECT_NEAR(t.x, 1.0f, 1e-5f) << "u grows along x";
        EXPECT_NEAR(t.y, 0.0f, 1e-5f);
        // The fourth component is a sign, either 1 or -1, and not part of the direction.
        EXPECT_FLOAT_EQ(std::abs(t.w), 1.0f);
    }
    // Without uvs there is no direction to follow, so any unit vector perpendicular to the normal
    // will do; the checks below ask for no more.
    mesh->SetUVs({});
    mesh->RecalculateTangents();
    for (size_t i = 0; i < 4; ++i) {
        const engine::Vector4& t = mesh->tangents()[i];
        EXPECT_NEAR(Vector3::Dot({t.x, t.y, t.z}, mesh->normals()[i]), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3(t.x, t.y, t.z).Magnitude(), 1.0f, 1e-5f);
    }
}

TEST_F(MeshData, AFilterCopiesItsSharedMeshOnceAndTheOriginalStaysUntouched) {
    Mesh* shared = Quad();
    engine::SceneObject* a = engine::SceneObject::Create("A");
    engine::SceneObject* b = engine::SceneObject::Create("B");
    auto* fa = a->AddComponent<engine::MeshFilter>();
    auto* fb = b->AddComponent<engine::MeshFilter>();
    fa->SetSharedMesh(shared);
    fb->SetSharedMesh(shared);

    // The first call to mesh() makes the copy and puts it in place of the shared mesh for this
    // filter alone, so even asking for it changes what sharedMesh() returns.
    Mesh* own = fa->mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Quad Instance");
    EXPECT_EQ(fa->mesh(), own) << "asked again, the same copy";
    EXPECT_EQ(fa->sharedMesh(), own);
    EXPECT_EQ(fb->sharedMesh(), shared);

    std::vector<Vector3> v = own->vertices();
    // Written through the copy; the original's first vertex has to stay at the origin.
    v[0] = {-1, -1, -1};
    own->SetVertices(v);
    EXPECT_EQ(shared->vertices()[0], Vector3::Zero());

    // The copy can be destroyed from outside, and the filter must then no longer report it as its
    // own.
    engine::Object::DestroyImmediate(own);
    EXPECT_FALSE(fa->hasOwnMesh());
    // This is a second filter on the same object, one that was never given a mesh.
    Mesh* empty = b->AddComponent<engine::MeshFilter>()->mesh();
    ASSERT_NE(empty, nullptr) << "a filter without a mesh gives an empty one";
    EXPECT_EQ(empty->vertexCount(), 0);
}

} // namespace
