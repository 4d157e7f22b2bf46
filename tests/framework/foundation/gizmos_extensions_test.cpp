/*
 * Checks the wire shapes by reading back the lines that Gizmos recorded and comparing their count
 * and end points. The fixture turns editor mode on for each test and off afterwards, because the
 * drawing helpers record nothing outside the editor. Counts assume an empty line list, so a test
 * that draws several shapes clears the list between them.
 */
#include "framework/foundation/extensions/gizmos_extensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/render/gizmos.h"

namespace {

using engine::Gizmos;
using engine::Quaternion;
using engine::Vector3;
using kestrun::GizmosExtensions;

// The label is attached to each component's check, so a failure names the point being tested.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class GizmosExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetEditor(true); }
    // Switches the global flag back off, which the last test in the file depends on.
    void TearDown() override { engine::Application::SetEditor(false); }
};

TEST_F(GizmosExtensionsTest, ArcsAreSegmentsCentredOnForward) {
    GizmosExtensions::DrawWireArc({1.0f, 0.0f, 0.0f}, 2.0f, 90.0f, 3);
    const auto& lines = Gizmos::lines();
    // Asserts instead of expecting, since front and back on an empty list would be undefined.
    ASSERT_EQ(lines.size(), 3u);
    // At 45 degrees both coordinates are 2 x 0.7071 = 1.414, so the arc runs from x = -0.414 to x
    // = 2.414 at z = 1.414.
    const float s = 2.0f * std::sqrt(0.5f);
    ExpectNear(lines.front().from, {1.0f - s, 0.0f, s}, "starts 45 degrees toward -X");
    ExpectNear(lines.back().to, {1.0f + s, 0.0f, s}, "ends 45 degrees toward +X");
    for (size_t i = 1; i < lines.size(); ++i) ExpectNear(lines[i].from, lines[i - 1].to, "joined");
}

// Twelve segments must give twelve lines, the last ending where the first began, with each start
// point on the unit radius.
TEST_F(GizmosExtensionsTest, ACircleClosesOnItself) {
    GizmosExtensions::DrawWireCircle(Vector3::Zero(), 1.0f, 12);
    ASSERT_EQ(Gizmos::lines().size(), 12u);
    ExpectNear(Gizmos::lines().back().to, Gizmos::lines().front().from, "closed");
    for (const Gizmos::Line& line : Gizmos::lines()) EXPECT_NEAR(line.from.Magnitude(), 1.0f, 1e-5f);
}

TEST_F(GizmosExtensionsTest, ARotationDrawsInATemporaryMatrixThatIsPutBack) {
    // Recorded points already include the matrix, so the raised translation shows up as y = 5 in
    // the expected middle although the arc's centre has y = 0.
    const engine::Matrix4x4 before = engine::Matrix4x4::Translate({0.0f, 5.0f, 0.0f});
    Gizmos::SetMatrix(before);
    // Turned 90 degrees about up: local forward becomes +X.
    GizmosExtensions::DrawWireArc({1.0f, 0.0f, 0.0f}, 1.0f, 2.0f, 1, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ASSERT_EQ(Gizmos::lines().size(), 1u);
    const Vector3 mid = (Gizmos::lines()[0].from + Gizmos::lines()[0].to) * 0.5f;
    // The chord's middle lies cos(1 degree) out along the turned forward.
    ExpectNear(mid, {1.0f + std::cos(engine::Mathf::Deg2Rad), 5.0f, 0.0f},
               "centre, then rotation, inside the previous matrix");
    EXPECT_EQ(Gizmos::matrix(), before);
}

TEST_F(GizmosExtensionsTest, ShapesAreBuiltFromLines) {
    struct Shape {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*draw)();
        size_t lines;
    };
    // The expected counts follow from the segment argument: a sphere with 8 segments is 3 x 8 = 24
    // lines, and a cylinder is 2 x 8 + 4 = 20. The capsule is given no segment count and uses 20
    // per curve, which makes 124.
    const Shape shapes[] = {
        {"cube: twelve edges", [] { GizmosExtensions::DrawWireCube(Vector3::Zero(), Vector3::One()); }, 12},
        {"sphere: three circles", [] { GizmosExtensions::DrawWireSphere(Vector3::Zero(), 1.0f, 8); }, 24},
        {"cylinder: two rings, four sides", [] { GizmosExtensions::DrawWireCylinder(Vector3::Zero(), 1.0f, 2.0f, 8); },
         20},
        {"capsule: two rings, four half circles, four sides",
         [] { GizmosExtensions::DrawWireCapsule(Vector3::Zero(), 0.5f, 3.0f); }, 2 * 20 + 4 * 20 + 4},
        {"arrow: shaft and two head lines", [] { GizmosExtensions::DrawArrow(Vector3::Zero(), Vector3::Forward()); },
         3},
        {"zero arrow: no head", [] { GizmosExtensions::DrawArrow(Vector3::Zero(), Vector3::Zero()); }, 1},
    };
    for (const Shape& shape : shapes) {
        // Lines accumulate across draws, so each count needs a fresh list.
        Gizmos::Clear();
        shape.draw();
        EXPECT_EQ(Gizmos::lines().size(), shape.lines) << shape.what;
    }
}

TEST_F(GizmosExtensionsTest, CapsuleAndArrowGeometry) {
    GizmosExtensions::DrawWireCapsule(Vector3::Zero(), 0.5f, 3.0f);
    float top = -1.0f;
    for (const Gizmos::Line& line : Gizmos::lines()) top = std::max({top, line.from.y, line.to.y});
    // A height of 3 reaches 1.5 above the centre, so the 0.5 radius of the caps is part of the
    // height and not added to it.
    EXPECT_NEAR(top, 1.5f, 1e-5f) << "height is end to end";

    Gizmos::Clear();
    GizmosExtensions::DrawArrow(Vector3::Zero(), {0.0f, 0.0f, 2.0f}, 0.5f, 30.0f);
    const auto& lines = Gizmos::lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectNear(lines[1].from, {0.0f, 0.0f, 2.0f}, "heads leave the tip");
    // For a head of length 0.5 at 30 degrees, the ends lie at z = 2 - 0.433 = 1.567 and 0.25 to
    // the side.
    const float back = 2.0f - 0.5f * std::cos(30.0f * engine::Mathf::Deg2Rad);
    const float aside = 0.5f * std::sin(30.0f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(lines[1].to.z, back, 1e-4f);
    EXPECT_NEAR(lines[2].to.z, back, 1e-4f);
    // The sign is left open here; the next check requires the two heads to mirror each other.
    EXPECT_NEAR(std::abs(lines[1].to.x), aside, 1e-4f);
    EXPECT_NEAR(lines[1].to.x, -lines[2].to.x, 1e-4f) << "one either side";
}

// Uses no fixture, so editor mode stays off.
TEST(GizmosExtensionsRunTimeTest, NothingIsDrawnOutsideTheEditor) {
    GizmosExtensions::DrawWireSphere(Vector3::Zero(), 1.0f);
    GizmosExtensions::DrawArrow(Vector3::Zero(), Vector3::Forward());
    EXPECT_TRUE(Gizmos::lines().empty());
}

} // namespace
