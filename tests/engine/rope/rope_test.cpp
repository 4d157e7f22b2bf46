// Blueprints, the solver's constraints, pins and the length cursor.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "rope_scene.h"

namespace engine::test {
namespace {

class RopeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::SetFixedDeltaTime(0.02f); }
    void TearDown() override { ResetEngineState(); }
};

TEST_F(RopeTest, ABlueprintFromTwoPointsPlacesParticlesAlongThePathAndKeepsThePool) {
    auto* bp = DataAsset::Create<RopeBlueprint>();
    bp->thickness = 0.05f;
    bp->pooledParticles = 20;
    bp->path.AddControlPoint({0, 0, 0}, {}, {0.05f, 0, 0}, Vector3::Up(), 0.1f, 0.1f, 1, kRopeFilter, Color{}, "Hook start");
    bp->path.AddControlPoint({2, 0, 0}, {-0.05f, 0, 0}, {}, Vector3::Up(), 0.1f, 0.1f, 1, kRopeFilter, Color{}, "Hook end");
    bp->GenerateImmediate();
    // 2 m holds 20 gaps of 0.1 m, hence 21 particles; the 20 pooled ones are added to the total
    // but stay inactive.
    EXPECT_EQ(bp->activeParticleCount(), 21) << "2 m at 0.1 m apart";
    EXPECT_EQ(bp->particleCount(), 41);
    for (int i = 0; i < bp->activeParticleCount(); ++i) {
        EXPECT_NEAR(bp->positions()[static_cast<size_t>(i)].x, 0.1f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(bp->positions()[static_cast<size_t>(i)].y, 0.0f, 1e-6f);
    }
    // An inverse mass of 10 is 0.1 kg for the particle.
    EXPECT_NEAR(bp->invMasses()[0], 10.0f, 1e-4f);
    EXPECT_EQ(bp->filters()[5], kRopeFilter);

    // Capturing starts after the good generation, so the single error belongs to the empty path.
    // The active count must then fall from 21 to 0 instead of keeping the old result.
    LogCapture log;
    bp->path.Clear();
    bp->GenerateImmediate();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one control point is not a path";
    EXPECT_EQ(bp->activeParticleCount(), 0);
}

TEST_F(RopeTest, APinnedRopeSagsAndComesToRestWithoutNaN) {
    RopeSolver* solver = MakeSolver();
    // Damping takes the swing out of the rope so that it can be at rest within the ten simulated
    // seconds.
    solver->damping = 0.5f;
    RopeCollider* a = MakePin({0, 5, 0});
    RopeCollider* b = MakePin({4, 5, 0});
    Rope* rope = MakeRope(solver, a, b, 5.0f);
    EXPECT_NEAR(rope->restLength(), 5.0f, 1e-3f);
    std::vector<int> chain;
    float lastLow = 0.0f;
    Vector3 midAt9s{};
    for (int s = 0; s < 500; ++s) {
        // Taken before step 450 runs, so 9 s have passed and 50 steps remain. The chain was filled
        // by the previous pass; on the first pass it is still empty.
        if (s == 450) midAt9s = solver->positions[chain[chain.size() / 2]];
        RunSteps(1);
        rope->ActiveParticles(chain);
        // Starts above the pins' height of 5, so any particle of a hanging rope lowers it.
        float low = 10.0f;
        for (int i : chain) {
            ASSERT_TRUE(std::isfinite(solver->positions[i].y)) << "step " << s;
            low = std::min(low, solver->positions[i].y);
        }
        lastLow = low;
    }
    // Pulled into a V, 5 m across 4 m would reach sqrt(2.5² - 2²) = 1.5 m down, to a height of
    // 3.5. The lower bound of 3 leaves room for some stretch.
    EXPECT_LT(lastLow, 4.0f) << "a 5 m rope across 4 m sags well below its pins";
    EXPECT_GT(lastLow, 3.0f);
    EXPECT_NEAR(solver->positions[chain.front()].x, 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(solver->positions[chain.back()], {4, 5, 0}), 0.0f, 1e-4f);
    EXPECT_LT(Vector3::Distance(midAt9s, solver->positions[chain[chain.size() / 2]]), 0.05f)
        << "at rest: the middle moves less than 5 cm over the last second";
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

class RopeLengthTest : public ::testing::Test {
protected:
    void SetUp() override { Time::SetFixedDeltaTime(0.02f); }
    void TearDown() override { ResetEngineState(); }
};

TEST_F(RopeLengthTest, ChangeLengthGrowsAndShrinksTheActiveCountUpToThePool) {
    RopeSolver* solver = MakeSolver();
    // Drawn at 1 m the rope has 11 particles, and the pool of 20 lets it reach 31, which is 3 m.
    Rope* rope = MakeRope(solver, MakePin({0, 5, 0}), MakePin({1, 5, 0}), 1.0f, kRopeFilter, 20);
    RopeCursor* cursor = rope->sceneObject()->GetComponent<RopeCursor>();
    EXPECT_EQ(rope->activeParticleCount(), 11);
    struct Case {
        float length;
        int active;
    };
    // The cases run on the same rope, each starting from the last one's length. Shrinking to 1.5 m
    // must hand particles back, or the growth to 31 would not fit, and 10 m stops at the same 31.
    for (Case c : {Case{2.0f, 21}, Case{1.5f, 16}, Case{3.0f, 31}, Case{10.0f, 31}, Case{0.5f, 6}}) {
        cursor->ChangeLength(c.length);
        EXPECT_EQ(rope->activeParticleCount(), c.active) << c.length;
        EXPECT_NEAR(rope->restLength(), std::min(c.length, 3.0f), 1e-3f) << "capped by the pool of 20";
        // Stepping between changes lets the solver work with each new count before the next
        // change.
        RunSteps(5);
    }
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    EXPECT_EQ(static_cast<int>(chain.size()), 6);
    // At 0.5 m the rope is shorter than the 1 m between its pins, yet its last particle must stay
    // on the pin.
    EXPECT_NEAR(Vector3::Distance(solver->positions[chain.back()], {1, 5, 0}), 0.0f, 1e-4f) << "the end stays pinned";
}

TEST_F(RopeLengthTest, ARopePinnedToAMovingKinematicColliderFollowsIt) {
    RopeSolver* solver = MakeSolver();
    RopeCollider* a = MakePin({0, 5, 0});
    RopeCollider* b = MakePin({2, 5, 0});
    Rigidbody* body = b->sceneObject()->AddComponent<Rigidbody>();
    body->isKinematic = true;
    Rope* rope = MakeRope(solver, a, b, 2.5f);
    std::vector<int> chain;
    for (int s = 0; s < 100; ++s) {
        // 0.02 m per 0.02 s step is 1 m/s, so the target reaches z = 2 after 100 steps. The pins
        // are then about 2.83 m apart, more than the 2.5 m rope, so the end has to follow against
        // its pull.
        body->MovePosition({2, 5, 0.02f * static_cast<float>(s + 1)});
        RunSteps(1);
    }
    rope->ActiveParticles(chain);
    Vector3 end = solver->positions[chain.back()];
    // Compares with where the collider is now, not with the last requested position, so the check
    // is about the pin and not about how the body moves.
    EXPECT_NEAR(Vector3::Distance(end, b->transform()->position()), 0.0f, 1e-3f);
    EXPECT_GT(b->transform()->position().z, 1.9f);
}

} // namespace
} // namespace engine::test
