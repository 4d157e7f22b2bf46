// Mathf's edge rules, where a C library default would give a different answer.

#include <limits>

#include "math_cases.h"

#include "engine/math/mathf.h"

namespace engine::test {
namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A spring from 0 toward 10 for four seconds of 50 Hz steps: where it ends
// and the furthest it ever got.
Values SmoothDampRun() {
    float value = 0.0f, velocity = 0.0f, furthest = 0.0f;
    for (int step = 0; step < 200; ++step) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        furthest = Mathf::Max(furthest, value);
    }
    return {value, furthest, velocity};
}

// Far from the target with a limit of 2 units per second: the speed comes up
// to the limit and never passes it.
Values SmoothDampLimitedRun() {
    float value = 0.0f, velocity = 0.0f, fastest = 0.0f;
    for (int step = 0; step < 100; ++step) {
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.3f, 2.0f, 0.02f);
        fastest = Mathf::Max(fastest, velocity);
    }
    return {float(fastest <= 2.0f), fastest};
}

std::vector<Case> MathfCases() {
    return {
        // Halves round to even, negatives included; the rest to nearest.
        {"RoundHalvesToEven", Of({Mathf::Round(0.5f), Mathf::Round(1.5f), Mathf::Round(2.5f), Mathf::Round(3.5f)}),
         Of({0, 2, 2, 4}), 0.0f},
        {"RoundNegativeHalvesToEven", Of({Mathf::Round(-0.5f), Mathf::Round(-1.5f), Mathf::Round(-2.5f)}),
         Of({0, -2, -2}), 0.0f},
        {"RoundOffHalves", Of({Mathf::Round(2.4f), Mathf::Round(2.6f), Mathf::Round(-2.6f)}), Of({2, 3, -3}), 0.0f},
        {"RoundToIntHalvesToEven",
         Of({float(Mathf::RoundToInt(2.5f)), float(Mathf::RoundToInt(3.5f)), float(Mathf::RoundToInt(-2.5f)),
             float(Mathf::RoundToInt(-3.5f))}),
         Of({2, 4, -2, -4}), 0.0f},
        {"RoundToIntOfNaNIsIntMin", Of(float(Mathf::RoundToInt(kNaN))), Of(-2147483648.0f), 0.0f},
        {"FloorAndCeilToIntOfNegatives", Of({float(Mathf::FloorToInt(-0.5f)), float(Mathf::CeilToInt(-0.5f))}),
         Of({-1, 0}), 0.0f},

        // Sign is never 0.
        {"SignOfZeroIsOne", Of({Mathf::Sign(0.0f), Mathf::Sign(-0.0f)}), Of({1, 1}), 0.0f},
        {"SignOfNegativeAndNaN", Of({Mathf::Sign(-2.0f), Mathf::Sign(kNaN)}), Of({-1, -1}), 0.0f},

        // Lerp clamps t; InverseLerp clamps and gives 0 for an empty range.
        {"LerpClampsT", Of({Mathf::Lerp(0, 10, 1.5f), Mathf::Lerp(0, 10, -1.0f)}), Of({10, 0}), 0.0f},
        {"LerpUnclampedExtrapolates", Of(Mathf::LerpUnclamped(0, 10, 1.5f)), Of(15.0f), 0.0f},
        {"InverseLerpOfEmptyRangeIsZero", Of(Mathf::InverseLerp(2, 2, 5)), Of(0.0f), 0.0f},
        {"InverseLerpClamps", Of({Mathf::InverseLerp(0, 10, 15), Mathf::InverseLerp(0, 10, 5)}), Of({1, 0.5f}), 0.0f},

        // Wrapping.
        {"RepeatWrapsBothWays", Of({Mathf::Repeat(-1, 3), Mathf::Repeat(7, 3)}), Of({2, 1}), 1e-6f},
        {"PingPongBouncesBack", Of({Mathf::PingPong(1, 3), Mathf::PingPong(4, 3), Mathf::PingPong(7, 3)}),
         Of({1, 2, 1}), 1e-6f},
        {"DeltaAngleIsTheShortestTurn",
         Of({Mathf::DeltaAngle(10, 350), Mathf::DeltaAngle(350, 10), Mathf::DeltaAngle(0, 180), Mathf::DeltaAngle(0, 540)}),
         Of({-20, 20, 180, 180}), 1e-4f},
        {"LerpAngleCrossesZero", Of(Mathf::LerpAngle(350, 10, 0.5f)), Of(360.0f), 1e-4f},
        {"MoveTowardsAngleCrossesZero", Of(Mathf::MoveTowardsAngle(350, 10, 30)), Of(10.0f), 0.0f},

        // Approximately is relative to the size, with a floor near zero.
        {"ApproximatelyWithinRounding", Of({float(Mathf::Approximately(1.0f, 1.0f + 1e-7f)),
                                            float(Mathf::Approximately(0.0f, Mathf::Epsilon))}),
         Of({1, 1}), 0.0f},
        {"ApproximatelyNotBeyondIt", Of({float(Mathf::Approximately(1.0f, 1.00001f)),
                                         float(Mathf::Approximately(1000.0f, 1000.01f))}),
         Of({0, 0}), 0.0f},

        // Stepping never overshoots.
        {"MoveTowardsStepsByTheLimit", Of({Mathf::MoveTowards(0, 10, 3), Mathf::MoveTowards(0, -10, 3)}), Of({3, -3}), 0.0f},
        {"MoveTowardsStopsAtTheTarget", Of(Mathf::MoveTowards(9, 10, 3)), Of(10.0f), 0.0f},
        {"SmoothDampConvergesWithoutOvershoot", SmoothDampRun(), Of({10, 10, 0}), 1e-3f},
        {"SmoothDampHonoursMaxSpeed", SmoothDampLimitedRun(), Of({1, 1.95f}), 0.05f},

        {"ClampBothEnds", Of({Mathf::Clamp(5.0f, 0.0f, 3.0f), Mathf::Clamp(-1.0f, 0.0f, 3.0f), Mathf::Clamp01(2.0f)}),
         Of({3, 0, 1}), 0.0f},
        {"SmoothStepEases", Of({Mathf::SmoothStep(0, 1, 0.5f), Mathf::SmoothStep(0, 1, 0.25f), Mathf::SmoothStep(0, 1, 2)}),
         Of({0.5f, 0.15625f, 1}), 1e-6f},
        {"PowersOfTwo",
         Of({float(Mathf::NextPowerOfTwo(5)), float(Mathf::NextPowerOfTwo(8)), float(Mathf::NextPowerOfTwo(0)),
             float(Mathf::ClosestPowerOfTwo(5)), float(Mathf::ClosestPowerOfTwo(7)), float(Mathf::IsPowerOfTwo(64)),
             float(Mathf::IsPowerOfTwo(0))}),
         Of({8, 8, 0, 4, 8, 1, 0}), 0.0f},
    };
}

class MathfRules : public testing::TestWithParam<Case> {};

TEST_P(MathfRules, Hold) { ExpectMatches(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Math, MathfRules, testing::ValuesIn(MathfCases()), CaseName);

} // namespace
} // namespace engine::test
