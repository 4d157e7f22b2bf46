/*
 * Pins down the edge cases of the studio's extension helpers for lists, maps, vectors, curves,
 * comparisons, transforms, rigidbodies, boxed values and routines. Most tests call static helpers
 * directly and compare results with small hand-computed values, including null, empty and
 * out-of-range input. The routine test also steps the application, since its callbacks depend on
 * elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/rigidbody.h"
#include "studio/extensions/animation_curve_extensions.h"
#include "studio/extensions/compare_extensions.h"
#include "studio/extensions/dictionary_extensions.h"
#include "studio/extensions/list_extensions.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/extensions/scene_behaviour_extensions.h"
#include "studio/extensions/scene_object_extensions.h"
#include "studio/extensions/transform_extensions.h"
#include "studio/extensions/vector_extensions.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using velmor::ArrayExtensions;
using velmor::ListExtensions;
using velmor::V3AxisCombination;
using velmor::Vector3Extensions;

TEST(ListExtensions, FindIndexCountsWhereIndexOfGivesMinusOne) {
    const std::vector<int> values = {4, 5, 6};
    struct Case {
        int wanted;
        int findIndex;
        int indexOf;
    };
    for (const Case& c : std::vector<Case>{{4, 0, 0}, {6, 2, 2}, {9, 3, -1}}) {
        const auto is = [&c](int v) { return v == c.wanted; };
        // For the absent 9, FindIndex counts past all three elements and returns 3, the size, so
        // its result must be checked against the size before it is used as an index.
        EXPECT_EQ(ArrayExtensions::FindIndex(values, is), c.findIndex);
        EXPECT_EQ(ArrayExtensions::IndexOf(values, is), c.indexOf);
    }
}

TEST(ListExtensions, WalksToleratesNoListAndSeeAppendedElements) {
    std::vector<int> list = {1, 2};
    EXPECT_TRUE(ListExtensions::AddIfNotExists(list, 3));
    EXPECT_FALSE(ListExtensions::AddIfNotExists(list, 3));
    EXPECT_EQ(ListExtensions::First(list, [](int v) { return v > 1; }), 2);
    // A null list is treated as having no match and yields the default value, 0, which looks the
    // same as finding a 0.
    EXPECT_EQ(ListExtensions::First<int>(nullptr, [](int) { return true; }), 0);

    std::vector<std::string> seen;
    ListExtensions::ForEach(&list, [&](int v, int i, const std::string& p) {
        seen.push_back(p + std::to_string(i) + ":" + std::to_string(v));
        // Appends during the walk, which ForEach must survive by checking the size again as it
        // goes. The list is {1, 2, 3}, so the 9 becomes index 3 and is visited too. Appending just
        // for 1 keeps the walk finite.
        if (v == 1) list.push_back(9);
    }, std::string("#"));
    EXPECT_EQ(seen, (std::vector<std::string>{"#0:1", "#1:2", "#2:3", "#3:9"}));

    const float max = ListExtensions::Reduce(&list, &ListExtensions::ReturnMaxFloat,
                                             [](int v) { return static_cast<float>(v); }, 0.0f,
                                             std::function<bool(const int&)>([](const int& v) { return v == 9; }));
    // The last argument marks elements to leave out: 9 is skipped, so the maximum is 3.
    EXPECT_EQ(max, 3.0f);
    // With no list, the starting value 5 comes back untouched.
    EXPECT_EQ(ListExtensions::Reduce<int>(nullptr, &ListExtensions::ReturnMinFloat, [](int) { return 0.0f; }, 5.0f),
              5.0f);
    EXPECT_EQ(ArrayExtensions::GetRandom<int>(nullptr), 0);
    const std::vector<int> none;
    EXPECT_EQ(ArrayExtensions::GetRandom(&none), 0);
}

TEST(ListExtensions, ShuffleIsSeedable) {
    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    ListExtensions::SeedShuffle(42);
    ListExtensions::Shuffle(a);
    ListExtensions::SeedShuffle(42);
    ListExtensions::Shuffle(b);
    // Reseeding with the same number must repeat the same permutation. The sorted comparison below
    // checks that no element was lost or doubled.
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(DictionaryExtensions, SortOrdersByKey) {
    engine::OrderedMap<int, std::string> d{{3, "c"}, {1, "a"}, {2, "b"}};
    velmor::DictionaryExtensions::Sort(d);
    EXPECT_EQ(d.EntryAt(0).first, 1);
    // The value travels with its key: "c" moves from the first place to the last along with 3.
    EXPECT_EQ(d.EntryAt(2).second, "c");
    engine::OrderedMap<int, std::string> empty;
    velmor::DictionaryExtensions::Sort(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(VectorExtensions, AxisTablesAndSignedPower) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{4, 6, 3};
    // A value outside the named combinations, used to reach the fallback of each helper.
    const auto bad = static_cast<V3AxisCombination>(9);
    // The differences are 3, 4 and 0, so XY gives the root of 9 + 16, which is 5, and XZ squared
    // gives 9. As z is equal, 5 is also the full distance.
    EXPECT_EQ(Vector3Extensions::ToDistance(a, b, V3AxisCombination::XY), 5.0f);
    EXPECT_EQ(Vector3Extensions::ToDistanceSqr(a, b, V3AxisCombination::XZ), 9.0f);
    EXPECT_EQ(Vector3Extensions::ToDistance(a, b, bad), 5.0f);
    // For an unknown combination, Set returns its first vector unchanged and CreateRandomVector
    // returns zero.
    EXPECT_TRUE(Vector3Extensions::Set(a, b, bad).Equals(a));
    EXPECT_TRUE(Vector3Extensions::Set(a, b, V3AxisCombination::YZ).Equals({1, 6, 3}));
    EXPECT_TRUE(Vector3Extensions::CreateRandomVector(bad, 1, 2).Equals(Vector3::Zero()));
    // Equal bounds take the chance out of the result: chosen axes become 2 and the other stays 0.
    EXPECT_TRUE(Vector3Extensions::CreateRandomVector(V3AxisCombination::XZ, 2, 2).Equals({2, 0, 2}));

    // The power is taken of the magnitude and the sign put back, so -2 to the power 2 is -4. With
    // exponent 0 a zero component becomes 1, not 0.
    EXPECT_TRUE(Vector3Extensions::GetSignedPower({0, -2, 3}, 0.0f).Equals({1, -1, 1}));
    EXPECT_TRUE(Vector3Extensions::GetSignedPower({-2, 2, 0}, 2.0f).Equals({-4, 4, 0}));
    // An empty optional leaves its axis alone, so x keeps 1 while y becomes 9.
    EXPECT_TRUE(Vector3Extensions::WithValues(a, {}, 9.0f).Equals({1, 9, 3}));
    // The lower bound is given as a magnitude: 2 and 3 mean the range -2 to 3.
    EXPECT_TRUE(Vector3Extensions::GetClamped({-5, 5, 1}, 2.0f, 3.0f).Equals({-2, 3, 1}));
    // A flag given as false still selects its axis.
    EXPECT_TRUE(Vector3Extensions::WithRandom(a, 2, 2, {}, false).Equals({2, 2, 3}));
    // The distance is not capped at the target: 3 along the direction passes the target at 1.
    EXPECT_TRUE(Vector3Extensions::TowardsTarget({0, 0, 0}, {1, 0, 0}, 3).Equals({3, 0, 0}));
    // The line is not cut off at its second argument: x = 5 lies beyond 2 and is kept.
    EXPECT_TRUE(Vector3Extensions::NearestPointOnLine({0, 0, 0}, {2, 0, 0}, {5, 4, 0}).Equals({5, 0, 0}));
}

TEST(AnimationCurveExtensions, IntegralsAndArea) {
    const engine::AnimationCurve line = engine::AnimationCurve::Linear(0, 0, 1, 2);
    // The curve is y = 2x, so its area from 0 to 1 is 1, and a single trapezoid, (0 + 2) / 2, is
    // already exact.
    EXPECT_NEAR(velmor::AnimationCurveExtensions::Integrate(line, 0, 1, 1), 1.0f, 1e-6f);
    EXPECT_NEAR(velmor::AnimationCurveExtensions::IntegrateNew(line, 0, 1, 4), 1.0f, 1e-6f);
    // The area of 1 is scaled by the width 2 and the height 3.
    EXPECT_NEAR(velmor::AnimationCurveExtensions::AreaUnderCurve(line, 2, 3), 6.0f, 1e-5f);
    // A single key spans no interval, so the area is 0 whatever its value.
    EXPECT_EQ(velmor::AnimationCurveExtensions::AreaUnderCurve(engine::AnimationCurve({{0, 5}}), 1, 1), 0.0f);
    // A step of 1e-6 in single precision: a few percent off.
    EXPECT_NEAR(velmor::AnimationCurveExtensions::Differentiate(line, 0.5f), 2.0f, 0.2f);

    const engine::AnimationCurve slope = velmor::AnimationCurveExtensions::Derivative(line, 10, 0.5f);
    EXPECT_EQ(slope.length(), 2); // a near-constant slope simplifies to its ends
    EXPECT_NEAR(slope.Evaluate(0.5f), 2.0f, 0.2f);
    // With zero tolerance nothing is simplified away and all 10 samples remain as keys.
    EXPECT_EQ(velmor::AnimationCurveExtensions::Derivative(line, 10, 0.0f).length(), 10);
}

TEST(CompareExtensions, EmptyEntriesSortFirst) {
    SceneObject* low = SceneObject::Create("low");
    SceneObject* high = SceneObject::Create("high");
    high->transform()->SetPosition({0, 5, 0});
    EXPECT_EQ(velmor::CompareExtensions::CompareTransformsByYPosition(nullptr, nullptr), 0);
    // A null entry sorts before any real object, and two nulls are equal, which keeps the ordering
    // consistent for a sort.
    EXPECT_EQ(velmor::CompareExtensions::CompareSceneobjectsByYPosition(nullptr, low), -1);
    EXPECT_EQ(velmor::CompareExtensions::CompareSceneobjectsByYPosition(high, low), 1);
    EXPECT_EQ(velmor::CompareExtensions::CompareSceneobjectsByYPosition(low, low), 0);
}

TEST(TransformExtensions, TraversalVisitsEveryNode) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a");
    SceneObject* deep = SceneObject::Create("deep");
    a->transform()->SetParent(root->transform());
    deep->transform()->SetParent(a->transform());
    SceneObject::Create("b")->transform()->SetParent(root->transform());

    EXPECT_EQ(velmor::TransformExtensions::FindDeepChild(*root->transform(), "deep"), deep->transform());
    EXPECT_EQ(velmor::TransformExtensions::FindDeepChild(*root->transform(), "none"), nullptr);
    std::vector<std::string> visited;
    const bool all = velmor::TransformExtensions::TraverseExecuteAndCheck(*root->transform(), [&](engine::Transform& t) {
        visited.push_back(t.sceneObject()->name());
        // Returning false at "a" does not end the walk. Its child "deep" and its sibling "b" are
        // still visited, parent before children, and the false shows just in the combined result.
        return t.sceneObject()->name() != "a";
    });
    EXPECT_FALSE(all);
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "deep", "b"}));
}

TEST(RigidbodyExtension, HalfRateConventionAndGroupFlags) {
    // A full turn of 360 degrees maps to pi, not two pi: the helper halves the usual conversion,
    // and its inverse doubles it back.
    EXPECT_NEAR(velmor::RigidbodyExtension::ToAngularVelocity(360.0f), 3.14159265f, 1e-5f);
    EXPECT_NEAR(velmor::RigidbodyExtension::FromAngularVelocity(3.14159265f), 360.0f, 1e-3f);

    SceneObject* body = SceneObject::Create("Body");
    SceneObject* limb = SceneObject::Create("Limb");
    limb->transform()->SetParent(body->transform());
    auto* rb = body->AddComponent<engine::Rigidbody>();
    auto* limbBody = limb->AddComponent<engine::Rigidbody>();
    velmor::RigidbodyExtension::SetRigidbodyKinematics(*rb, true, false, false);
    // The call on the parent skips the body passed in and changes the one found on its child.
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_TRUE(limbBody->isKinematic);
}

TEST(SceneObjectExtensions, CastAndConvert) {
    using velmor::SceneObjectExtensions;
    using engine::Boxed;
    EXPECT_EQ(SceneObjectExtensions::CastObject<int>(Boxed()), 0);
    EXPECT_EQ(SceneObjectExtensions::CastObject<int>(Boxed::Of(4)), 4);
    // Casting demands the exact boxed type, so a float holding 4 is refused. ConvertObject below
    // is the one that changes types.
    EXPECT_THROW(SceneObjectExtensions::CastObject<int>(Boxed::Of(4.0f)), engine::InvalidCastError);

    EXPECT_EQ(SceneObjectExtensions::ConvertObject<int>(Boxed::Of(std::string("12"))), 12);
    EXPECT_EQ(SceneObjectExtensions::ConvertObject<int>(Boxed::Of(2.5)), 2);
    EXPECT_EQ(SceneObjectExtensions::ConvertObject<int>(Boxed::Of(true)), 1);
    EXPECT_EQ(SceneObjectExtensions::ConvertObject<float>(Boxed::Of(3)), 3.0f);
    EXPECT_EQ(SceneObjectExtensions::ConvertObject<std::string>(Boxed::Of(1.5f)), "1.5");
    EXPECT_THROW(SceneObjectExtensions::ConvertObject<int>(Boxed::Of(std::string("1.5"))), engine::FormatError);
    // 70000 exceeds the int16_t maximum of 32767 and must throw; wrapping round would silently
    // give 4464.
    EXPECT_THROW(SceneObjectExtensions::ConvertObject<int16_t>(Boxed::Of(70000)), engine::ArgumentOutOfRangeError);
}

// Adds nothing to Component; it is just something for routines to run on.
class Host : public engine::Component {};

TEST(SceneBehaviourExtensions, CleanRestartStopsTheOldRoutine) {
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    engine::RoutineHandle handle;
    velmor::SceneBehaviourExtensions::StartCleanRoutine(
        *host, velmor::SceneBehaviourExtensions::SetInterval([&ticks] { ++ticks; }, 0.1f), handle);
    // Copied before the restart overwrites handle, as otherwise the old routine could no longer be
    // asked whether it stopped.
    const engine::RoutineHandle first = handle;
    velmor::SceneBehaviourExtensions::StartCleanRoutine(
        *host, velmor::SceneBehaviourExtensions::SetInterval([&ticks] { ticks += 10; }, 0.1f), handle);
    EXPECT_FALSE(first.IsRunning());
    // 0.15 s covers one delay of 0.1 s but not two. Had the old routine survived, ticks would be
    // 11.
    engine::Application::Step(0.15f);
    EXPECT_EQ(ticks, 10); // the first call comes after one delay, from the new routine only

    velmor::SceneBehaviourExtensions::StopIfNotNull(*host, handle);
    // A set handle therefore does not mean a running routine; ask IsRunning for that.
    EXPECT_TRUE(static_cast<bool>(handle)); // left set
    engine::Application::Step(0.15f);
    EXPECT_EQ(ticks, 10);

    int fired = 0;
    velmor::SceneBehaviourExtensions::SetTimeout(*host, [&fired] { ++fired; }, 0.1f);
    engine::Application::Step(0.15f);
    // The second step gives a repeating timer the chance to fire again, so a count of 1 shows the
    // timeout is single-shot.
    engine::Application::Step(0.15f);
    EXPECT_EQ(fired, 1);
}

} // namespace
