/*
 * Checks that reseeding the random generator replays its draws, that integer and float ranges
 * treat their upper ends differently, and that layer names, numbers and mask bits agree.
 */
#include <gtest/gtest.h>

#include "engine/core/scene/layer_mask.h"
#include "engine/core/loop/random.h"

namespace {

TEST(RandomTest, SeededDrawsRepeatAndRangesKeepTheirEnds) {
    engine::Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(engine::Random::value());
    // The same seed must restart the sequence, so the values are compared exactly and not within a
    // tolerance.
    engine::Random::InitState(42);
    for (float f : first) EXPECT_EQ(engine::Random::value(), f);

    bool sawLow = false, sawHigh = false;
    // With three possible values, 2000 draws are ample to meet both 0 and 2.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(0, 3); // upper end excluded
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = engine::Random::Range(-1.0f, 1.0f); // both ends included
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range yields its lower end, although the upper end is otherwise excluded.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_FLOAT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(LayerMaskTest, NamesAndMasks) {
    engine::LayerMask::SetLayerName(6, "Pins");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Pins"), 6);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(0), "Default");
    engine::LayerMask mask = engine::LayerMask::GetMask({"Default", "Pins"});
    // Layer n is bit n: layers 0 and 6 give 1 + 64 = 65.
    EXPECT_EQ(mask.value, (1u << 0) | (1u << 6));
    EXPECT_TRUE(mask.Contains(6));
    EXPECT_FALSE(mask.Contains(7));
}

} // namespace
