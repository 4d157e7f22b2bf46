// Pins let go when their pull passes the break threshold.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "rope_scene.h"

namespace engine::test {
namespace {

// One row of the table. The threshold is compared with a pull of roughly 25 N, so 1000 N and
// infinity hold while 5 N gives way.
struct BreakCase {
    const char* name;
    float threshold; // N, on the end pin
    bool breaks;
};

class RopePinBreakTest : public ::testing::TestWithParam<BreakCase> {
protected:
    void SetUp() override { Time::SetFixedDeltaTime(0.02f); }
    void TearDown() override { ResetEngineState(); }
};

// A 5 m rope of 5 kg across two pins 4 m apart pulls each with some 25 N or more.
TEST_P(RopePinBreakTest, APinLetsGoOnlyPastItsThreshold) {
    RopeSolver* solver = MakeSolver();
    RopeCollider* a = MakePin({0, 5, 0});
    RopeCollider* b = MakePin({4, 5, 0});
    Rope* rope = MakeRope(solver, a, b, 5.0f);
    std::vector<RopePinConstraint> pins = rope->pins();
    ASSERT_EQ(pins.size(), 2u);
    // Index 1 is the far end because PinEnds lists the start pin first. The edit lands in a local
    // copy, so the rope's pins are cleared and added again for it to count.
    pins[1].breakThreshold = GetParam().threshold;
    rope->ClearPinConstraints();
    rope->AddPinBatch(pins);
    // 50 steps of 0.02 s make one second, enough for a released end to drop more than the metre
    // checked below.
    RunSteps(50);
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    ASSERT_FALSE(chain.empty());
    float fromEndPin = Vector3::Distance(solver->positions[chain.back()], {4, 5, 0});
    if (GetParam().breaks) {
        // The size is asserted rather than expected, since the next line indexes the list. The
        // start pin kept its default threshold, so it must be the one left.
        ASSERT_EQ(rope->pins().size(), 1u);
        EXPECT_EQ(rope->pins()[0].collider.get(), a) << "the start pin still holds";
        EXPECT_GT(fromEndPin, 1.0f) << "the loose end falls away";
        EXPECT_NEAR(Vector3::Distance(solver->positions[chain.front()], {0, 5, 0}), 0.0f, 1e-4f);
    } else {
        EXPECT_EQ(rope->pins().size(), 2u);
        EXPECT_NEAR(fromEndPin, 0.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RopePinBreakTest,
                         ::testing::Values(BreakCase{"Infinite", std::numeric_limits<float>::infinity(), false},
                                           BreakCase{"Strong", 1000.0f, false}, BreakCase{"Weak", 5.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
