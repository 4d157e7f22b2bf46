// The ease curves against their formulas, at the quarter points.

#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/core/types/type_registry.h"
#include "engine/tween/tween_types.h"

namespace engine {
namespace {

// One curve with the values expected at time 0, a quarter, a half, three quarters and 1. The table
// test walks these rows, so a curve without a row is not compared with any numbers.
struct EaseRow {
    Ease ease;
    float at0, at25, at50, at75, at100;
};

// Worked out independently in double precision from the README formulas.
constexpr EaseRow kTable[] = {
    {Ease::Linear, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f},
    {Ease::InSine, 0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f},
    {Ease::OutSine, 0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f},
    {Ease::InOutSine, 0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f},
    {Ease::InQuad, 0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f},
    {Ease::OutQuad, 0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f},
    {Ease::InOutQuad, 0.0f, 0.125f, 0.5f, 0.875f, 1.0f},
    {Ease::InCubic, 0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f},
    {Ease::OutCubic, 0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f},
    {Ease::InOutCubic, 0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f},
    {Ease::InQuart, 0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f},
    {Ease::OutQuart, 0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f},
    {Ease::InOutQuart, 0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f},
    {Ease::InQuint, 0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f},
    {Ease::OutQuint, 0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f},
    {Ease::InOutQuint, 0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f},
    {Ease::InExpo, 0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f},
    {Ease::OutExpo, 0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f},
    {Ease::InOutExpo, 0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f},
    {Ease::InCirc, 0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f},
    {Ease::OutCirc, 0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f},
    {Ease::InOutCirc, 0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f},
    {Ease::InElastic, 0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f},
    {Ease::OutElastic, 0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f},
    {Ease::InOutElastic, 0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f},
    {Ease::InBack, 0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f},
    {Ease::OutBack, 0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f},
    {Ease::InOutBack, 0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f},
    {Ease::InBounce, 0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f},
    {Ease::OutBounce, 0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f},
    {Ease::InOutBounce, 0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f},
};

TEST(EaseTest, EveryCurveMatchesItsTableAndHitsItsEndsExactly) {
    for (const EaseRow& row : kTable) {
        // All rows share the same assertion lines, so the trace adds the ease's number to a
        // failure to tell which curve broke.
        SCOPED_TRACE(static_cast<int>(row.ease));
        // Both ends are compared exactly, because the tween tests expect a finished tween to sit
        // on its end value without rounding error. The points between allow 2e-6 for float
        // arithmetic against values worked out in double.
        EXPECT_EQ(EvaluateEase(row.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EvaluateEase(row.ease, 0.25f), row.at25, 2e-6f);
        EXPECT_NEAR(EvaluateEase(row.ease, 0.5f), row.at50, 2e-6f);
        EXPECT_NEAR(EvaluateEase(row.ease, 0.75f), row.at75, 2e-6f);
        EXPECT_EQ(EvaluateEase(row.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, UnsetEasesAsTheDefaultAndTimeIsClamped) {
    // At a quarter the curves lie far apart (Linear gives 0.25, OutQuad 0.4375), so falling back
    // to the wrong curve would show.
    EXPECT_EQ(EvaluateEase(Ease::Unset, 0.25f), EvaluateEase(kDefaultEase, 0.25f));
    // The Back curves leave the range 0 to 1 on purpose, so only the time is clamped, not the
    // result. Unclamped, InBack at time 2 would give about 14.8 instead of 1.
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -1.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InBack, 2.0f), 1.0f);
}

TEST(EaseTest, ContentNamesEasesWithTheirNumbers) {
    RegisterTweenTypes();
    const TypeInfo& ease = TypeOf<Ease>();
    // An assertion that ends the test here, since the next line dereferences the result.
    ASSERT_NE(ease.FindEnumName("OutBack"), nullptr);
    // Fixes the numbers themselves: an ease inserted before OutBack would shift it from 27 and
    // fail here.
    EXPECT_EQ(ease.FindEnumName("OutBack")->value, 27);
    EXPECT_EQ(ease.FindEnumValue(31)->name, "InOutBounce");
    EXPECT_EQ(ease.FindEnumValue(static_cast<int>(kDefaultEase))->name, "OutQuad");
}

} // namespace
} // namespace engine
