/*
 * Draws gizmos and reads back the recorded lines and spheres instead of looking at pixels. Colour
 * and matrix are shared static state that applies to the shapes drawn after it is set, and drawing
 * records only while the application is in editor mode.
 */
#include "engine/render/gizmos.h"

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

// Editor mode is global, so it is switched on for each test and off again afterwards, even when a
// test has switched it off itself.
class GizmosTest : public ::testing::Test {
protected:
    void SetUp() override { Application::SetEditor(true); }
    void TearDown() override { Application::SetEditor(false); }
};

TEST_F(GizmosTest, RecordsInWorldSpaceWithTheCurrentColourAndMatrix) {
    Gizmos::SetColor(Color::Red());
    Gizmos::SetMatrix(Matrix4x4::Translate({10.0f, 0.0f, 0.0f}));
    Gizmos::DrawLine(Vector3::Zero(), Vector3::Up());
    Gizmos::DrawWireSphere(Vector3::Forward(), 2.0f);

    ASSERT_EQ(Gizmos::lines().size(), 1u);
    EXPECT_EQ(Gizmos::lines()[0].from, (Vector3{10.0f, 0.0f, 0.0f}));
    // The matrix is applied when the line is drawn: (0, 1, 0) moved by 10 in x is stored as (10,
    // 1, 0).
    EXPECT_EQ(Gizmos::lines()[0].to, (Vector3{10.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Gizmos::lines()[0].color, Color::Red());
    ASSERT_EQ(Gizmos::spheres().size(), 1u);
    EXPECT_EQ(Gizmos::spheres()[0].center, (Vector3{10.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Gizmos::spheres()[0].radius, 2.0f);
}

TEST_F(GizmosTest, AWireCubeIsItsTwelveEdges) {
    Gizmos::DrawWireCube({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    ASSERT_EQ(Gizmos::lines().size(), 12u);
    // Size 2 about the origin puts every corner at plus or minus 1. Checking lengths and corners
    // leaves the order of the edges free.
    for (const Gizmos::Line& edge : Gizmos::lines()) {
        EXPECT_FLOAT_EQ((edge.to - edge.from).Magnitude(), 2.0f);
        for (Vector3 end : {edge.from, edge.to}) {
            EXPECT_FLOAT_EQ(std::abs(end.x), 1.0f);
            EXPECT_FLOAT_EQ(std::abs(end.y), 1.0f);
            EXPECT_FLOAT_EQ(std::abs(end.z), 1.0f);
        }
    }
}

TEST_F(GizmosTest, NothingIsRecordedAtRunTimeAndClearForgets) {
    Gizmos::DrawLine(Vector3::Zero(), Vector3::One());
    Gizmos::Clear();
    EXPECT_TRUE(Gizmos::lines().empty());

    // Clear has already emptied the lists, so anything found after this would have been recorded
    // outside the editor.
    Application::SetEditor(false);
    Gizmos::DrawLine(Vector3::Zero(), Vector3::One());
    Gizmos::DrawWireSphere(Vector3::Zero(), 1.0f);
    EXPECT_TRUE(Gizmos::lines().empty());
    EXPECT_TRUE(Gizmos::spheres().empty());
}

TEST_F(GizmosTest, TheEngineResetStartsClean) {
    Gizmos::SetColor(Color::Blue());
    Gizmos::DrawLine(Vector3::Zero(), Vector3::One());
    ResetEngineState();
    EXPECT_TRUE(Gizmos::lines().empty());
    EXPECT_EQ(Gizmos::color(), Color::White());
    EXPECT_EQ(Gizmos::matrix(), Matrix4x4::Identity());
}

} // namespace
} // namespace engine
