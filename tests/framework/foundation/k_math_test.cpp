/*
 * Checks the numeric, random, bounds, vector and colour helpers against values worked out by hand
 * or rebuilt from the same formula. Scalar helpers run from tables of cases, while ballistic paths
 * are checked sample by sample. Random helpers are compared with draws made ahead from the same
 * seed, which fixes their results and, in some tests, how many draws they make. Raycasts and
 * gravity reach KMath through KPhysicsProbe, where a test installs its own lambdas before the
 * call. Errors are observed through a LogCapture that has to exist before the call it watches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/extensions/color_util.h"
#include "framework/foundation/extensions/dd_vector_math.h"
#include "framework/foundation/extensions/k_bounds_extension.h"
#include "framework/foundation/extensions/k_color_extensions.h"
#include "framework/foundation/extensions/k_math.h"
#include "framework/foundation/extensions/k_math_extension.h"
#include "framework/foundation/extensions/k_physics_probe.h"
#include "framework/foundation/input/vector3_delta.h"

namespace {

using engine::Bounds;
using engine::Random;
using engine::Vector2;
using engine::Vector3;
using kestrun::KMath;

// Expected values are recomputed from this seed rather than written out, so changing it needs no
// other edit.
constexpr uint32_t kSeed = 1234;

// Compares axis by axis with non-fatal checks, so a miss on x still reports y and z. The default
// tolerance only has to absorb float rounding.
void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The draws a seeded source will make next, read ahead from a copy of its state.
class SeededDraws : public ::testing::Test {
protected:
    // Puts the source at the start of the seed before each test, the same point from which
    // Expected replays its draws.
    void SetUp() override { Random::InitState(kSeed); }
    // Plays the same seed forward with the given draws, then restores it.
    template <class Draws>
    auto Expected(Draws draws) {
        // The state is saved before reseeding and put back afterwards, so the replay leaves the
        // source where it was. The replay starts from kSeed and not from the saved state, so a
        // result matches a helper only if that helper also runs from a fresh seed.
        Random::State saved = Random::GetState();
        Random::InitState(kSeed);
        auto result = draws();
        Random::SetState(saved);
        return result;
    }
    // The value the source would give next, so a test can tell how many draws ran.
    static uint32_t PeekNext() {
        // Reading a value moves the source on, so the state is restored and a peek costs no draw.
        // Two sources that agree on this value are taken to have made the same number of draws.
        Random::State saved = Random::GetState();
        uint32_t next = Random::NextUInt();
        Random::SetState(saved);
        return next;
    }
};

struct ScalarCase {
    const char* what;
    float actual;
    float expected;
};

TEST(KMathTest, ScalarHelpersFollowTheirEdgeRules) {
    // KMath::MapTo takes the source range, the target range and then the value, while
    // KMathExtension::Map takes the value first. An empty source range counts as 1 for
    // GetPercentage but lands on the target minimum in both maps. A reversed range works
    // unchanged: (5 - 10) / (0 - 10) is 0.5. The flight time is 2 * 10 * sin(PI / 2) / 10 = 2
    // seconds with the angle in radians, and the longest range is 10 * 10 / 10 = 10.
    const ScalarCase cases[] = {
        {"percentage of an empty zero range", KMath::GetPercentage(0, 0, 42), 1.0f},
        {"percentage past the range is not clamped", KMath::GetPercentage(0, 10, 15), 1.5f},
        {"percentage of a reversed range", KMath::GetPercentage(10, 0, 5), 0.5f},
        {"percentage below the range", KMath::GetPercentage(0, 10, -5), -0.5f},
        {"percentage of an empty non-zero range", KMath::GetPercentage(3, 3, 7), 1.0f},
        {"map from an empty range gives the target minimum", KMath::MapTo(0, 0, 2, 4, 9), 2.0f},
        {"map clamps to the target range", KMath::MapTo(0, 10, 0, 1, 20), 1.0f},
        {"map inside the range", KMath::MapTo(0, 10, 0, 100, 2.5f), 25.0f},
        {"clamp min lifts", KMath::ClampMin(1.0f, 2.0f), 2.0f},
        {"clamp min keeps", KMath::ClampMin(3.0f, 2.0f), 3.0f},
        {"clamp max lowers", KMath::ClampMax(3.0f, 2.0f), 2.0f},
        {"clamp max keeps", KMath::ClampMax(1.0f, 2.0f), 1.0f},
        {"extension map", kestrun::KMathExtension::Map(5, 0, 10, 100, 200), 150.0f},
        {"extension map of an empty range", kestrun::KMathExtension::Map(5, 3, 3, 7, 9), 7.0f},
        {"extension map clamps", kestrun::KMathExtension::Map(20, 0, 10, 100, 200), 200.0f},
        {"extension clamp01", kestrun::KMathExtension::Clamp01(-2.0f), 0.0f},
        {"time of flight ignores height", KMath::GetTimeOfFlight(10, engine::Mathf::PI / 2, 99, -10), 2.0f},
        {"max range", KMath::CalculateMaxTrajectoryRange(10, -10), 10.0f},
        {"quadratic plus root", KMath::QuadriaticPlus(1, -3, 2), 2.0f},
        {"quadratic minus root", KMath::QuadriaticNeg(1, -3, 2), 1.0f},
    };
    for (const ScalarCase& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
}

TEST(KMathTest, IntegerHelpersRoundHalvesToEvenAndSigmaTruncates) {
    struct Case {
        int actual;
        int expected;
    };
    // Sigma follows n * (n + 1) / 2 for negative input too: 4 gives 4 * 5 / 2 = 10, -3 gives -3 *
    // -2 / 2 = 3 and -1 gives 0. A half goes to the even neighbour, so 2.5 becomes 2 while 3.5
    // becomes 4.
    const Case cases[] = {
        {KMath::Sigma(4), 10},
        {KMath::Sigma(0), 0},
        {KMath::Sigma(-3), 3},
        {KMath::Sigma(-1), 0},
        {KMath::ClampMin(1, 2), 2},
        {KMath::ClampMax(5, 2), 2},
        {kestrun::KMathExtension::RoundToInt(2.5f), 2},
        {kestrun::KMathExtension::RoundToInt(3.5f), 4},
        {kestrun::KMathExtension::RoundToInt(-2.5f), -2},
        {kestrun::KMathExtension::CeilToInt(1.1f), 2},
        {kestrun::KMathExtension::FloorToInt(-1.1f), -2},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    // Wraps like 32-bit arithmetic instead of overflowing.
    EXPECT_NO_THROW(KMath::Sigma(std::numeric_limits<int>::max()));
}

TEST(KMathTest, CachedTimeCountsEqualityAsPassed) {
    // The arguments are the cached time, the current time and the threshold: 5 - 2 is exactly 3
    // and passes, 4.9 - 2 is 2.9 and does not.
    EXPECT_TRUE(KMath::IsCachedTimePassedThreshold(2, 5, 3));
    EXPECT_TRUE(KMath::IsCachedTimePassedThreshold(2, 6, 3));
    EXPECT_FALSE(KMath::IsCachedTimePassedThreshold(2, 4.9f, 3));
}

TEST(KMathTest, QuadraticPutsThePlusRootFirstAndRepeatsTheRealPart) {
    Vector2 two = KMath::Quadratic(1, -3, 2);
    EXPECT_FLOAT_EQ(two.x, 2.0f);
    EXPECT_FLOAT_EQ(two.y, 1.0f);
    // The discriminant is 2 * 2 - 4 * 1 * 5 = -16, so there is no real root. Both components then
    // hold -b / 2a = -1, which a caller cannot tell from a double root by the result alone.
    Vector2 complex = KMath::Quadratic(1, 2, 5);
    EXPECT_FLOAT_EQ(complex.x, -1.0f);
    EXPECT_FLOAT_EQ(complex.y, -1.0f);
    Vector2 touching = KMath::Quadratic(1, -2, 1);
    EXPECT_FLOAT_EQ(touching.x, 1.0f);
    EXPECT_FLOAT_EQ(touching.y, 1.0f);
}

TEST(KMathTest, RotationsHelpers) {
    engine::Quaternion a = engine::Quaternion::AngleAxis(30, Vector3::Up());
    engine::Quaternion b = engine::Quaternion::AngleAxis(10, Vector3::Up());
    EXPECT_TRUE(KMath::QuaternionDifference(a, b) == engine::Quaternion::AngleAxis(20, Vector3::Up()));
    EXPECT_TRUE(KMath::PlaneRotation({0.3f, 0.5f, 0.1f}) == engine::Quaternion::Identity());
    // The matrix carries forward onto the given direction and only turns: the zero point stays in
    // place, so no translation is mixed in.
    engine::Matrix4x4 turn = KMath::CreateDirectionTransformer(Vector3::Right());
    ExpectVector(turn.MultiplyPoint3x4(Vector3::Forward()), Vector3::Right());
    ExpectVector(turn.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero());
    EXPECT_TRUE(kestrun::KMathExtension::ToAxisRotation(90, Vector3::Up()) ==
                engine::Quaternion::AngleAxis(90, Vector3::Up()));
}

TEST(KMathTest, TrajectoryOutOfReachGivesMinus45) {
    float angle = 0;
    // At speed 1 the longest flat range is 1 / 9.81, about 0.1, far short of 100. The call returns
    // false but still writes the angle, so callers have to look at the return value and not at the
    // angle.
    EXPECT_FALSE(KMath::CalculateTrajectory({0, 0, 0}, {100, 0, 0}, 1, -9.81f, angle));
    EXPECT_FLOAT_EQ(angle, -45.0f);
}

TEST(KMathTest, TrajectoryInReachPitchesUpAndHitsTheTarget) {
    float angle = 0;
    ASSERT_TRUE(KMath::CalculateTrajectory({0, 0, 0}, {10, 0, 0}, 20, -9.81f, angle));
    // Upward pitch is negative here, in degrees, which is why the sign is flipped before the range
    // formula below. That formula gives the same range for the low and the high arc, so the test
    // accepts either.
    EXPECT_LT(angle, 0.0f);
    EXPECT_GT(angle, -90.0f);
    // The flat-ground range at that pitch is the target distance.
    float pitch = -angle * engine::Mathf::Deg2Rad;
    EXPECT_NEAR(20.0f * 20.0f * std::sin(2 * pitch) / 9.81f, 10.0f, 1e-3f);
}

TEST(KMathTest, BallisticPathBoundsAndSamples) {
    // A launch straight up yields no points. This fits a flight bound taken from the angle to the
    // up axis, where sin(0) gives a flight time of 0.
    EXPECT_TRUE(KMath::GetBallisticPath({1, 2, 3}, Vector3::Up(), 10, 0.5f, -10, 100).empty());

    // Four samples fit a flight of 2 seconds cut into steps of 0.5, the same 2 seconds
    // GetTimeOfFlight gives for speed 10, angle PI / 2 and gravity -10. The limit of 100 does not
    // bite here; the limit of 1.0 further down leaves 1.0 / 0.5 = 2 samples.
    std::vector<Vector3> path = KMath::GetBallisticPath({1, 2, 3}, Vector3::Forward(), 10, 0.5f, -10, 100);
    ASSERT_EQ(path.size(), 4u);
    ExpectVector(path[0], {1, 2, 3});
    // The steps bend with the physics gravity, not the argument.
    ExpectVector(path[1], {1, 2, 8});
    // The position moves before the velocity is bent, so the first step stays level and the drop
    // shows only in the second: the speed gained, 9.81 * 0.5, times the step of 0.5 is 9.81 *
    // 0.25.
    ExpectVector(path[2], {1, 2.0f - 9.81f * 0.25f, 13});

    EXPECT_EQ(KMath::GetBallisticPath({}, Vector3::Forward(), 10, 0.5f, -10, 1.0f).size(), 2u);
}

TEST(KMathTest, BallisticPathWithBadBoundsStaysSmall) {
    // A gravity of the wrong sign: negative bound, no points.
    EXPECT_TRUE(KMath::GetBallisticPath({}, Vector3::Forward(), 10, 0.5f, 10, 100).empty());
    // A vanishing gravity: a practically endless flight, capped samples.
    EXPECT_EQ(KMath::GetBallisticPath({}, Vector3::Forward(), 10, 0.5f, -1e-30f, engine::Mathf::Infinity).size(),
              static_cast<size_t>(KMath::kMaxBallisticSamples));
    // A step of zero could not advance the flight, so it is answered with no points and a single
    // error. The size is asserted first because the next line indexes the captured lines.
    engine::LogCapture capture;
    EXPECT_TRUE(KMath::GetBallisticPath({}, Vector3::Forward(), 10, 0.0f, -10, 100).empty());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
}

TEST(KMathTest, HitPositionCastsEachSegmentAndReturnsTheFirstHit) {
    std::vector<std::pair<Vector3, float>> casts;
    kestrun::KPhysicsProbe::SetRaycaster([&](Vector3 origin, Vector3 direction,
                                             float maxDistance) -> std::optional<Vector3> {
        casts.push_back({origin, maxDistance});
        (void)direction;
        // The cast is recorded before this test, so it is the third call that hits. The hit lies
        // one unit below the ray's origin, so returning a path sample instead of the raycaster's
        // answer would fail.
        if (casts.size() == 3) return origin + Vector3{0, -1, 0};
        return std::nullopt;
    });
    Vector3 hit = KMath::GetHitPosition({0, 10, 0}, Vector3::Forward(), 10);
    // Exactly three casts show that the search stops at the first hit. The check is fatal because
    // casts[0] and casts[2] are read below.
    ASSERT_EQ(casts.size(), 3u);
    ExpectVector(casts[0].first, {0, 10, 0});
    EXPECT_NEAR(casts[0].second, 3.5f, 1e-5f);
    ExpectVector(hit, casts[2].first + Vector3{0, -1, 0});
}

TEST(KMathTest, HitPositionWithoutHitsOrGravityEndsWithZero) {
    int casts = 0;
    kestrun::KPhysicsProbe::SetRaycaster([&](Vector3, Vector3, float) -> std::optional<Vector3> {
        ++casts;
        return std::nullopt;
    });
    // A search without a hit answers with the zero vector. The count checked next shows that rays
    // were really cast and that the zero is not an early exit.
    ExpectVector(KMath::GetHitPosition({0, 10, 0}, Vector3::Forward(), 10), Vector3::Zero());
    EXPECT_GT(casts, 0);

    // Weightless: the flight never ends, so the sample cap ends the search.
    kestrun::KPhysicsProbe::SetGravitySource([] { return Vector3::Zero(); });
    casts = 0;
    ExpectVector(KMath::GetHitPosition({0, 10, 0}, Vector3::Forward(), 10), Vector3::Zero());
    // The capped number of samples is joined by one segment fewer, and each segment is cast once.
    EXPECT_EQ(casts, KMath::kMaxBallisticSamples - 1);
}

TEST(KMathTest, StraightLeadAimsAheadOfAMovingTarget) {
    // A target 10 away moving sideways at 1, shot at 10: about one second of flight.
    Vector3 aim = KMath::CalculateMovingTargetProjectileAimPosition({0, 0, 0}, {1, 0, 0}, {0, 0, 10}, 10);
    // The lead is refined once rather than solved exactly. The first guess is 10 / 10 = 1 second,
    // after which the target is sqrt(101) away, about 10.05. The extra 0.05 adds about 0.005
    // seconds, so the aim ends near x 1.005, z 10.
    float t = 1.0f;
    float t2 = t * (std::sqrt(101.0f) - 10.0f) / 10.0f;
    ExpectVector(aim, Vector3{1, 0, 0} * t + (Vector3{0, 0, 10} + Vector3{1, 0, 0} * t2));
    // Starting at the target needs no lead.
    ExpectVector(KMath::CalculateMovingTargetProjectileAimPosition({2, 0, 0}, {1, 0, 0}, {2, 0, 0}, 10),
                 {2, 0, 0});
}

TEST(KMathTest, BallisticLeadPointsFiveUnitsOutAlongTheLaunch) {
    Vector3 start{0, 1, 0};
    // With a gravity argument the result is a point on the launch line, 5 units from the start,
    // and not the place where the target will be. The expected launch is built from the angle
    // CalculateTrajectory gives for the same shot.
    Vector3 aim = KMath::CalculateMovingTargetProjectileAimPosition(start, {0, 0, 0}, {0, 1, 10}, 20, -9.81f);
    float pitch = 0;
    KMath::CalculateTrajectory(start, {0, 1, 10}, 20, -9.81f, pitch);
    Vector3 launch = engine::Quaternion::Euler(-pitch, 0, 0) * Vector3::Forward();
    ExpectVector(aim, start + launch * 5.0f);
    // Start and target coincide, so the distance is zero and a division by it would show up as
    // NaN.
    EXPECT_FALSE(std::isnan(
        KMath::CalculateMovingTargetProjectileAimPosition(start, {1, 0, 0}, start, 20, -9.81f).x));
}

TEST_F(SeededDraws, RandomBoolDrawsOneInteger) {
    bool expected = Expected([] { return Random::Range(0, 2) == 1; });
    // Makes one integer draw, drops it and returns the value after it. Range(0, 2) excludes its
    // upper end for integers, so the draw is 0 or 1.
    uint32_t afterOne = Expected([] {
        Random::Range(0, 2);
        return Random::NextUInt();
    });
    EXPECT_EQ(KMath::RandomBool(), expected);
    EXPECT_EQ(PeekNext(), afterOne);
}

TEST_F(SeededDraws, RandomVectorsDrawThreeFloatsInAxisOrder) {
    // Centre (1, 2, 3) and size (2, 4, 6) give a box from the origin to (2, 4, 6), hence the
    // ranges drawn below.
    Bounds box({1, 2, 3}, {2, 4, 6});
    Vector3 expected = Expected([] {
        float x = Random::Range(0.0f, 2.0f);
        float y = Random::Range(0.0f, 4.0f);
        float z = Random::Range(0.0f, 6.0f);
        return Vector3{x, y, z};
    });
    uint32_t afterThree = Expected([] {
        for (int i = 0; i < 3; ++i) Random::value();
        return Random::NextUInt();
    });
    ExpectVector(KMath::RandomVector3(box), expected);
    EXPECT_EQ(PeekNext(), afterThree);
    // The first helper has moved the source on by three draws, so it is reseeded before the second
    // one is held to the same values.
    Random::InitState(kSeed);
    ExpectVector(kestrun::KBoundsExtension::GetRandomPointInBounds(box), expected);
    EXPECT_EQ(PeekNext(), afterThree);
}

TEST_F(SeededDraws, RandomVectorInAReferencedTransformLandsInWorldSpace) {
    engine::SceneObject* holder = engine::SceneObject::Create("holder");
    holder->transform()->SetPosition({10, 0, 0});
    Vector3 local = Expected([] {
        float x = Random::Range(1.0f, 2.0f);
        float y = Random::Range(3.0f, 4.0f);
        float z = Random::Range(5.0f, 6.0f);
        return Vector3{x, y, z};
    });
    ExpectVector(KMath::RandomVector3({1, 2}, {3, 4}, {5, 6}, holder->transform()), local + Vector3{10, 0, 0});

    // The reference outlives the object it points to. Once the holder is destroyed the helper gets
    // an emptied reference and returns the local point without the offset of 10.
    engine::Ref<engine::Transform> gone = holder->transform();
    engine::Object::DestroyImmediate(holder);
    Random::InitState(kSeed);
    ExpectVector(KMath::RandomVector3({1, 2}, {3, 4}, {5, 6}, gone), local);
}

TEST_F(SeededDraws, PointOutOfBoundsAlternatesSideAndValueDraws) {
    Bounds box(Vector3::Zero(), {2, 2, 2});
    Vector3 expected = Expected([] {
        float axes[3];
        for (float& axis : axes) {
            // Each axis takes two draws, the side first and then the value. Drawing the three
            // sides up front would use the same number of draws but give other points.
            bool below = Random::Range(0, 2) == 1;
            axis = below ? Random::Range(-5.0f, -1.0f) : Random::Range(1.0f, 5.0f);
        }
        return Vector3{axes[0], axes[1], axes[2]};
    });
    ExpectVector(kestrun::KBoundsExtension::GetRandomPointOutOfBounds(box, -5, 5, -5, 5, -5, 5), expected);
}

TEST_F(SeededDraws, PointOutOfBoundsWidensLimitsThatLieInsideTheBox) {
    Bounds box(Vector3::Zero(), {2, 2, 2});
    for (int i = 0; i < 200; ++i) {
        // Each limit pair lies inside the box, which spans -1 to 1, so the range has to be widened
        // to its faces. A point may lie on a face, and each of its three axes has to be outside,
        // not just one.
        Vector3 p = kestrun::KBoundsExtension::GetRandomPointOutOfBounds(box, -0.5f, 0.5f, 0, 0, -0.1f, 0.2f);
        for (float axis : {p.x, p.y, p.z}) EXPECT_TRUE(axis <= -1.0f || axis >= 1.0f) << axis;
    }
}

TEST(DDVectorMathTest, NormalizeReportsTheLengthEvenWhenTooShort) {
    // Starts at an impossible length, so a call that failed to write it would be noticed. The
    // first vector is too short to normalise and gives zero, yet its length is still reported.
    float magnitude = -1;
    ExpectVector(kestrun::DDVectorMath::Normalize(Vector3{0.000001f, 0, 0}, magnitude), Vector3::Zero());
    EXPECT_FLOAT_EQ(magnitude, 0.000001f);
    ExpectVector(kestrun::DDVectorMath::Normalize(Vector3{0, 3, 4}, magnitude), {0, 0.6f, 0.8f});
    EXPECT_FLOAT_EQ(magnitude, 5.0f);
    Vector2 flat = kestrun::DDVectorMath::Normalize(Vector2{3, 4}, magnitude);
    EXPECT_FLOAT_EQ(flat.x, 0.6f);
    EXPECT_FLOAT_EQ(magnitude, 5.0f);
}

TEST(DDVectorMathTest, MidPoints) {
    ExpectVector(kestrun::DDVectorMath::GetMidPoint(Vector3{0, 0, 0}, Vector3{2, 4, 6}), {1, 2, 3});
    std::vector<Vector3> points{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}};
    ExpectVector(kestrun::DDVectorMath::GetMidPoint(points), {1, 1, 0});
    ExpectVector(kestrun::DDVectorMath::GetMidPoint(std::vector<Vector3>{}), Vector3::Zero());
}

TEST(DDVectorMathTest, MidPointOfComponentsCountsMissingOnesInTheDivisor) {
    std::vector<engine::Ref<engine::Transform>> parts;
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("part");
        o->transform()->SetPosition({3, 0, 0});
        parts.push_back(o->transform());
    }
    engine::Object::DestroyImmediate(parts[1]->sceneObject());
    // The destroyed part adds nothing to the sum but still counts in the divisor: three parts at x
    // 3 give 9 / 4 = 2.25, not 3. A null pointer counts the same way below, giving 3 / 2 = 1.5.
    ExpectVector(kestrun::DDVectorMath::GetMidPoint(parts), {2.25f, 0, 0});

    std::vector<engine::SceneObject*> objects{parts[0]->sceneObject(), nullptr};
    ExpectVector(kestrun::DDVectorMath::GetMidPoint(objects), {1.5f, 0, 0});
}

TEST(Vector3DeltaTest, TracksTheChangeSinceThePast) {
    kestrun::Vector3Delta delta;
    // Reset sets past and current together, so the difference starts at zero. SetCurrent moves
    // only the current value, and UpdatePast then brings the past up to it.
    delta.Reset({1, 1, 1});
    ExpectVector(delta.Difference(), Vector3::Zero());
    delta.SetCurrent({3, 1, 0});
    ExpectVector(delta.Past(), {1, 1, 1});
    ExpectVector(delta.Difference(), {2, 0, -1});
    delta.UpdatePast();
    ExpectVector(delta.Difference(), Vector3::Zero());
    ExpectVector(delta.Current(), {3, 1, 0});
}

TEST(ColorHelpersTest, FixedColoursAndChannelReplacement) {
    EXPECT_TRUE(kestrun::ColorUtil::DarkGreen().Equals({0, 0.5f, 0, 1}));
    EXPECT_TRUE(kestrun::ColorUtil::DarkBlue().Equals({0, 0, 0.6f, 1}));
    EXPECT_TRUE(kestrun::ColorUtil::DarkRed().Equals({0.6f, 0, 0, 1}));
    engine::Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_TRUE(kestrun::KColorExtensions::WithAlpha(c, 1).Equals({0.1f, 0.2f, 0.3f, 1}));
    EXPECT_TRUE(kestrun::KColorExtensions::With(c, std::nullopt, 0.9f).Equals({0.1f, 0.9f, 0.3f, 0.4f}));
    // An empty optional keeps its channel, while 0.0 is a real value and replaces alpha.
    EXPECT_TRUE(kestrun::KColorExtensions::With(c, {}, {}, {}, 0.0f).Equals({0.1f, 0.2f, 0.3f, 0.0f}));
}

} // namespace
