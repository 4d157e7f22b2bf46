/*
 * Cuts simple boxes with planes and checks the two halves by volume, centre and closedness rather
 * than by their exact triangles. CutMesh puts the part on the plane's negative side into negative
 * and the rest into positive, and it has to cap both so that they enclose a volume. The signed
 * volume is positive for the winding of BoxGeometry and negative for the opposite one, which lets
 * the same measure check the winding.
 */
#include "engine/render/mesh_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using engine::BoxGeometry;
using engine::CutMesh;
using engine::MeshGeometry;
using engine::Plane;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A surface encloses its volume when moving it does not change the volume:
// an open one's divergence sum depends on where the origin is.
bool IsClosed(const MeshGeometry& mesh) {
    MeshGeometry moved = mesh;
    for (Vector3& p : moved.vertices) p = p + Vector3{3, -2, 5};
    return std::abs(engine::SignedVolume(moved) - engine::SignedVolume(mesh)) < 1e-3f;
}

TEST(MeshCut, BoxHalvesAreClosedAndShareTheVolume) {
    const MeshGeometry box = BoxGeometry({0, 0, 0}, {2, 1, 1});
    ASSERT_NEAR(engine::SignedVolume(box), 2.0f, 1e-5f);

    // Only the negative side's volume is listed; the other half must be what remains of the box's
    // 2.
    struct Case {
        const char* name;
        Plane plane;
        float negativeVolume;
    };
    // The box spans -1 to 1 in x and -0.5 to 0.5 in y and z. A cut at x 0.5 leaves 1.5 * 1 * 1 on
    // the negative side, and one at z -0.25 leaves 2 * 1 * 0.25 = 0.5.
    const Case cases[] = {
        {"across x at 0.5", Plane({1, 0, 0}, Vector3{0.5f, 0, 0}), 1.5f},
        {"along forward at -0.25", Plane({0, 0, 1}, Vector3{0, 0, -0.25f}), 0.5f},
        // The diagonal through the centre halves it.
        {"tilted through the centre", Plane({1, 1, 0}, Vector3{0, 0, 0}), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::MeshCut cut = CutMesh(box, c.plane);
        ASSERT_TRUE(cut.sliced());
        EXPECT_NEAR(engine::SignedVolume(cut.negative), c.negativeVolume, 1e-4f);
        EXPECT_NEAR(engine::SignedVolume(cut.positive), 2.0f - c.negativeVolume, 1e-4f);
        EXPECT_TRUE(IsClosed(cut.negative));
        EXPECT_TRUE(IsClosed(cut.positive));
        // The cut's own vertices lie on the plane and belong to both halves, so a small rounding
        // error to either side is allowed.
        for (Vector3 p : cut.negative.vertices) EXPECT_LE(c.plane.GetDistanceToPoint(p), 1e-4f);
        for (Vector3 p : cut.positive.vertices) EXPECT_GE(c.plane.GetDistanceToPoint(p), -1e-4f);
    }
}

TEST(MeshCut, CentreOfVolumeOfAHalf) {
    // The box spans x 0 to 2 and is cut at 1, so the halves have their centres at 0.5 and 1.5.
    const engine::MeshCut cut = CutMesh(BoxGeometry({1, 0, 0}, {2, 2, 2}), Plane({1, 0, 0}, Vector3{1, 0, 0}));
    ExpectNear(engine::CentreOfVolume(cut.negative), {0.5f, 0, 0});
    ExpectNear(engine::CentreOfVolume(cut.positive), {1.5f, 0, 0});
}

TEST(MeshCut, TheOppositeWindingIsKept) {
    MeshGeometry inverted = BoxGeometry({0, 0, 0}, {1, 1, 1});
    // Swapping two corners of each triangle turns it inside out, and the volume becomes -1. Cut at
    // y 0.1, the lower part is 0.6 high, hence -0.6; a cap wound the usual way would spoil this
    // sum.
    for (size_t t = 0; t < inverted.triangles.size(); t += 3) std::swap(inverted.triangles[t + 1], inverted.triangles[t + 2]);
    const engine::MeshCut cut = CutMesh(inverted, Plane({0, 1, 0}, Vector3{0, 0.1f, 0}));
    ASSERT_TRUE(cut.sliced());
    EXPECT_NEAR(engine::SignedVolume(cut.negative), -0.6f, 1e-4f);
    EXPECT_NEAR(engine::SignedVolume(cut.positive), -0.4f, 1e-4f);
    EXPECT_TRUE(IsClosed(cut.negative));
}

// An unsliced mesh is still returned, here in negative because the box lies below the plane.
// Callers have to ask sliced() before they treat the result as two pieces.
TEST(MeshCut, APlaneMissingOrTouchingTheMeshLeavesItWhole) {
    const MeshGeometry box = BoxGeometry({0, 0, 0}, {1, 1, 1});
    const engine::MeshCut missed = CutMesh(box, Plane({0, 1, 0}, Vector3{0, 3, 0}));
    EXPECT_FALSE(missed.sliced());
    EXPECT_EQ(missed.negative.triangles.size(), box.triangles.size());
    EXPECT_TRUE(missed.positive.empty());
    // On a face: the face stays with the box, nothing on the other side.
    const engine::MeshCut touching = CutMesh(box, Plane({0, 1, 0}, Vector3{0, 0.5f, 0}));
    EXPECT_FALSE(touching.sliced());
    EXPECT_NEAR(engine::SignedVolume(touching.negative), 1.0f, 1e-5f);
}

TEST(MeshCut, BadIndicesAreSkipped) {
    MeshGeometry box = BoxGeometry({0, 0, 0}, {1, 1, 1});
    // Adds a triangle with an index that is too large, one with a negative index, and a single
    // leftover index. The total volume of 1 shows that they add nothing to either half.
    box.triangles.insert(box.triangles.end(), {0, 1, 99, -1, 2, 3, 4});
    const engine::MeshCut cut = CutMesh(box, Plane({1, 0, 0}, Vector3{0, 0, 0}));
    ASSERT_TRUE(cut.sliced());
    EXPECT_NEAR(engine::SignedVolume(cut.negative) + engine::SignedVolume(cut.positive), 1.0f, 1e-4f);
    EXPECT_TRUE(CutMesh(MeshGeometry{}, Plane({1, 0, 0}, 0.0f)).negative.empty());
}

} // namespace
