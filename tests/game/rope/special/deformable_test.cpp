// Mesh deformation: the linear fall-off with a vertex exactly on the radius
// untouched, the limit over repeated crashes, the push shared among
// contacts, capture on demand, the repair ending exactly on the originals,
// the colliders following, and a real crash through the collision kit.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/rope/special/deformable.h"
#include "special_stage.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/interaction_controller.h"

namespace game::test {
namespace {

using engine::Vector3;

// Vertices along x at 0, 0.25, 0.5, 0.75 and 1 (a thin strip of triangles).
engine::Mesh* Strip() {
    auto* mesh = engine::Object::New<engine::Mesh>();
    mesh->SetName("Strip");
    std::vector<Vector3> v;
    for (int i = 0; i < 5; ++i) v.push_back({0.25f * static_cast<float>(i), 0, 0});
    // The upper row: vertex i + 5 lies 0.1 above vertex i, so index 6 is (0.25, 0.1) and index 7
    // is (0.5, 0.1). The tests rely on this numbering.
    for (int i = 0; i < 5; ++i) v.push_back({0.25f * static_cast<float>(i), 0.1f, 0});
    std::vector<int> t;
    // Two triangles for each of the four quads. For i = 0 they are 0, 5, 1 and 1, 5, 6.
    for (int i = 0; i < 4; ++i) t.insert(t.end(), {i, i + 5, i + 1, i + 1, i + 5, i + 6});
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    return mesh;
}

// A body with one filter and one collider, both made from the same strip. Each stage builds its
// own strip, so several stages can live in one test without sharing dents.
struct DentStage : SpecialStage {
    engine::Mesh* shared = Strip();
    engine::MeshFilter* filter = nullptr;
    engine::MeshCollider* collider = nullptr;
    Deformable* deformable = nullptr;

    DentStage() {
        engine::SceneObject* body = engine::SceneObject::Create("Body");
        filter = body->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(shared);
        collider = body->AddComponent<engine::MeshCollider>();
        collider->SetMesh(shared->vertices(), shared->triangles());
        deformable = body->AddComponent<Deformable>();
        deformable->meshFilters = {filter};
        deformable->colliders = {collider};
        // One frame to let the components start. It is too short for the timed capture, which the
        // first test relies on.
        Frames(1);
    }
    // Reads the filter's current mesh and not the shared one. The vertices are in the body's local
    // space, which equals world space while the body stays unmoved and unscaled.
    const std::vector<Vector3>& Vertices() const { return deformable->meshFilters[0]->mesh()->vertices(); }

