// The navigation mesh baked from static colliders and the paths on it:
// around walls of each kind, straight where the way is open, failed into a
// closed box, straight lines (logged once) where there is no mesh.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/loop/application.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/scene_geometry.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "nav_scene.h"

namespace engine::test {
namespace {

// Bakes navigation meshes from small static scenes and checks the paths found on them. Most tests
// place colliders first and then ask NavigationWorld for its mesh, directly or through a seeker,
// while the last two fill a NavMeshGeometry themselves and bake without the world. A seeker's
// request stays pending until the world completes its paths or a frame is stepped, so a test has
// to do one of these before it reads a result. This helper uses EXPECT rather than ASSERT because
// it returns a value; with no mesh it records a failure and hands back an empty list.
std::vector<Vector3> PathBetween(Vector3 from, Vector3 to, NavPathStatus expected = NavPathStatus::Found) {
    const NavMesh* mesh = NavigationWorld::mesh();
    EXPECT_NE(mesh, nullptr);
    std::vector<Vector3> points;
    if (mesh != nullptr) EXPECT_EQ(mesh->FindPath(from, to, points), expected);
    return points;
}

// A flat square at y = 0 made of two triangles that share the diagonal from corner 0 to corner 2.
// Both index triples wind the same way, so both faces point to the same side; reversing one would
// turn half of the floor over. A size of 20 gives corners at -10 and 10, the extent of MakeFloor's
// default.
void MakeMeshFloor(float size) {
    SceneObject* o = SceneObject::Create("MeshFloor");
    const float h = size * 0.5f;
    o->AddComponent<MeshCollider>()->SetMesh({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, {0, 2, 1, 0, 3, 2});
}

enum class Floor { Box, Mesh };
enum class Wall { Box, Capsule };
// One combination of floor and wall. The name becomes the suffix of the generated test's name, so
// it must be unique in the list and hold only letters and digits.
struct WallCase {
    const char* name;
    Floor floor;
    Wall wall;
};

// Adds nothing to the fixture but the parameter; the test body runs once for each WallCase in the
// instantiation below.
class AroundAWall : public testing::TestWithParam<WallCase> {};

TEST_P(AroundAWall, ThePathGoesAroundItWithoutEnteringIt) {
    if (GetParam().floor == Floor::Box) MakeFloor(); else MakeMeshFloor(20.0f);
    // 3 m tall and 2 m thick: the floor under it must not count as open.
    BoxCollider* footprint = MakeBox("Footprint", {0, 1.5f, 0}, {10, 3, 2});
    if (GetParam().wall == Wall::Capsule) {
        // A lying capsule 10 m long; the box of its straight part is only the test's yardstick.
        footprint->SetEnabled(false);
        // The capsule's height counts its round ends, so the straight part is 10 - 2 x 1 = 8 m
        // long. CrossesFootprint reads just the transform and the size, which is why a disabled
        // box can still serve as the measure.
        footprint->size = {8, 3, 2};
        auto* capsule = SceneObject::Create("Log")->AddComponent<CapsuleCollider>();
        capsule->transform()->SetPosition({0, 1, 0});
        // Lays the capsule along x, in line with the footprint. With its centre at y = 1 and a
        // radius of 1 it touches the floor.
        capsule->direction = 0;
        capsule->radius = 1.0f;
        capsule->height = 10.0f;
    }
    const std::vector<Vector3> points = PathBetween({0, 0, -4}, {0, 0, 4});
    // A straight line has two points, so a third proves a detour. The check is an ASSERT because
    // an empty path would pass the segment loop without testing anything.
    ASSERT_GE(points.size(), 3u);
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_FALSE(CrossesFootprint(points[i - 1], points[i], *footprint, 0.3f)) << "segment " << i;
    // Around an end of the wall: at least the two legs to its corner.
    EXPECT_GT(PathLength(points), 2.0f * Vector3::Distance({0, 0, -4}, {5.5f, 0, -1}));
    // The direct way is 8 m but runs through the wall. The lower bound is 2 x 6.27 = 12.5 m and
    // this upper one 1.3 x 2 x 6.80 = 17.7 m, so a path that rounds one end passes and one that
    // wanders does not.
    EXPECT_LT(PathLength(points), 1.3f * 2.0f * Vector3::Distance({0, 0, -4}, {5.5f, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AroundAWall,
                         testing::Values(WallCase{"BoxOnBox", Floor::Box, Wall::Box},
                                         WallCase{"CapsuleOnBox", Floor::Box, Wall::Capsule},
                                         WallCase{"BoxOnMesh", Floor::Mesh, Wall::Box}),
                         [](const auto& info) { return std::string(info.param.name); });

// The crate stands across the line from (-8, 0, 0) to (8, 0, 0). If it were baked, the path would
// need at least one more point to get around it.
TEST(NavMesh, AnOpenWayIsAStraightLineAndBodiesAreNotBaked) {
    MakeFloor();
    // A box under a rigid body moves: it is no obstacle of the mesh.
    MakeBox("Crate", {0, 0.5f, 0}, {2, 1, 2})->sceneObject()->AddComponent<Rigidbody>()->isKinematic = true;
    MakeBox("Sensor", {0, 0.5f, 3}, {2, 1, 2})->isTrigger = true;
    const std::vector<Vector3> points = PathBetween({-8, 0, 0}, {8, 0, 0});
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(PathLength(points), 16.0f, 0.2f);
}

TEST(NavMesh, ATargetInsideAClosedBoxIsUnreachableAndTheSeekerLogsItOnce) {
    MakeFloor();
    // The wall centres lie 4 / 2 + 0.15 = 2.15 m from the middle, which leaves x and z from 3 to 7
    // free inside. Each wall is 4.6 m long, so the corners are closed.
    MakeClosedBox({5, 0, 5}, 4.0f);
    ASSERT_NE(NavigationWorld::mesh(), nullptr);
    // Shows that the failure below comes from the missing connection and not from an end point
    // that lies off the mesh.
    EXPECT_TRUE(NavigationWorld::mesh()->IsOnMesh({5, 0, 5})) << "the inside is floor, only cut off";
    PathBetween({-5, 0, -5}, {5, 0, 5}, NavPathStatus::Unreachable);

    // Starts after the direct query above, so the counts below cover the seeker's requests alone.
    LogCapture log;
    Seeker* seeker = SceneObject::Create("Agent")->AddComponent<Seeker>();
    std::vector<std::string> errors;
    struct Listener {
        std::vector<std::string>* errors;
        void OnPath(Path& path) { errors->push_back(path.errorLog()); }
    } listener{&errors};
    seeker->pathCallback.Add<&Listener::OnPath>(&listener);
    // Each request is completed before the next one starts. Two in a row would cancel the first,
    // and the listener would hear one error instead of two.
    for (int i = 0; i < 2; ++i) {
        seeker->StartPath({-5, 0, -5}, {5, 0, 5});
        NavigationWorld::CompletePendingPaths();
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "No path from (-5.00, 0.00, -5.00) to (5.00, 0.00, 5.00): the end cannot be reached from the start");
    EXPECT_TRUE(seeker->GetCurrentPath()->error());
    EXPECT_TRUE(seeker->GetCurrentPath()->vectorPath().empty());
    // Both failures reached the listener, yet the log holds one warning: a repeated failure is
    // delivered again but not logged again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Agent: " + errors[0]));
    // A path that succeeds again re-arms the report.
    seeker->StartPath({-5, 0, -5}, {-5, 0, 5});
    NavigationWorld::CompletePendingPaths();
    // The same request that failed twice above. It warns anew because a path succeeded in between,
    // which brings the total to two.
    seeker->StartPath({-5, 0, -5}, {5, 0, 5});
    NavigationWorld::CompletePendingPaths();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// No collider is created, so there is nothing to bake and each request takes the fallback.
TEST(NavMesh, WithoutAMeshPathsAreStraightLinesLoggedOnce) {
    LogCapture log;
    Seeker* seeker = SceneObject::Create("Agent")->AddComponent<Seeker>();
    for (int i = 0; i < 3; ++i) {
        const auto path = seeker->StartPath({0, 0, 0}, {3, 0, 4});
        NavigationWorld::CompletePendingPaths();
        ASSERT_EQ(path->state(), PathState::Returned);
        // The fallback counts as a success: the path is returned without an error and holds
        // exactly the start and the end.
        EXPECT_FALSE(path->error());
        EXPECT_EQ(path->vectorPath(), (std::vector<Vector3>{{0, 0, 0}, {3, 0, 4}}));
        EXPECT_FALSE(path->hasNodes());
    }
    // Comparing the whole list proves two things at once: three requests gave a single warning,
    // and no other warning came with it.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Navigation: the loaded scenes have no navigation mesh; paths are straight lines"});
}

// Follows two requests made in the same frame. The second replaces the first while it is pending,
// so the callback runs once, for the second, and not before the frame is stepped.
TEST(Seeker, RequestsAreAnsweredAfterTheFramesUpdateAndACancelledOneByNoOne) {
    MakeFloor();
    Seeker* seeker = SceneObject::Create("Agent")->AddComponent<Seeker>();
    int delivered = 0;
    struct Counter {
        int* count;
        void OnPath(Path&) { ++*count; }
    } counter{&delivered};
    seeker->pathCallback.Add<&Counter::OnPath>(&counter);
    const auto first = seeker->StartPath({-5, 0, 0}, {5, 0, 0});
    const auto second = seeker->StartPath({-5, 0, 0}, {5, 0, 1}); // drops the first
    EXPECT_TRUE(first->cancelled());
    EXPECT_EQ(second->state(), PathState::Calculating);
    EXPECT_FALSE(seeker->IsDone());
    Application::Step(0.02f);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(second->state(), PathState::Returned);
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_EQ(seeker->GetCurrentPath(), second);
    // A path object is good for one request; handing in one that has already been returned throws.
    EXPECT_THROW(seeker->StartPath(second), ArgumentError);
}

TEST(NavMeshArea, BoundsTheBakeAndClampsOutOfRangeFieldsAsContentErrors) {
    MakeFloor();
    auto* area = SceneObject::Create("Area")->AddComponent<NavMeshArea>();
    area->size = {6, 0, 6};
    area->cellSize = 50.0f;
    area->agentRadius = -1.0f;
    LogCapture log;
    // The first call for the mesh bakes it, and the bake is what checks the area's fields. The log
    // capture therefore has to exist before this line.
    const NavMesh* mesh = NavigationWorld::mesh();
    EXPECT_TRUE(log.ContainsSubstring("NavMeshArea.cellSize: 50.000000 is outside 0.010000 to 10.000000; using 10.000000"));
    EXPECT_TRUE(log.ContainsSubstring("NavMeshArea.agentRadius"));
    // With cells of 10 m nothing is left of a 6 m area; sane cells give a mesh inside the box only.
    area->cellSize = 0.15f;
    area->agentRadius = 0.5f;
    // Makes the next mesh() call bake again with the corrected fields. The pointer is fetched anew
    // afterwards, because the old one belongs to the earlier bake.
    NavigationWorld::MarkDirty();
    mesh = NavigationWorld::mesh();
    ASSERT_NE(mesh, nullptr) << testing::PrintToString(log.Texts());
    EXPECT_TRUE(mesh->IsOnMesh({0, 0, 0}));
    // This point lies on the 20 m floor, which reaches to 10, but outside the area, which reaches
    // from -3 to 3.
    EXPECT_FALSE(mesh->IsOnMesh({8, 0, 8}));
}

TEST(NavMesh, AnAreaOfMoreCellsThanAllowedIsBakedWithCoarserCells) {
    NavMeshGeometry geometry;
    AddColliderGeometry(*MakeFloor(30.0f), geometry);
    NavMeshSettings settings;
    settings.maxCells = 10'000; // 200 x 200 cells of 0.15 m asked for
    LogCapture log;
    NavMesh mesh;
    std::string error;
    ASSERT_TRUE(mesh.Bake(geometry, settings, error)) << error;
    // The limit of 10,000 cells is 100 x 100, and 30 m / 100 gives cells of 0.30 m. The baked mesh
    // reports the size it really used, not the one asked for.
    EXPECT_NEAR(mesh.settings().cellSize, 0.30f, 0.01f);
    EXPECT_TRUE(log.ContainsSubstring("baked with cells of"));
    std::vector<Vector3> points;
    EXPECT_EQ(mesh.FindPath({-10, 0, -10}, {10, 0, 10}, points), NavPathStatus::Found);
}

TEST(NavMesh, WhereTheWayIsOpenAPathIsWithinATenthOfTheStraightLine) {
    // 30 boxes on a 50 x 50 m floor; pairs whose straight line keeps 0.6 m from every box.
    NavMeshGeometry geometry;
    // AddBox takes half extents: this is a 50 x 50 m slab, 1 m thick, with its top at y = 0.
    geometry.AddBox({0, -0.5f, 0}, Quaternion::Identity(), {25, 0.5f, 25});
    std::vector<Bounds> boxes;
    for (int i = 0; i < 30; ++i) {
        // Scatters the boxes without a random source, so each run sees the same layout. 7 and 13
        // share no factor with 30, so no two boxes get the same x or the same z. For i = 1 the
        // centre is x = -21 + 42 x 7 / 30 = -11.2 and z = -21 + 42 x 13 / 30 = -2.8.
        const Vector3 centre(-21.0f + 42.0f * ((i * 7) % 30) / 30.0f, 1, -21.0f + 42.0f * ((i * 13) % 30) / 30.0f);
        geometry.AddBox(centre, Quaternion::Identity(), {1, 1, 0.6f});
        // Bounds takes the full size where AddBox took half of it, so these numbers must stay
        // twice those above.
        boxes.emplace_back(centre, Vector3(2, 2, 1.2f));
    }
    NavMesh mesh;
    std::string error;
    ASSERT_TRUE(mesh.Bake(geometry, NavMeshSettings{}, error)) << error;
    // Checks 101 points along the line. A point is too close when it is within 0.6 m of a box on
    // both axes; comparing x and z separately is enough because the boxes are not rotated.
    auto clear = [&](Vector3 a, Vector3 b) {
        for (const Bounds& box : boxes)
            for (int k = 0; k <= 100; ++k) {
                const Vector3 p = Vector3::Lerp(a, b, k / 100.0f);
                if (std::fabs(p.x - box.center.x) < box.extents.x + 0.6f && std::fabs(p.z - box.center.z) < box.extents.z + 0.6f)
                    return false;
            }
        return true;
    };
    int open = 0;
    for (int i = 0; i < 40; ++i) {
        const Vector3 a(-22.0f + 44.0f * ((i * 11) % 40) / 40.0f, 0, -22.0f + 44.0f * ((i * 17) % 40) / 40.0f);
        const Vector3 b(-22.0f + 44.0f * ((i * 23) % 40) / 40.0f, 0, -22.0f + 44.0f * ((i * 29 + 5) % 40) / 40.0f);
        // Leaves out pairs that are nearly the same point, where a tenth of the distance is
        // smaller than a cell, and pairs whose straight line is not open.
        if (Vector3::Distance(a, b) < 1.0f || !clear(a, b)) continue;
        std::vector<Vector3> points;
        ASSERT_EQ(mesh.FindPath(a, b, points), NavPathStatus::Found);
        EXPECT_LE(PathLength(points), 1.1f * Vector3::Distance(a, b)) << "pair " << i;
        ++open;
    }
    // Without this the test would also pass if the filter had skipped each pair.
    EXPECT_GE(open, 5);
}

} // namespace
} // namespace engine::test
