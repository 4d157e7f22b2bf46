/*
 * Pins down how the clock-driven progress classes treat their end points, by setting the engine's
 * frame clock by hand and reading the state after each step. Frame fixes one delta, and later
 * Tick, Rewind or Update calls read it, so several updates after one Frame each advance by the
 * same amount. Timer is polled through a flag and a trigger that reading consumes, while
 * UpdateTimer reports through callbacks that TimerLog turns into an ordered list of strings.
 * ProgressFlow runs between two values in either direction, and Progresser holds a plain value
 * without a clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/time.h"
#include "framework/foundation/services/progress_flow.h"
#include "framework/foundation/services/progresser.h"
#include "framework/foundation/services/timer.h"
#include "framework/foundation/services/update_timer.h"

namespace {

using kestrun::ProgressFlow;
using kestrun::Timer;
using kestrun::UpdateTimer;

// One frame of the engine clock with this real (unscaled) delta; long
// frames are not cut, so the numbers stay round.
void Frame(float unscaledDelta) {
    // Raised before the frame begins, since the cap has to be in place when the delta is taken.
    engine::Time::SetMaximumDeltaTime(10.0f);
    engine::FrameClock::BeginFrame(unscaledDelta);
}

// Tick's argument is a rate, not a time step: Tick(1.0f) adds the frame's 0.4, giving 0.4, 0.8 and
// then 1.2, which is cut to the duration of 1.0.
TEST(TimerTest, TicksToItsDurationAndRaisesTheTriggerOnEveryFinishingTick) {
    Timer timer;
    Frame(0.4f);
    timer.Tick(1.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.4f);
    timer.Tick(1.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.8f);
    EXPECT_FALSE(timer.IsFinished());
    timer.Tick(1.0f);
    EXPECT_EQ(timer.ElapsedTime(), 1.0f);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.IsFinishedTrigger());
    EXPECT_FALSE(timer.IsFinishedTrigger()) << "consumed by the first read";

    // A rate of zero adds nothing, yet the comparison still runs, so the trigger consumed above is
    // raised again.
    timer.Tick(0.0f);  // at its duration: >= finishes it again
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.IsFinishedTrigger());
}

// Advance takes its delta directly, so no Frame is needed. The halves add up to exactly 1.0, and
// the further 0.25 is cut off at the duration.
TEST(TimerTest, AdvancingByAnyDeltaFinishesOnReachingTheDurationAsTickDoes) {
    Timer advanced;
    advanced.Advance(0.5f);
    advanced.Advance(0.5f);
    EXPECT_TRUE(advanced.IsFinished()) << "exactly at the duration";
    EXPECT_TRUE(advanced.IsFinishedTrigger());
    advanced.Advance(0.25f);
    EXPECT_EQ(advanced.ElapsedTime(), 1.0f);
    EXPECT_TRUE(advanced.IsFinished());
}

TEST(TimerTest, UnscaledTimersTickByRealTimeButAlwaysRewindByScaledTime) {
    engine::Time::SetTimeScale(0.5f);
    Frame(0.4f);  // scaled 0.2
    Timer timer(1.0f, true);
    // This timer reads its full duration straight after construction, unlike a default one, which
    // gives Rewind something to take away: 1.0 minus the scaled 0.2 is 0.8, where real time would
    // leave 0.6.
    EXPECT_EQ(timer.ElapsedTime(), 1.0f);
    timer.Rewind(1.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.8f);

    kestrun::Timer scaled;
    scaled.Tick(1.0f);
    EXPECT_FLOAT_EQ(scaled.ElapsedTime(), 0.2f);
}

// Zero is the goal when rewinding: 0.3 minus 0.4 is cut to 0, and the same flag and trigger are
// set as on reaching the duration.
TEST(TimerTest, RewindFinishesAtZero) {
    Timer timer;
    timer.SetElapsedTime(0.3f);
    Frame(0.4f);
    timer.Rewind(1.0f);
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_TRUE(timer.IsFinishedTrigger());
}

TEST(TimerTest, ElapsedTimeSetterClampsAndLeavesTheFlagAloneOnEquality) {
    struct Case {
        float value;
        bool finishedBefore;
        float expectedElapsed;
        bool expectedFinished;
    };
    const Case cases[] = {
        {-3.0f, true, 0.0f, false},   // below: cleared
        {2.0f, false, 1.0f, true},    // beyond: stops at the duration, finished
        {1.0f, false, 1.0f, false},   // exactly the duration: unchanged
        {1.0f, true, 1.0f, true},
    };
    for (const Case& c : cases) {
        Timer timer;
        // Puts the timer into the finished state without raising the trigger, so the last check of
        // the loop holds for these cases too.
        if (c.finishedBefore) timer.SetFinishedForward();
        timer.SetElapsedTime(c.value);
        EXPECT_EQ(timer.ElapsedTime(), c.expectedElapsed) << c.value;
        EXPECT_EQ(timer.IsFinished(), c.expectedFinished) << c.value << " " << c.finishedBefore;
        EXPECT_FALSE(timer.IsFinishedTrigger()) << "setters never raise the trigger";
    }
}

// Shortening the duration pulls the elapsed time down with it, here from 0.8 to 0.5, and counts as
// finishing. A negative duration becomes 0, and lengthening it again clears the flag.
TEST(TimerTest, ShorterDurationFinishesATimerBeyondIt) {
    Timer timer;
    timer.SetElapsedTime(0.8f);
    timer.SetDuration(0.5f);
    EXPECT_EQ(timer.ElapsedTime(), 0.5f);
    EXPECT_EQ(timer.Duration(), 0.5f);
    EXPECT_TRUE(timer.IsFinished());

    timer.SetDuration(-1.0f);
    EXPECT_EQ(timer.Duration(), 0.0f);
    timer.SetDuration(2.0f);
    EXPECT_FALSE(timer.IsFinished());
}

// Percentages scale the duration and bypass the clamp of the elapsed time setter: 1.5 of 2.0 is
// 3.0, and the timer is not marked finished. The inverse form counts from the end, so 0.25 gives
// (1 - 0.25) * 2.0 = 1.5.
TEST(TimerTest, PercentagesAreUnclamped) {
    Timer timer(2.0f, false);
    timer.SetPercentage(1.5f);
    EXPECT_EQ(timer.ElapsedTime(), 3.0f);
    EXPECT_FALSE(timer.IsFinished());
    timer.SetInversePercentage(0.25f);
    EXPECT_EQ(timer.ElapsedTime(), 1.5f);
    EXPECT_EQ(timer.InversePercentage(), 0.25f);
}

// Records every callback of a timer in order.
struct TimerLog {
    std::vector<std::string> calls;
    // The lambdas keep a pointer to this log, so it must stay at its address for as long as the
    // timer may call back.
    void Attach(UpdateTimer& timer) {
        timer.OnForwardFinished = [this](UpdateTimer&) { calls.push_back("forward"); };
        timer.OnBackwardFinished = [this](UpdateTimer&) { calls.push_back("backward"); };
        timer.OnPaused = [this](UpdateTimer&) { calls.push_back("paused"); };
        timer.OnUnpaused = [this](UpdateTimer&) { calls.push_back("unpaused"); };
        timer.OnReset = [this](UpdateTimer&) { calls.push_back("reset"); };
    }
};

class UpdateTimerTest : public ::testing::Test {
protected:
    void SetUp() override { log.Attach(timer); }
    UpdateTimer timer;
    TimerLog log;
};

// Unlike Timer, the forward run needs to exceed the duration: two updates of 0.5 land on 1.0 and
// leave it running, the third passes it. The fourth finds the timer inactive and adds no second
// callback.
TEST_F(UpdateTimerTest, ForwardFinishesOnlyPastTheDuration) {
    Frame(0.5f);
    timer.BeginForward();
    timer.Update();
    timer.Update();
    EXPECT_EQ(timer.ElapsedTime(), 1.0f);
    EXPECT_FALSE(timer.IsFinished()) << "landing on the duration is not past it";
    timer.Update();
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FALSE(timer.IsActive());
    timer.Update();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"forward"}));
}

// The backward goal is inclusive, in contrast to the forward one: starting from 1.0, two updates
// of 0.5 reach exactly 0 and finish.
TEST_F(UpdateTimerTest, BackwardFinishesAtZero) {
    Frame(0.5f);
    timer.ResetAndBegin(true);
    EXPECT_EQ(timer.ElapsedTime(), 1.0f);
    timer.Update();
    timer.Update();
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"reset", "backward"}));
}

// The setter itself completes an active run and deactivates the timer. The repeated call and the
// update then meet an inactive timer, so the callback stays single.
TEST_F(UpdateTimerTest, ElapsedTimeBeyondTheDurationFinishesARunningTimerOnce) {
    Frame(0.1f);
    timer.BeginForward();
    timer.SetElapsedTime(5.0f);
    EXPECT_FALSE(timer.IsActive());
    timer.SetElapsedTime(5.0f);
    timer.Update();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"forward"}));
}

TEST_F(UpdateTimerTest, BeginningAtTheGoalFinishesWithoutACallback) {
    timer.Reset(true);
    // Drops the "reset" just logged, so that the final list shows the second Reset alone and no
    // finish callback from either Begin call.
    log.calls.clear();
    timer.BeginForward();
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FALSE(timer.IsActive());
    timer.Reset(false);
    timer.BeginBackward();
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"reset"}));
}

// The update leaves 0.25 elapsed without finishing, so both callbacks come from the one
// SetDuration call. A handler of OnForwardFinished therefore has to cope with running twice.
TEST_F(UpdateTimerTest, ZeroDurationOnAForwardTimerPastZeroFinishesTwice) {
    Frame(0.25f);
    timer.BeginForward();
    timer.Update();
    timer.SetDuration(0.0f);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"forward", "forward"}));
}

TEST_F(UpdateTimerTest, PauseStopsTheClockAndRepeatsAreIgnored) {
    Frame(0.25f);
    timer.BeginForward();
    timer.Pause();
    timer.Pause();
    timer.Update();
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
    timer.Reset(false);
    EXPECT_TRUE(timer.IsPaused()) << "reset keeps the pause";
    timer.Continue();
    timer.Continue();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"paused", "reset", "unpaused"}));
}

// With a time scale of 0 the scaled delta is 0 while the real one stays 0.25. Switching the mode
// takes effect on the next update, even within the same frame.
TEST_F(UpdateTimerTest, UnscaledTimersRunOnRealTime) {
    engine::Time::SetTimeScale(0.0f);
    Frame(0.25f);
    timer.BeginForward();
    timer.Update();
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
    timer.SetIsUnscaled(true);
    timer.Update();
    EXPECT_EQ(timer.ElapsedTime(), 0.25f);
}

// The flow starts full because its starting elapsed time equals its duration of 0.5. Hindering
// runs for 0.2 before it is reversed, so the way back takes 0.2 as well, and a 0.3 frame completes
// it.
TEST(ProgressFlowTest, AReversalLastsAsLongAsTheInterruptedRun) {
    ProgressFlow flow;
    flow.Configure(0.5f, 0.0f, 1.0f, 0.5f);
    flow.Initialize();
    EXPECT_TRUE(flow.IsFull());
    EXPECT_TRUE(flow.IsFinished());

    flow.SetToHindering();
    EXPECT_EQ(flow.DynamicDuration(), 0.5f);
    EXPECT_EQ(flow.GetValue(), 1.0f) << "from toFloat";
    Frame(0.2f);
    flow.Update();
    EXPECT_FALSE(flow.IsFull());

    flow.SetToAdvancing();
    EXPECT_FLOAT_EQ(flow.DynamicDuration(), 0.2f);
    EXPECT_EQ(flow.GetValue(), 0.0f) << "from fromFloat, not where the value stood";
    Frame(0.3f);
    flow.Update();
    EXPECT_TRUE(flow.IsFinished());
    EXPECT_TRUE(flow.IsFull());
    EXPECT_EQ(flow.GetValue(), 1.0f);
}

// Hindering an empty flow leaves it empty, so the reversal is not shortened to the 0.2 that has
// passed but uses the whole default duration of 0.5.
TEST(ProgressFlowTest, AHinderingRunFromEmptyKeepsItEmptySoAdvancingTakesTheFullDuration) {
    ProgressFlow flow;
    flow.Initialize();
    EXPECT_TRUE(flow.IsEmpty());
    flow.SetToAdvancing();
    EXPECT_TRUE(flow.IsFinished()) << "already advancing: nothing happens";

    flow.SetToHindering();
    Frame(0.2f);
    flow.Update();
    EXPECT_TRUE(flow.IsEmpty());
    flow.SetToAdvancing();
    EXPECT_EQ(flow.DynamicDuration(), 0.5f);
}

// The direction queries answer false during a pause, so a false IsHindering does not mean that the
// flow is advancing. Continue brings the direction back.
TEST(ProgressFlowTest, PausedFlowsStandStill) {
    ProgressFlow flow;
    flow.Initialize();
    flow.SetToHindering();
    flow.Pause();
    EXPECT_FALSE(flow.IsHindering());
    Frame(0.2f);
    flow.Update();
    EXPECT_EQ(flow.ElapsedTime(), 0.0f);
    flow.Continue();
    EXPECT_TRUE(flow.IsHindering());
    flow.Update();
    EXPECT_FLOAT_EQ(flow.ElapsedTime(), 0.2f);
}

TEST(ProgressFlowTest, StartingElapsedTimeIsClampedIntoTheDuration) {
    ProgressFlow flow;
    flow.Configure(0.5f, 0.0f, 1.0f, 3.0f, kestrun::ProgressFlowState::Operating, kestrun::ProgressFlowType::Hindering);
    flow.Initialize();
    EXPECT_EQ(flow.StartingElapsedTime(), 0.5f);
    EXPECT_TRUE(flow.IsEmpty()) << "hindering: the far end is empty";
    EXPECT_FALSE(flow.IsFull());
}

// Increasing is cut at the maximum (0.7 + 0.7 gives 1.0) and decreasing at zero, while
// SetPercentage stores 2.0 as it is.
TEST(ProgresserTest, ClampsOnlyTowardTheDirectionOfTheChange) {
    kestrun::Progresser progress;
    progress.IncreaseProgress(0.7f);
    progress.IncreaseProgress(0.7f);
    EXPECT_EQ(progress.CurrentValue(), 1.0f);
    progress.DecreaseProgress(5.0f);
    EXPECT_EQ(progress.CurrentValue(), 0.0f);
    progress.SetPercentage(2.0f);
    EXPECT_EQ(progress.CurrentValue(), 2.0f);
    EXPECT_EQ(kestrun::Progresser(4.0f).MaxValue(), 4.0f);
}

} // namespace
