// Collider objects placed on a mesh's vertices, and placed again.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "studio/scene/place_collider_on_vertices.h"

namespace {

using engine::Vector3;

// While playing, destroyed objects go at the frame's end.
void EndFrame() { engine::Application::Step(0.02f); }

// The body stands at x = 5, away from the origin, so a collider placed at the raw vertex in world
// space would get a wrong local position and fail the checks.
struct Placing : testing::Test {
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    velmor::PlaceColliderOnVertices* placer = nullptr;

    void SetUp() override {
        body->transform()->SetPosition({5, 0, 0});
        body->SetLayer(7);
        auto* mesh = engine::Object::New<engine::Mesh>();
        const std::vector<Vector3> vertices{{1, 0, 0}, {0, 2, 0}, {0, 0, -3}};
        mesh->SetVertices(vertices);
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        placer = body->AddComponent<velmor::PlaceColliderOnVertices>();
        placer->Scale = {0.2f, 0.2f, 0.2f};
    }
};

TEST_F(Placing, OneColliderPerVertexFacingTheCentreWithoutItsRenderer) {
    placer->PlaceColliders(false);
    EndFrame();
    ASSERT_EQ(placer->PlacedColliders.size(), 3u);
    const Vector3 expected[] = {{1, 0, 0}, {0, 2, 0}, {0, 0, -3}};
    for (size_t i = 0; i < 3; ++i) {
        // PlacedColliders holds references, so get() gives the raw pointer that the cast and the
        // calls below need.
        engine::Collider* c = placer->PlacedColliders[i].get();
        ASSERT_NE(dynamic_cast<engine::SphereCollider*>(c), nullptr);
        engine::Transform* t = c->transform();
        EXPECT_EQ(t->parent(), body->transform());
        EXPECT_NEAR(Vector3::Distance(t->localPosition(), expected[i]), 0.0f, 1e-5f);
        // The expected forward is the vertex direction turned round: the vertex (0, 2, 0) must
        // give (0, -1, 0). World forward can be compared with a local vertex here because the body
        // is never rotated.
        EXPECT_NEAR(Vector3::Distance(t->forward(), Vector3::Normalize(expected[i]) * -1.0f), 0.0f, 1e-4f)
            << "vertex " << i << " faces the centre";
        EXPECT_EQ(t->localScale(), (Vector3{0.2f, 0.2f, 0.2f}));
        EXPECT_EQ(c->sceneObject()->layer(), 7);
        EXPECT_EQ(c->sceneObject()->GetComponent<engine::Renderer>(), nullptr);
    }
}

TEST_F(Placing, PlacingAgainDestroysTheOldOnlyWhenAsked) {
    placer->PlaceColliders(false);
    placer->PlaceColliders(false);
    // Without the destroy flag a second call adds to the list, so 3 + 3 colliders remain and each
    // has its own child object.
    EXPECT_EQ(placer->PlacedColliders.size(), 6u);
    EXPECT_EQ(body->transform()->childCount(), 6);
    placer->PlaceColliders(true);
    // The six old colliders leave only when the frame ends, so the children are counted after it.
    // Three left means both earlier batches went.
    EndFrame();
    EXPECT_EQ(placer->PlacedColliders.size(), 3u);
    EXPECT_EQ(body->transform()->childCount(), 3);
}

} // namespace
