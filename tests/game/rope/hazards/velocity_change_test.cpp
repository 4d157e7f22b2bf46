// Velocity-change reports on a real body: the threshold, the time span, the
// direction test, filters, the end of watching, and the three listeners.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/rope/hazards/dx_options.h"
#include "game/rope/hazards/velocity_change_handler.h"
#include "game/rope/hazards/velocity_change_listeners.h"

namespace game::test {
namespace {

using engine::Vector3;

// One frame and one physics step have this same length, so frame counts in the tests turn directly
// into time: Step(5) is 0.1 s of both.
constexpr float kStep = 0.02f;

class VelocityChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPlaying(true);
        engine::Time::SetFixedDeltaTime(kStep);
        object = engine::SceneObject::Create("Hazard");
        // Inactive until Begin, so a test can still set handler fields and add filters or
        // listeners before anything on the object becomes active.
        object->SetActive(false);
        body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        handler = object->AddComponent<VelocityChangeHandler>();
        handler->useDXDebugger = false;
        // Two and a half steps: a change one step after a report falls inside the span, while one
        // after Step(5) falls outside it.
        handler->minTriggerTimeSpan = 0.05f;
    }
    // Call this once, after the handler and its companions are configured. The report callback is
    // attached before StartCalculation, so no report from the watching is missed, and one frame
    // runs between activation and the start.
    void Begin() {
        object->SetActive(true);
        handler->OnVelocityChanged += kestrun::Action<float>([this](float change) { reports.push_back(change); });
        Step(1);
        handler->StartCalculation();
    }
    // Sets the velocity, then runs one physics step.
    void Push(Vector3 v) {
        body->SetVelocity(v);
        Step(1);
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Application::Step(kStep);
    }

    engine::SceneObject* object = nullptr;
    engine::Rigidbody* body = nullptr;
    VelocityChangeHandler* handler = nullptr;
    std::vector<float> reports;
};

TEST_F(VelocityChangeTest, AChangeOfExactlyTheThresholdCountsAndOneBelowDoesNot) {
    handler->velocityChangeEventTreshold = 0.5f;
    Begin();
    Push({0, 0, 0.49f});
    EXPECT_TRUE(reports.empty());
    Step(5);
    // A report of 0.5 and not 0.01 shows that the unreported 0.49 did not become the speed to
    // compare with.
    Push({0, 0, 0.5f});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], 0.5f);
    EXPECT_FLOAT_EQ(handler->lastSpeed(), 0.5f);
}

TEST_F(VelocityChangeTest, ASecondChangeWithinTheTimeSpanIsNotReportedEvenWhenLarger) {
    Begin();
    Push({0, 0, 1});
    Push({0, 0, 5}); // 0.02 s later
    EXPECT_EQ(reports, std::vector<float>{1.0f});
    // Three more steps bring the time since the first report to about 0.08 s, past the 0.05 s
    // span. The speed has not moved since the refusal, yet 5 - 1 = 4 is reported, because the
    // comparison is with the last reported speed and not with the previous frame.
    Step(3); // the span has passed: the held speed is reported against the last report's
    EXPECT_EQ(reports, (std::vector<float>{1.0f, 4.0f}));
}

TEST_F(VelocityChangeTest, AFilterRefusalKeepsTheLastSpeed) {
    auto* filter = object->AddComponent<TransformDirectionVCF>();
    // Only changes along z pass. The push to (2,0,0) has no z part at all, while (-2,0,3) has a z
    // share of about 0.83 when normalised, above the 0.5 needed.
    filter->_acceptedAxis = {0, 0, 1};
    filter->_acceptThreshold = 0.5f;
    Begin();
    Push({2, 0, 0}); // sideways: refused
    EXPECT_TRUE(reports.empty());
    EXPECT_FLOAT_EQ(handler->lastSpeed(), 0.0f);
    Step(5);
    Push({0, 0, 3}); // the change along z from the refused (2,0,0) is (-2,0,3): passes
    // Had the refused speed 2 been kept, this report would be 1.
    EXPECT_EQ(reports, std::vector<float>{3.0f}) << "measured against the older speed";
}

