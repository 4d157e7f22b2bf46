/*
 * Checks how AnimationCurve evaluates and how its key list behaves when edited. Evaluation is
 * table driven: CurveCases samples each curve into a flat list of floats, and one parameterised
 * test compares every row with its expected list. The sampling happens while the table is built,
 * before any test body runs. The key tests instead edit a local curve step by step, checking
 * returned indices and the resulting order of times.
 */
#include <limits>

#include "math_cases.h"

#include "engine/math/animation_curve.h"

namespace engine::test {
namespace {

const float kInfinity = std::numeric_limits<float>::infinity();

// Results follow the order of the times given, so they line up one to one with the expected list.
Values Sample(const AnimationCurve& curve, std::initializer_list<float> times) {
    Values values;
    for (float t : times) values.push_back(curve.Evaluate(t));
    return values;
}

// The infinite out tangent on the first key holds its value 0 right up to time 1, where the curve
// jumps to 1.
AnimationCurve StepCurve() { return AnimationCurve({Keyframe(0, 0, 0, kInfinity), Keyframe(1, 1)}); }

// A trailing 0.0f demands an exact match; rows without it use Case's default tolerance. EaseInOut
// is the default curve stretched: time 0.5 of 2 is t = 0.25, the ease gives 0.15625, and times 10
// that is 1.5625.
std::vector<Case> CurveCases() {
    return {
        // The default curve eases in and out: 3t^2 - 2t^3 on [0, 1].
        {"DefaultCurveEasesInAndOut", Sample(AnimationCurve::Default(), {0, 0.25f, 0.5f, 0.75f, 1}),
         Of({0, 0.15625f, 0.5f, 0.84375f, 1})},
        {"DefaultCurveHoldsOutsideItsKeys", Sample(AnimationCurve::Default(), {-1, 2}), Of({0, 1}), 0.0f},
        {"LinearIsStraight", Sample(AnimationCurve::Linear(0, 0, 2, 4), {0.5f, 1.5f, 3}), Of({1, 3, 4})},
        {"EaseInOutSpansItsRange", Sample(AnimationCurve::EaseInOut(0, 0, 2, 10), {1, 0.5f}), Of({5, 1.5625f})},
        {"ConstantIsFlat", Sample(AnimationCurve::Constant(0, 1, 7), {-1, 0.3f, 5}), Of({7, 7, 7}), 0.0f},
        {"InfiniteOutTangentSteps", Sample(StepCurve(), {0.5f, 0.999f, 1}), Of({0, 0, 1}), 0.0f},
        {"InfiniteInTangentSteps",
         Sample(AnimationCurve({Keyframe(0, 2), Keyframe(1, 5, -kInfinity, 0)}), {0.5f, 1}), Of({2, 5}), 0.0f},
        {"TangentsShapeTheSegment",
         Sample(AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)}), {0.25f}), Of({0.25f})},
        {"EmptyCurveIsZero", Sample(AnimationCurve(), {0.5f}), Of({0}), 0.0f},
        {"SingleKeyIsConstant", Sample(AnimationCurve({Keyframe(3, 4)}), {0, 3, 9}), Of({4, 4, 4}), 0.0f},
        {"KeysAreSortedByTime", Sample(AnimationCurve({Keyframe(1, 1), Keyframe(0, 0)}), {0.5f}), Of({0.5f})},
    };
}

class CurveEvaluation : public testing::TestWithParam<Case> {};

TEST_P(CurveEvaluation, Matches) { ExpectMatches(GetParam()); }

// Row names become part of the test names, so each must be unique within this table.
INSTANTIATE_TEST_SUITE_P(Math, CurveEvaluation, testing::ValuesIn(CurveCases()), CaseName);

Values Times(const AnimationCurve& curve) {
    Values times;
    for (const Keyframe& key : curve.keys()) times.push_back(key.time);
    return times;
}

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve = AnimationCurve::Default();
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 2.0f)), 1);
    // A taken time is refused with -1 and changes nothing: the key still holds 2, as the last
    // check shows after the insert at -1 has shifted it to index 2.
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 3.0f)), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(-1.0f, 0.0f)), 0);
    EXPECT_EQ(Times(curve), Of({-1, 0, 0.5f, 1}));
    EXPECT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[2].value, 2.0f);
}

TEST(AnimationCurveKeys, MoveKeyResortsAndKeepsTheOldTimeWhenTaken) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
    // The return value is the key's index after sorting. Time 0 becomes 3, past 1 and 2, so index
    // 0 turns into 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 5)), 2);
    EXPECT_EQ(Times(curve), Of({1, 2, 3}));
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 9)), 0); // 3 is taken: stays at 1 with the new value
    EXPECT_EQ(Times(curve), Of({1, 2, 3}));
    EXPECT_EQ(curve[0].value, 9.0f);
    EXPECT_EQ(curve.MoveKey(7, Keyframe(0, 0)), -1);
}

TEST(AnimationCurveKeys, RemoveKeyIgnoresABadIndex) {
    AnimationCurve curve = AnimationCurve::Default();
    curve.RemoveKey(5);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.length(), 2);
    curve.RemoveKey(0);
    EXPECT_EQ(Times(curve), Of({1}));
    // One key is left, so index 1 is just past the end. Reading a bad index throws, while removing
    // one is ignored.
    EXPECT_THROW(curve[1], std::out_of_range);
}

TEST(AnimationCurveKeys, SmoothTangentsAveragesTheNeighbouringSlopes) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 3)});
    // The slopes are (1 - 0) / 1 = 1 and (3 - 1) / 1 = 2, so with weight 0 both tangents become
    // their mean, 1.5.
    curve.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1.5f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1.5f);
    curve.SmoothTangents(0, 0.0f); // an end key takes its one slope
    EXPECT_FLOAT_EQ(curve[0].outTangent, 1.0f);
    curve.SmoothTangents(9, 0.0f); // ignored
}

TEST(AnimationCurveKeys, AddKeyByValueSmoothsItsTangents) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(2, 0)});
    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 1);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 0.0f); // slopes +1 and -1 cancel
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

} // namespace
} // namespace engine::test
