/*
 * Pins down when an AnimationEventWindow raises its start and end events as normalized times are
 * fed to UpdateTracking, and how the separate tracker treats the same window. EventLog subscribes
 * to a window, feeds it times and records what is raised; a table of sequences covers the crossing
 * cases, and single tests cover percentage, wrapping, edge flags, reset, copies and colour.
 * Tracking is stateful, since a time is judged against the one before it, so the order of the fed
 * values is part of the expectation.
 */
#include "framework/foundation/scene/animation_event_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "framework/foundation/scene/animation_event_window_tracker.h"

namespace kestrun {
namespace {

// Records "start@t" and "end@t" as the window raises them.
struct EventLog {
    std::vector<std::string> events;
    // The handlers receive the window but no time, so this must be set before the update that may
    // raise them.
    float time = 0.0f;

    void OnStart(AnimationEventWindow*) { events.push_back("start@" + Text(time)); }
    void OnEnd(AnimationEventWindow*) { events.push_back("end@" + Text(time)); }
    // Adding 0.5 before the cast rounds to the nearest hundredth: a product that falls just short
    // of 35 still gives "35". This works for times of zero and above.
    static std::string Text(float t) { return std::to_string(static_cast<int>(t * 100.0f + 0.5f)); }

    void Listen(AnimationEventWindow& window) {
        // The window is handed the address of this log, so the log must stay in place for as long
        // as the window can raise events.
        window.RegisterEventStart(this, &EventLog::OnStart);
        window.RegisterEventEnd(this, &EventLog::OnEnd);
    }
    void Feed(AnimationEventWindow& window, const std::vector<float>& times) {
        for (float t : times) {
            time = t;
            window.UpdateTracking(t);
        }
    }
};

AnimationEventWindow MakeWindow(float start, float end) {
    AnimationEventWindow window;
    window.SetEventWindow(start, end);
    return window;
}

struct WindowCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float start;
    float end;
    std::vector<float> times;
    std::vector<std::string> expected;
};

class WindowSequences : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowSequences, RaiseOneStartAndOneEndPerPass) {
    const WindowCase& c = GetParam();
    AnimationEventWindow window = MakeWindow(c.start, c.end);
    EventLog log;
    log.Listen(window);
    log.Feed(window, c.times);
    EXPECT_EQ(log.events, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AnimationEventWindowTest, WindowSequences,
    ::testing::Values(
        WindowCase{"Through", 0.2f, 0.5f, {0.1f, 0.3f, 0.4f, 0.6f, 0.7f}, {"start@30", "end@60"}},
        WindowCase{"LandOnTheEnd", 0.2f, 0.5f, {0.1f, 0.5f}, {"start@50", "end@50"}},
        WindowCase{"JumpPast", 0.2f, 0.5f, {0.1f, 0.6f}, {}},
        WindowCase{"StepBackInside", 0.2f, 0.5f, {0.3f, 0.25f}, {"start@30", "end@25"}},
        WindowCase{"ZeroLength", 0.4f, 0.4f, {0.1f, 0.4f, 0.5f}, {"start@40", "end@40"}},
        WindowCase{"LoopWrap",
                   0.8f,
                   1.0f,
                   {0.9f, 0.05f, 0.1f, 0.85f, 0.9f, 0.02f, 0.1f, 0.85f, 0.9f, 0.03f},
                   {"start@90", "end@5", "start@85", "start@85", "end@3"}}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(AnimationEventWindowTest, PercentageIsUnclamped) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    window.UpdateTracking(0.4f);
    // (0.4 - 0.2) / (0.5 - 0.2) is 2/3; at 0.6 the same sum gives 4/3, so callers have to expect
    // values above 1.
    EXPECT_FLOAT_EQ(window.Percentage(), 2.0f / 3.0f);
    window.UpdateTracking(0.6f);
    EXPECT_FLOAT_EQ(window.Percentage(), 4.0f / 3.0f);
    // A window of no length would divide by zero; it must answer 1 instead.
    AnimationEventWindow empty = MakeWindow(0.0f, 0.0f);
    empty.UpdateTracking(0.7f);
    EXPECT_EQ(empty.Percentage(), 1.0f);
}

TEST(AnimationEventWindowTest, TheWrapStoresOneButRemembersTheRawTime) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    window.UpdateTracking(0.6f);
    // 0.1 is less than the previous 0.6, so it is read as a new loop and the stored time becomes
    // 1.0.
    window.UpdateTracking(0.1f);
    EXPECT_EQ(window.NormalizedTime(), 1.0f);
    // 0.15 is after the remembered 0.1, so it is no wrap.
    window.UpdateTracking(0.15f);
    EXPECT_EQ(window.NormalizedTime(), 0.15f);
}

TEST(AnimationEventWindowTest, EdgeFlagsFollowTheTrackingRule) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    window.UpdateTracking(0.3f);
    EXPECT_TRUE(window.IsAtEvent());
    EXPECT_TRUE(window.IsEventStartFrame());
    // Still inside the window, but no longer the update that entered it, so the start flag drops
    // while IsAtEvent would stay true.
    window.UpdateTracking(0.4f);
    EXPECT_FALSE(window.IsEventStartFrame());
    // The finish flag holds for this first update outside the window and is gone again at 0.7.
    window.UpdateTracking(0.6f);
    EXPECT_FALSE(window.IsAtEvent());
    EXPECT_TRUE(window.IsEventFinishFrame());
    window.UpdateTracking(0.7f);
    EXPECT_FALSE(window.IsEventFinishFrame());
}