TEST_F(VelocityChangeTest, MovingBackwardsFailsTheDirectionTest) {
    // Watching starts with the body already moving forward at 2, so the turn to -3 is a large
    // change, and only the minimum of 0 on the signed speed holds the report back.
    body->SetVelocity({0, 0, 2});
    handler->calculateDirection = true;
    handler->minVelocityToSendEvent = 0.0f;
    Begin();
    Push({0, 0, -3});
    EXPECT_TRUE(reports.empty()) << "signed speed -3 is below 0";
    Step(5);
    Push({0, 0, 0});
    EXPECT_EQ(reports.size(), 1u) << "at rest counts as moving forward";
}

TEST_F(VelocityChangeTest, WatchingEndsAfterTheDisableTimer) {
    Begin();
    // 5 s at 0.02 s a step is 250 frames; the two extra cover rounding in the division and the
    // frame on which the timer runs out. The test sets no timer, so the 5 s rests on the handler's
    // default.
    Step(static_cast<int>(5.0f / kStep) + 2);
    EXPECT_FALSE(handler->started());
    Push({0, 0, 20});
    EXPECT_TRUE(reports.empty());
}

TEST_F(VelocityChangeTest, TheConsoleOptionSetsTheTimeSpan) {
    // Set before Begin, since the handler takes the option over during start-up. It must replace
    // the 0.05 that SetUp wrote.
    DXOptions::Current().minTriggerTimeSpan = 0.3f;
    handler->useDXDebugger = true;
    Begin();
    EXPECT_FLOAT_EQ(handler->minTriggerTimeSpan, 0.3f);
}

TEST_F(VelocityChangeTest, TheRagdollListenerReactsToTheFirstReportOnly) {
    auto* ragdoll = object->AddComponent<velmor::RagdollController>();
    auto* listener = object->AddComponent<RagdollVelocityChangeListener>();
    listener->_ragdollController = ragdoll;
    Begin();
    EXPECT_FALSE(ragdoll->ConvertedToRagdoll());
    Push({0, 0, 3});
    EXPECT_TRUE(ragdoll->ConvertedToRagdoll());
    Step(5);
    // From 3 to 8 after 0.1 s is a change of 5 outside the time span, so the handler does report
    // twice and the ragdoll simply stays converted.
    Push({0, 0, 8});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(ragdoll->ConvertedToRagdoll());
}

TEST_F(VelocityChangeTest, TheParticleListenerEmitsTheRoundedClampedCount) {
    engine::SceneObject* burst = engine::SceneObject::Create("Burst");
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    auto* listener = object->AddComponent<ParticleSystemVelocityChangeListener>();
    listener->_particles = {particles};
    listener->minEmit = 2;
    listener->maxEmit = 10;
    listener->emitMultiplier = 4;
    // 1.6 times 4 is 6.4, which becomes 6. The next call gives -4, which is raised to minEmit, so
    // a negative change still emits 2. Both calls go straight to the listener, without Begin or
    // the handler.
    listener->EmitAllParticles(1.6f);
    listener->EmitAllParticles(-1.0f);
    std::vector<int> counts;
    for (const auto& call : particles->calls())
        if (call.kind == engine::ParticleSystem::CallKind::Emit) counts.push_back(call.count);
    EXPECT_EQ(counts, (std::vector<int>{6, 2}));
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(VelocityChangeTest, TheHapticListenerPlaysThePresetByTheConsoleDefaults) {
    auto* listener = object->AddComponent<HapticVelocityChangeListener>();
    engine::Haptics::SetActive(true);
    // The call list is shared by the whole process, so the test measures growth from here instead
    // of expecting an exact size.
    const size_t before = engine::Haptics::calls().size();
    Begin();
    Push({0, 0, 3});
    ASSERT_EQ(engine::Haptics::calls().size(), before + 1);
    EXPECT_EQ(engine::Haptics::calls().back().kind, engine::Haptics::CallKind::Preset);
    EXPECT_EQ(engine::Haptics::calls().back().type, engine::HapticType::LightImpact);

    // From here the listener's own fields decide the intensity.
    listener->useDXDebugger = false;
    listener->incremental = true;
    listener->hapticIntensityMultiplier = 0.25f;
    listener->maxIntensity = 1.0f;
    // The sign is dropped: 2 times 0.25 is 0.5. With incremental on, this result is kept and the
    // next call adds its own 0.5 to reach 1.0, so the order of the two calls matters.
    EXPECT_FLOAT_EQ(listener->CalculateIntensity(-2.0f), 0.5f);
    EXPECT_FLOAT_EQ(listener->CalculateIntensity(2.0f), 1.0f) << "the stack adds up to the maximum";
}

} // namespace
} // namespace game::test
