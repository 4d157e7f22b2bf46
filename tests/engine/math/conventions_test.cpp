// The space conventions the game's formulas rely on: left-handed, +Y up,
// +Z forward, clockwise positive angles, Euler order Z then X then Y.

#include "math_cases.h"

namespace engine::test {
namespace {

using Q = Quaternion;
using V3 = Vector3;

// Flattens the angle first and then the axis, matching rows such as {270, 0, 1, 0}. Going through
// Of(Quaternion) would hide what these rows test, because it flips the sign when w is negative and
// so makes 270 degrees about up look the same as 90 about down.
Values AngleAxisOf(Quaternion q) {
    float degrees = 0.0f;
    Vector3 axis;
    // Both results come back through reference arguments, so this call has to finish before the
    // list below is built.
    q.ToAngleAxis(degrees, axis);
    return {degrees, axis.x, axis.y, axis.z};
}

// Traced for the point (0, 0, 1): scaling by 2 gives (0, 0, 2), the quarter turn about up takes
// forward to right and gives (2, 0, 0), and the translation (1, 2, 3) gives (3, 2, 3). The inverse
// row runs the same numbers backwards. Changing any of the three parts means reworking every row
// that calls this.
Matrix4x4 SampleTrs() { return Matrix4x4::TRS({1, 2, 3}, Q::AngleAxis(90, V3::Up()), {2, 2, 2}); }

Matrix4x4 WithBottomRightTwo() {
    Matrix4x4 m = Matrix4x4::Identity();
    // The rest of the bottom row stays zero, so w comes out as 2 for every point. MultiplyPoint
    // divides by it and turns (2, 4, 6) into (1, 2, 3), while MultiplyPoint3x4 leaves the point as
    // it was. With w at 1 the two would agree and the rows could not tell them apart.
    m.m33 = 2.0f;
    return m;
}

// Order rows use inputs where the wrong order gives a different answer. Euler(90, 90, 0) on
// forward: pitch first gives down, and yaw leaves down alone. Yaw first would give right, which
// pitch about right leaves alone. The matrix product row works the same way: rotating forward and
// then moving by 1 gives (2, 0, 0), while moving first would give (1, 0, -1).
std::vector<Case> ConventionCases() {
    // Each component of (0, 1, 1) scaled to length 1, that is 1 / sqrt(2). FromToRotation turns
    // the unit vector right, so the result has length 1 even though the target passed in does not.
    const float sqrtHalf = 0.70710677f;
    // Rows that go through angle extraction carry wider tolerances, widest at gimbal lock, and
    // 0.0f marks results that must be exact. Slerp between 10 and 350 degrees crosses 0, a gap of
    // 20 degrees, so its midpoint is identity and not a half turn. RotateTowards covers both sides
    // of its limit: 90 degrees away it moves 30, and 20 degrees away it lands on the target. The
    // normalising rows sit on either side of the 1e-5 cut, at 0.000005 and 0.00002.
    return {
        // A positive angle turns clockwise looking down the axis.
        {"AngleAxisAboutUpTurnsForwardToRight", Of(Q::AngleAxis(90, V3::Up()) * V3::Forward()), Of(V3::Right())},
        {"AngleAxisAboutUpTurnsRightToBack", Of(Q::AngleAxis(90, V3::Up()) * V3::Right()), Of(V3::Back())},
        {"AngleAxisAboutRightTurnsForwardDown", Of(Q::AngleAxis(90, V3::Right()) * V3::Forward()), Of(V3::Down())},
        {"AngleAxisAboutForwardTurnsUpToLeft", Of(Q::AngleAxis(90, V3::Forward()) * V3::Up()), Of(V3::Left())},
        {"AngleAxisOfZeroAxisIsIdentity", Of(Q::AngleAxis(40, V3::Zero())), Of(Q::Identity())},

        // Euler: Z first, then X, then Y.
        {"EulerIsYawTimesPitchTimesRoll", Of(Q::Euler(30, 45, 60)),
         Of(Q::AngleAxis(45, V3::Up()) * Q::AngleAxis(30, V3::Right()) * Q::AngleAxis(60, V3::Forward()))},
        {"EulerAppliesPitchBeforeYaw", Of(Q::Euler(90, 90, 0) * V3::Forward()), Of(V3::Down())},
        {"EulerAppliesRollBeforeYaw", Of(Q::Euler(0, 90, 90) * V3::Up()), Of(V3::Forward())},
        {"EulerOfVectorMatchesEulerOfFloats", Of(Q::Euler(V3(10, 20, 30))), Of(Q::Euler(10, 20, 30))},
        {"EulerAnglesRoundTrip", Of(Q::Euler(30, 45, 60).EulerAngles()), Of(V3(30, 45, 60)), 1e-3f},
        {"EulerAnglesWrapIntoZeroTo360", Of(Q::Euler(-10, -20, -30).EulerAngles()), Of(V3(350, 340, 330)), 1e-3f},
        {"EulerAnglesOfIdentityAreZero", Of(Q::Identity().EulerAngles()), Of(V3::Zero()), 0.0f},
        {"EulerAnglesAtGimbalLockGiveTheYaw", Of(Q::Euler(90, 30, 0).EulerAngles()), Of(V3(90, 30, 0)), 1e-2f},

        // LookRotation turns +Z onto forward, with +Y as near to up as it can be.
        {"LookRotationTurnsForwardOntoDirection", Of(Q::LookRotation(V3::Right()) * V3::Forward()), Of(V3::Right())},
        {"LookRotationOfRightIsAYaw", Of(Q::LookRotation(V3::Right())), Of(Q::Euler(0, 90, 0))},
        {"LookRotationUpwardIsANegativePitch", Of(Q::LookRotation(V3(0, 1, 1))), Of(Q::Euler(-45, 0, 0))},
        {"LookRotationRollsToMeetUp", Of(Q::LookRotation(V3::Forward(), V3::Right())), Of(Q::Euler(0, 0, -90))},
        {"LookRotationOfZeroIsIdentity", Of(Q::LookRotation(V3::Zero())), Of(Q::Identity())},
        {"LookRotationAlongUpStillFacesForward", Of(Q::LookRotation(V3::Up()) * V3::Forward()), Of(V3::Up())},

        // FromToRotation is the shortest turn.
        {"FromToRotationTurnsFromOntoTo", Of(Q::FromToRotation(V3::Right(), V3(0, 1, 1)) * V3::Right()),
         Of(V3(0, sqrtHalf, sqrtHalf))},
        {"FromToRotationForwardToRightIsAYaw", Of(Q::FromToRotation(V3::Forward(), V3::Right())),
         Of(Q::AngleAxis(90, V3::Up()))},
        {"FromToRotationOfOppositesIsAHalfTurn", Of(Q::FromToRotation(V3::Up(), V3::Down()) * V3::Up()), Of(V3::Down())},
        {"FromToRotationOfParallelsIsIdentity", Of(Q::FromToRotation(V3(1, 2, 3), V3(2, 4, 6))), Of(Q::Identity())},
        {"FromToRotationFromZeroIsIdentity", Of(Q::FromToRotation(V3::Zero(), V3::Up())), Of(Q::Identity())},

        // Interpolation.
        {"SlerpMidpointIsHalfTheTurn", Of(Q::Slerp(Q::Identity(), Q::AngleAxis(90, V3::Up()), 0.5f)),
         Of(Q::AngleAxis(45, V3::Up()))},
        {"SlerpTakesTheShorterArc", Of(Q::Slerp(Q::AngleAxis(10, V3::Up()), Q::AngleAxis(350, V3::Up()), 0.5f)),
         Of(Q::Identity())},
        {"SlerpClampsT", Of(Q::Slerp(Q::Identity(), Q::AngleAxis(90, V3::Up()), 2.0f)), Of(Q::AngleAxis(90, V3::Up()))},
        {"SlerpUnclampedExtrapolates", Of(Q::SlerpUnclamped(Q::Identity(), Q::AngleAxis(45, V3::Up()), 2.0f)),
         Of(Q::AngleAxis(90, V3::Up()))},
        {"LerpIsNormalised", Of(Q::Lerp(Q::Identity(), Q::AngleAxis(90, V3::Up()), 0.5f)),
         Of(Q::AngleAxis(45, V3::Up()))},
        {"RotateTowardsStepsByTheLimit", Of(Q::RotateTowards(Q::Identity(), Q::AngleAxis(90, V3::Up()), 30.0f)),
         Of(Q::AngleAxis(30, V3::Up()))},
        {"RotateTowardsStopsAtTheTarget", Of(Q::RotateTowards(Q::Identity(), Q::AngleAxis(20, V3::Up()), 30.0f)),
         Of(Q::AngleAxis(20, V3::Up()))},

        // Angles.
        {"QuaternionAngle", Of(Q::Angle(Q::AngleAxis(30, V3::Right()), Q::AngleAxis(120, V3::Right()))), Of(90.0f), 1e-3f},
        {"VectorAngleIsUnsigned", Of(V3::Angle(V3::Forward(), V3::Left())), Of(90.0f), 1e-4f},
        {"VectorAngleOfOpposites", Of(V3::Angle(V3::Forward(), V3::Back())), Of(180.0f), 1e-4f},
        {"VectorAngleWithZeroIsZero", Of(V3::Angle(V3::Forward(), V3::Zero())), Of(0.0f), 0.0f},
        {"SignedAngleForwardToRightAboutUp", Of(V3::SignedAngle(V3::Forward(), V3::Right(), V3::Up())), Of(90.0f), 1e-4f},
        {"SignedAngleRightToForwardAboutUp", Of(V3::SignedAngle(V3::Right(), V3::Forward(), V3::Up())), Of(-90.0f), 1e-4f},
        {"SignedAngleFlipsWithTheAxis", Of(V3::SignedAngle(V3::Forward(), V3::Right(), V3::Down())), Of(-90.0f), 1e-4f},
        {"SignedAngle2DIsCounterclockwise", Of(Vector2::SignedAngle(Vector2::Right(), Vector2::Up())), Of(90.0f), 1e-4f},
        {"ToAngleAxisReportsAnglesAbove180", AngleAxisOf(Q::AngleAxis(270, V3::Up())), Of({270, 0, 1, 0}), 1e-3f},
        {"ToAngleAxisOfIdentity", AngleAxisOf(Q::Identity()), Of({0, 1, 0, 0}), 0.0f},

        // Quaternion products.
        {"QuaternionTimesVector", Of(Q::Euler(0, 0, 90) * V3::Right()), Of(V3::Up())},
        {"ProductAppliesTheRightRotationFirst", Of((Q::AngleAxis(90, V3::Up()) * Q::AngleAxis(90, V3::Right())) * V3::Forward()),
         Of(V3::Down())},
        {"InverseUndoesTheRotation", Of(Q::Inverse(Q::Euler(10, 20, 30)) * (Q::Euler(10, 20, 30) * V3(1, 2, 3))),
         Of(V3(1, 2, 3))},

        // Normalisation gives zero at length 1e-5 and below.
        {"NormalizingATinyVectorGivesZero", Of(V3::Normalize(V3(0, 0, 0.000005f))), Of(V3::Zero()), 0.0f},
        {"NormalizingAShortVectorKeepsItsDirection", Of(V3(0, 0.00002f, 0).Normalized()), Of(V3::Up())},
        {"NormalizingATiny2DVectorGivesZero", Of(Vector2::Normalize({0.000005f, 0})), Of(Vector2::Zero()), 0.0f},
        {"CrossOfUpAndForwardIsRight", Of(V3::Cross(V3::Up(), V3::Forward())), Of(V3::Right()), 0.0f},

        // Matrices: column-major, column 3 is the translation.
        {"TrsMultiplyPointScalesRotatesThenTranslates", Of(SampleTrs().MultiplyPoint({0, 0, 1})), Of(V3(3, 2, 3))},
        {"TrsInverseUndoesTheTransform", Of(Matrix4x4::Inverse(SampleTrs()).MultiplyPoint({3, 2, 3})), Of(V3(0, 0, 1))},
        {"TrsColumnThreeIsTheTranslation", Of(SampleTrs().GetColumn(3)), Of(Vector4(1, 2, 3, 1)), 0.0f},
        {"TrsMultiplyVectorIgnoresTranslation", Of(SampleTrs().MultiplyVector(V3::Forward())), Of(V3(2, 0, 0))},
        {"MatrixProductAppliesTheRightMatrixFirst",
         Of((Matrix4x4::Translate({1, 0, 0}) * Matrix4x4::Rotate(Q::AngleAxis(90, V3::Up()))).MultiplyPoint(V3::Forward())),
         Of(V3(2, 0, 0))},
        {"MultiplyPointDividesByW", Of(WithBottomRightTwo().MultiplyPoint({2, 4, 6})), Of(V3(1, 2, 3))},
        {"MultiplyPoint3x4IgnoresTheBottomRow", Of(WithBottomRightTwo().MultiplyPoint3x4({2, 4, 6})), Of(V3(2, 4, 6))},
        {"InverseOfASingularMatrixIsZero", Of(Matrix4x4::Inverse(Matrix4x4::Scale({1, 0, 1}))), Of(Matrix4x4::Zero()), 0.0f},
        {"TransposeSwapsRowsAndColumns", Of(Matrix4x4::Transpose(SampleTrs()).GetRow(3)), Of(Vector4(1, 2, 3, 1)), 0.0f},
    };
}

// Adds nothing to the gtest base; it exists to give this table a suite name of its own, which
// keeps its rows apart from other tables that use the same Math prefix.
class Conventions : public testing::TestWithParam<Case> {};

// The maths has already run by the time this body starts, since each row stores finished floats.
// To step into a failing calculation, break in ConventionCases. ExpectMatches stops at a size
// mismatch, then checks every component, so one run shows all the wrong ones.
TEST_P(Conventions, Hold) { ExpectMatches(GetParam()); }

// CaseName passes the row's name to gtest, which accepts only letters, digits and underscores and
// refuses duplicates within the suite.
INSTANTIATE_TEST_SUITE_P(Math, Conventions, testing::ValuesIn(ConventionCases()), CaseName);

} // namespace
} // namespace engine::test