TEST(AnimationEventWindowTest, ResetKeepsListenersAndStartsOver) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    EventLog log;
    log.Listen(window);
    log.Feed(window, {0.3f});
    // Abandons the open pass silently: the log gets no end entry, and the next time inside raises
    // a fresh start.
    window.Reset();
    EXPECT_FALSE(window.IsAtEvent());
    EXPECT_EQ(window.Percentage(), 0.0f);
    log.Feed(window, {0.35f});
    EXPECT_EQ(log.events, (std::vector<std::string>{"start@30", "start@35"}));
}

TEST(AnimationEventWindowTest, UnregisterRemovesTheListener) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    EventLog log;
    log.Listen(window);
    // Takes the same object and method pair as the registration; the end callback is separate and
    // stays.
    window.UnregisterEventStart(&log, &EventLog::OnStart);
    log.Feed(window, {0.3f, 0.6f});
    EXPECT_EQ(log.events, std::vector<std::string>{"end@60"});
}

TEST(AnimationEventWindowTest, AnInstanceCopyCarriesDataButNoListenersOrState) {
    auto* key = engine::DataAsset::Create<GenericKey>();
    AnimationEventWindow authored = MakeWindow(0.2f, 0.5f);
    authored.SetAnimationEventKey(key);
    // The repeated "hit" separates the two containers: the list keeps three entries, the set ends
    // up with two.
    authored.SetEventTags({"hit", "hit", "heavy"});
    authored.SetAssignedIndex(4);
    EventLog templateLog;
    templateLog.Listen(authored);
    // Puts the template inside its window, so that the copy's IsAtEvent being false proves that
    // tracking state is not carried over.
    authored.UpdateTracking(0.3f);

    std::shared_ptr<AnimationEventWindow> copy = authored.GetInstanceCopy();
    EXPECT_EQ(copy->AnimationEventKey(), key);
    EXPECT_EQ(copy->EventTags().size(), 3u);
    EXPECT_EQ(copy->EventTagSet().size(), 0u);
    EXPECT_EQ(copy->AssignedIndex(), 0);
    EXPECT_FALSE(copy->IsAtEvent());
    EXPECT_EQ(copy->End(), 0.5f);
    copy->Initialize();
    // A second call must change nothing: the set still holds "hit" and "heavy" once each.
    copy->Initialize();
    EXPECT_EQ(copy->EventTagSet().size(), 2u);

    // Drops the start the template raised itself, so an entry found later could have come from the
    // copy alone.
    templateLog.events.clear();
    copy->UpdateTracking(0.3f);
    copy->UpdateTracking(0.6f);
    EXPECT_TRUE(templateLog.events.empty());
}

TEST(AnimationEventWindowTest, StateColour) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    EXPECT_EQ(window.GetEventWindowStateColor(), engine::Color::Red());
    window.UpdateTracking(0.3f);
    EXPECT_EQ(window.GetEventWindowStateColor(), engine::Color::Green());
    engine::Application::SetPlaying(false);
    EXPECT_EQ(window.GetEventWindowStateColor(), engine::Color::White());
    // The playing flag is global, so it has to be put back for the tests that follow.
    engine::Application::SetPlaying(true);
}

TEST(AnimationEventWindowTrackerTest, TheEndIsExcluded) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    EventLog log;
    log.Listen(window);
    AnimationEventWindowTracker tracker;
    tracker.UpdateTracking(0.1f, window);
    // The window's own tracking would raise start and end here, as in "LandOnTheEnd"; the tracker
    // counts 0.5 as outside and raises neither.
    tracker.UpdateTracking(0.5f, window);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(tracker.isAtEvent_);
}

TEST(AnimationEventWindowTrackerTest, TracksOutsideTheWindowsOwnState) {
    AnimationEventWindow window = MakeWindow(0.2f, 0.5f);
    EventLog log;
    log.Listen(window);
    AnimationEventWindowTracker tracker;
    for (float t : {0.1f, 0.3f, 0.4f, 0.6f, 0.7f}) {
        log.time = t;
        tracker.UpdateTracking(t, window);
        // Exact comparison holds because t comes from the same 0.3f literal.
        if (t == 0.3f) {
            EXPECT_TRUE(window.IsAtEvent());
        }
    }
    EXPECT_EQ(log.events, (std::vector<std::string>{"start@30", "end@60"}));
    EXPECT_FALSE(window.IsAtEvent());
    // No wrap: going back does not end anything.
    tracker.Reset();
    // Reset clears the tracking state but keeps the pointer to the window.
    EXPECT_EQ(tracker.animationEventWindow_, &window);
    log.time = 0.3f;
    tracker.UpdateTracking(0.3f, window);
    log.time = 0.1f;
    tracker.UpdateTracking(0.1f, window);
    // Two entries from the first pass plus the start at 0.3; the step back to 0.1 adds no end.
    EXPECT_EQ(log.events.size(), 3u);
}

} // namespace
} // namespace kestrun