    // Fills in only the contact points and the relative velocity; everything else in the collision
    // keeps its default.
    static engine::Collision Crash(std::vector<Vector3> points, Vector3 relativeVelocity) {
        engine::Collision collision;
        collision.relativeVelocity = relativeVelocity;
        for (Vector3 p : points) collision.contacts.push_back({.point = p});
        return collision;
    }
};

TEST(Deformable, ThePushFallsOffLinearlyAndAVertexOnTheRadiusStays) {
    DentStage stage;
    EXPECT_FALSE(stage.deformable->initialized()) << "the capture waits a second";
    // With a radius of 0.5, a vertex at distance d moves by (0.5 - d) x 1 along z: 0.5 at the
    // contact, 0.25 at a quarter unit, nothing from 0.5 on.
    stage.deformable->Deform(Vector3{0, 0, 0}, Vector3{0, 0, 1});
    EXPECT_TRUE(stage.deformable->initialized()) << "captured on demand";
    const std::vector<Vector3>& v = stage.Vertices();
    EXPECT_FLOAT_EQ(v[0].z, 0.5f) << "at the contact: (R - 0) x 1";
    EXPECT_FLOAT_EQ(v[1].z, 0.25f);
    EXPECT_EQ(v[2].z, 0.0f) << "exactly on the radius: moved by zero";
    EXPECT_EQ(v[3].z, 0.0f);
    EXPECT_NEAR(v[6].z, 0.5f - std::sqrt(0.0725f), 1e-6f) << "(0.25, 0.1): 0.269 away, inside";
    EXPECT_EQ(v[7].z, 0.0f) << "(0.5, 0.1): just outside";
    EXPECT_EQ(stage.shared->vertices()[0].z, 0.0f) << "the shared mesh is untouched";
    EXPECT_EQ(stage.deformable->originalVertices()[0][0], Vector3::Zero()) << "captured before the dent";
    // The collider holds its own vertices, so it needs the dent written to it separately. Without
    // that, later hits would meet the old shape.
    EXPECT_EQ(stage.collider->vertices()[1].z, 0.25f) << "the collider follows";
    EXPECT_FALSE(stage.filter->mesh()->normals().empty()) << "normals recalculated";
}

TEST(Deformable, RepeatedCrashesNeverPushAVertexPastTheLimit) {
    DentStage stage;
    stage.deformable->maxDeformation = 0.3f;
    // One push already moves the nearest vertex by 0.5 x (0.3, 0, 1), about 0.52 long and past the
    // limit of 0.3. The other nine show that the limit is measured from the original position and
    // not from where the last crash left the vertex.
    for (int i = 0; i < 10; ++i) stage.deformable->Deform(Vector3{0, 0, 0}, Vector3{0.3f, 0, 1});
    const std::vector<Vector3>& v = stage.Vertices();
    const std::vector<Vector3>& original = stage.deformable->originalVertices()[0];
    for (size_t j = 0; j < v.size(); ++j) EXPECT_LE((v[j] - original[j]).Magnitude(), 0.3f + 1e-5f) << j;
    EXPECT_NEAR((v[0] - original[0]).Magnitude(), 0.3f, 1e-5f) << "the nearest vertex sits on the limit";
}

TEST(Deformable, SeveralContactsShareThePushAndAtMostTheLimitAreUsed) {
    DentStage one, two;
    // 50 x 0.02 = 1 along z at a contact.
    one.deformable->Deform(DentStage::Crash({{0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}}, {0, 0, 50}));
    EXPECT_FLOAT_EQ(one.Vertices()[0].z, 0.5f) << "one contact: the first";
    EXPECT_EQ(one.Vertices()[4].z, 0.0f);

    // Two contacts each get half of the push of 1, and 0.5 x 0.5 = 0.25. Vertex 2 is exactly 0.5
    // from both, so only the unused third contact, which lies on it, could move it.
    two.deformable->Deform(DentStage::Crash({{0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}}, {0, 0, 50}), 2);
    EXPECT_FLOAT_EQ(two.Vertices()[0].z, 0.25f) << "half the push at each of the first two";
    EXPECT_FLOAT_EQ(two.Vertices()[4].z, 0.25f);
    EXPECT_EQ(two.Vertices()[2].z, 0.0f) << "the third contact is not used";

    DentStage none;
    // The push is shared among the contacts used, so an empty list is the case where that number
    // is zero. Both forms of the call must leave the vertices at plain zero.
    none.deformable->Deform(DentStage::Crash({}, {0, 0, 50}), 2);
    none.deformable->Deform(DentStage::Crash({}, {0, 0, 50}));
    EXPECT_EQ(none.Vertices()[0].z, 0.0f) << "no contact, no dent";
}

TEST(Deformable, TheRepairEndsExactlyOnTheOriginalsAndGivesTheCollidersTheirMesh) {
    DentStage stage;
    // The push has a part along each axis, so the repair has work to do in x, y and z.
    stage.deformable->Deform(Vector3{0.1f, 0, 0}, Vector3{0.2f, -0.4f, 1});
    // A copy and not a reference, so the comparison at the end does not depend on what the
    // component does with its own list.
    const std::vector<Vector3> original = stage.deformable->originalVertices()[0];
    engine::InputSource::PressKey(engine::KeyCode::R);
    SpecialStage::Frames(1);
    engine::InputSource::ReleaseKey(engine::KeyCode::R);
    EXPECT_TRUE(stage.deformable->isRepairing());
    int frames = 0;
    while (stage.deformable->isRepairing() && frames < 2000) {
        // Asks again in the middle of the repair. The second request must neither stop it nor keep
        // it from ending, and its frame is counted like the others.
        if (frames == 3) {
            engine::InputSource::PressKey(engine::KeyCode::R);
            SpecialStage::Frames(1);
            engine::InputSource::ReleaseKey(engine::KeyCode::R);
            ++frames;
            continue;
        }
        SpecialStage::Frames(1);
        ++frames;
    }
    ASSERT_FALSE(stage.deformable->isRepairing()) << "the repair ends";
    EXPECT_TRUE(stage.deformable->isRepaired());
    EXPECT_GT(frames, 10) << "over frames, not at once";
    for (size_t j = 0; j < original.size(); ++j) {
        // Compared without tolerance: a repair that only came close to the originals would leave a
        // small error behind after each round.
        EXPECT_EQ(stage.Vertices()[j].x, original[j].x) << j;
        EXPECT_EQ(stage.Vertices()[j].y, original[j].y) << j;
        EXPECT_EQ(stage.Vertices()[j].z, original[j].z) << j;
        EXPECT_EQ(stage.collider->vertices()[j].z, original[j].z) << j;
    }
    // Asked again with nothing dented: the request ends, and a later dent stays until asked.
    engine::InputSource::PressKey(engine::KeyCode::R);
    SpecialStage::Frames(1);
    engine::InputSource::ReleaseKey(engine::KeyCode::R);
    EXPECT_FALSE(stage.deformable->isRepairing());
    stage.deformable->Deform(Vector3{0, 0, 0}, Vector3{0, 0, 1});
    EXPECT_FALSE(stage.deformable->isRepaired()) << "a new dent can be repaired again";
    // Time for a request left over from the earlier key presses to show itself by starting to undo
    // the new dent.
    SpecialStage::Frames(30);
    EXPECT_FLOAT_EQ(stage.Vertices()[0].z, 0.5f) << "not undone unasked";
}

TEST(Deformable, TheMeshCopiesItDentedGoWithIt) {
    DentStage stage;
    stage.deformable->Deform(Vector3{0, 0, 0}, Vector3{0, 0, 1});
    ASSERT_TRUE(stage.filter->hasOwnMesh());
    engine::Object::Destroy(stage.deformable);
    // The destruction takes effect with the frame, so the filter is looked at only afterwards.
    // Only the component goes; the body and its filter remain.
    SpecialStage::Frames(1);
    EXPECT_FALSE(stage.filter->hasOwnMesh());
    EXPECT_EQ(stage.shared->vertices()[0].z, 0.0f);
}

TEST(Deformable, AWorldScaleShrinksTheRadiusThePushAndTheLimitWithGlobalScale) {
    DentStage stage;
    stage.filter->transform()->SetLocalScale({2, 2, 2});
    stage.deformable->useGlobalScale = true;
    // Large enough to keep the limit out of this test: even shrunk by k it stays near 2.9, far
    // above the push expected below.
    stage.deformable->maxDeformation = 10.0f;
    // k = 1 / |(2,2,2)|; the contact at the origin, the push along world z.
    stage.deformable->Deform(Vector3{0, 0, 0}, Vector3{0, 0, 4});
    // k = 1 / 3.464 = 0.289, so the push is 4 x 0.289 = 1.155, the radius is 0.144, and the
    // nearest vertex moves by about 0.167.
    const float k = 1.0f / Vector3(2, 2, 2).Magnitude();
    const std::vector<Vector3>& v = stage.Vertices();
    EXPECT_NEAR(v[0].z, (4.0f * k) * (k * 0.5f), 1e-5f) << "the push d k, times (R - 0) with R = k r";
    EXPECT_GT(v[1].z, 0.0f) << "0.25 k from the contact: inside R";
    EXPECT_EQ(v[4].z, 0.0f) << "outside the shrunk radius";
}

// A store look's container, as the store will give it.
class LookContainer : public engine::Component, public IDeformableMeshContainer {
public:
    engine::MeshFilter* filter = nullptr;
    engine::MeshCollider* collider = nullptr;
    // The list is built at each call, so a filter assigned after the component was added is still
    // seen. It has one entry even when the filter is null.
    std::vector<engine::MeshFilter*> DeformableMeshFilters() const override { return {filter}; }
    std::vector<engine::MeshCollider*> DeformableMeshColliders() const override { return {collider}; }
};

TEST(Deformable, AContainerUnderTheSearchParentGivesItsMeshesAtTheCapture) {
    DentStage stage;
    engine::SceneObject* look = engine::SceneObject::Create("Look");
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(look->transform(), false);
    auto* container = model->AddComponent<LookContainer>();
    container->filter = model->AddComponent<engine::MeshFilter>();
    container->filter->SetSharedMesh(Strip());
    container->collider = model->AddComponent<engine::MeshCollider>();
    // Starts with no filters or colliders of its own, so whatever gets dented must have come from
    // the container.
    Deformable* deformable = engine::SceneObject::Create("Looked")->AddComponent<Deformable>();
    deformable->takeFromDeformableContainer = true;
    deformable->searchParent = look->transform();
    engine::LogCapture log;
    // The first dent forces the capture, and the capture is when the container is asked. Its
    // filter and collider must be set before this, and the log must already be listening.
    deformable->Deform(Vector3{0, 0, 0}, Vector3{0, 0, 1});
    EXPECT_TRUE(log.Contains("Has container, mesh filters : 1 colliders + MeshCollider[]"));
    // The flag is cleared once the meshes have been taken, so the container is not asked a second
    // time.
    EXPECT_FALSE(deformable->takeFromDeformableContainer);
    ASSERT_EQ(deformable->meshFilters.size(), 1u);
    EXPECT_FLOAT_EQ(container->filter->mesh()->vertices()[0].z, 0.5f);
    EXPECT_FLOAT_EQ(container->collider->vertices()[0].z, 0.5f);
}

// A ball thrown at a static deformable box: the collision kit reports the
// crash and the box's mesh is dented near where the ball struck.
TEST(Deformable, ARealCrashThroughTheCollisionKitDentsTheMesh) {
    DentStage stage;
    engine::SceneObject* box = stage.filter->sceneObject();
    // Inactive while the collision parts are added and connected, so that they wake with their
    // fields already set.
    box->SetActive(false);
    box->AddComponent<engine::BoxCollider>()->size = {1.0f, 0.2f, 0.2f};
    auto* collector = box->AddComponent<velmor::CollisionEnterCollector>();
    auto* reporter = box->AddComponent<velmor::CollisionController>();
    reporter->selfInteractionControl = true;
    reporter->triggerCollector = collector;
    auto* response = box->AddComponent<C_Deformable>();
    response->deformable = stage.deformable;
    box->SetActive(true);
    stage.deformable->impactDamage = 10.0f;

    engine::SceneObject* ball = engine::SceneObject::Create("Ball");
    // The ball meets the box's face at z = -0.1 when its centre is at -0.2, after 1.8 units or
    // 0.18 s at 10 m/s. The strike is near (0.1, 0.05, -0.1): about 0.15 from vertex 0, and 0.9
    // from vertex 4, which is outside the radius of 0.5.
    ball->transform()->SetPosition({0.1f, 0.05f, -2.0f});
    ball->AddComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({0, 0, 10});
    SpecialStage::Frames(30);
    const std::vector<Vector3>& v = stage.Vertices();
    // Only that the vertex moved is checked, not how far, because the exact contact and speed come
    // from the physics step.
    EXPECT_NE(v[0].z, 0.0f) << "near the strike";
    EXPECT_EQ(v[4].z, 0.0f) << "beyond the radius";
}

} // namespace
} // namespace game::test
