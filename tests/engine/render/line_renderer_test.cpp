/*
 * Sets, reads and resizes the points of a line renderer, with valid and invalid indices.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace engine {
namespace {

TEST(LineRendererTest, PointsOutsideTheCountAreRefusedWithALog) {
    LineRenderer* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(line->GetPosition(0), Vector3::Zero()) << "new points start at the origin";
    EXPECT_EQ(line->GetPosition(1), (Vector3{1.0f, 2.0f, 3.0f}));

    // Starts after the valid calls, so the two errors counted below come from the write at index 2
    // and the read at index -1. The refused read still returns a zero vector.
    LogCapture log;
    line->SetPosition(2, Vector3::One());
    EXPECT_EQ(line->GetPosition(-1), Vector3::Zero());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("LineRenderer.SetPosition: index 2 is out of bounds for 2 positions"));
    EXPECT_EQ(line->positionCount(), 2);

    // A negative count is treated as zero.
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

} // namespace
} // namespace engine
