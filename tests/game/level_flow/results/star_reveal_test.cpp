// The star reveal's timing on scaled game time.

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "game/level_flow/results/star_reveal.h"

namespace game {
namespace {

// Drives a two-star reveal in 0.01 s frames and records when each of three star objects first
// becomes active and when Step() reports the end. Each pass samples before the clock advances, so
// the first sample is at time 0. The tolerance of 0.011 allows for one frame of rounding plus
// float error.
TEST(StarRevealTiming, TwoOfThreeStarsAppearAt125And150AndTheRevealEndsAt200) {
    engine::Application::SetPlaying(true);
    auto* parent = engine::SceneObject::Create("RealStars");
    std::vector<engine::SceneObject*> stars;
    for (int i = 0; i < 3; ++i) {
        stars.push_back(engine::SceneObject::Create("Star" + std::to_string(i)));
        stars.back()->transform()->SetParent(parent->transform());
    }
    const float start = engine::Time::time();
    StarReveal reveal(parent, [] { return 2; });
    for (auto* star : stars) EXPECT_FALSE(star->activeSelf());
    std::vector<float> shownAt(3, -1.0f);
    float endedAt = -1.0f;
    // The 400-frame limit is 4 s, twice the expected end, so a reveal that never finishes fails
    // the checks below instead of hanging.
    for (int frame = 0; frame < 400 && endedAt < 0.0f; ++frame) {
        const bool ended = reveal.Step();
        const float t = engine::Time::time() - start;
        for (int i = 0; i < 3; ++i)
            if (stars[static_cast<size_t>(i)]->activeSelf() && shownAt[static_cast<size_t>(i)] < 0.0f)
                shownAt[static_cast<size_t>(i)] = t;
        if (ended) endedAt = t;
        engine::Application::Step(0.01f);
    }
    EXPECT_NEAR(shownAt[0], 1.25f, 0.011f);
    EXPECT_NEAR(shownAt[1], 1.50f, 0.011f);
    EXPECT_LT(shownAt[2], 0.0f) << "the third star stays hidden";
    EXPECT_NEAR(endedAt, 2.0f, 0.011f);
}

} // namespace
} // namespace game
