// The start-up runner over content: priority order, the log lines, the
// unscaled time-outs, disabled and list processes, a process that throws,
// and the start-up blackboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/startup/runner/initialize_process_list.h"
#include "game/services/startup/runner/runtime_initializer.h"
#include "startup_test_support.h"

namespace game::test {
namespace {

using engine::Resources;
using Lines = std::vector<std::string>;

// Drives the static start-up runner over processes loaded from a content folder and reads the
// outcome from the log and from ScriptedProcess::Trace(). A test first changes flags on the loaded
// assets, then calls Initialize, which runs as far as it can in that call, and then steps frames
// for whatever is still being waited on. The log member captures from the fixture's construction,
// so it also holds lines written before the first step.
class Runner : public testing::Test {
protected:
    void SetUp() override {
        Resources::Initialize("tests/game/services/data/runner");
        // The trace is a function-level static shared by every test in the program, so names from
        // an earlier test would otherwise remain in it.
        ScriptedProcess::Trace().clear();
    }
    // Gives the same asset that the runner runs, so flags set on it before Initialize take effect
    // in the run.
    static ScriptedProcess* P(const std::string& name) {
        return Resources::Load<ScriptedProcess>("InitializeProcesses/" + name);
    }
    // Steps until the runner ends; the frames it took.
    static int StepUntilDone(int limit) {
        // The runner is checked before each step, so one that has already ended costs 0 frames. A
        // result equal to the limit does not by itself show that the runner ended.
        int frames = 0;
        for (; RuntimeInitializer::IsRunning() && frames < limit; ++frames) StepFrames(1);
        return frames;
    }
    // Steps until the line is logged; the frame (1-based) it appeared in, or -1.
    int FrameOf(const std::string& line, int limit) {
        // Steps before it looks, so a line logged before the call is reported as frame 1, never 0.
        // The search covers the whole capture, not just the new lines.
        for (int frame = 1; frame <= limit; ++frame) {
            StepFrames(1);
            if (log.Contains(line)) return frame;
        }
        return -1;
    }
    engine::LogCapture log;
};

TEST_F(Runner, RunsByAscendingPriorityInLoadOrderAndAProcessFinishedInItsCallCostsNoFrame) {
    RuntimeInitializer::Initialize();
    EXPECT_FALSE(RuntimeInitializer::IsRunning()) << "every process finished inside Initialize";
    // B has priority -1, D has 0, and A and C share 5, where load order decides.
    EXPECT_EQ(ScriptedProcess::Trace(), Lines({"B", "D", "A", "C"}));
    Lines runnerLines;
    // Keeps only the lines that begin with one of the two prefixes; rfind with position 0 can
    // match nowhere but at the start. Other log output therefore cannot disturb the comparison.
    for (const std::string& line : log.Texts())
        if (line.rfind("RUNTIME_INITIALIZER: ", 0) == 0 || line.rfind("INIT PROCESS FINISH", 0) == 0)
            runnerLines.push_back(line);
    // The line announcing priority 5 appears once, although two processes run under it.
    EXPECT_EQ(
        runnerLines,
        Lines(
            {"RUNTIME_INITIALIZER: Runtime Initializer is Running...",
             "RUNTIME_INITIALIZER: Fetching blackboard from Resources/InitializeProcesses/RuntimeInitializerBlackboard",
             "RUNTIME_INITIALIZER: Initializing initialization blackboard...",
             "RUNTIME_INITIALIZER: Fetching from Resources/InitializeProcesses",
             "RUNTIME_INITIALIZER: Starting to process priority = -1",
             "RUNTIME_INITIALIZER: Processing priority = -1, process = B", "INIT PROCESS FINISH : B",
             "RUNTIME_INITIALIZER: Starting to process priority = 0",
             "RUNTIME_INITIALIZER: Processing priority = 0, process = D", "INIT PROCESS FINISH : D",
             "RUNTIME_INITIALIZER: Starting to process priority = 5",
             "RUNTIME_INITIALIZER: Processing priority = 5, process = A", "INIT PROCESS FINISH : A",
             "RUNTIME_INITIALIZER: Processing priority = 5, process = C", "INIT PROCESS FINISH : C"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(Runner, TheTimeOutRunsOnUnscaledTimeAndOneMoreFramePassesAfterItsError) {
    P("B")->finishAtOnce = false; // default time-out: 15 s
    // With a scale of 0 scaled time stands still, so a wait measured on it would never end, and
    // FrameOf would return -1 at its limit of 1200 frames.
    engine::Time::SetTimeScale(0.0f);
    RuntimeInitializer::Initialize();
    const int errorFrame = FrameOf("Process B timed out!", 60 * 20);
    // 15 s times 60 frames gives 900. The margin allows for rounding in the summed 1/60 steps and
    // for which frame the wait starts in.
    EXPECT_GE(errorFrame, 899);
    EXPECT_LE(errorFrame, 902) << "about 15 s at 60 frames per second, with the game clock stopped";
    // The error and the next process must not share a frame, so D is looked for once before the
    // extra step and once after it.
    EXPECT_FALSE(log.Contains("RUNTIME_INITIALIZER: Processing priority = 0, process = D"));
    StepFrames(1);
    EXPECT_TRUE(log.Contains("RUNTIME_INITIALIZER: Processing priority = 0, process = D"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"Process B timed out!"}));
    EXPECT_EQ(ScriptedProcess::Trace(), Lines({"B", "D", "A", "C"}));
}

TEST_F(Runner, ATimeOutOfZeroOrLessIsNotWaitedForAndLogsNoError) {
    for (float timeOut : {0.0f, -1.0f}) {
        SCOPED_TRACE(timeOut);
        // The runner accepts one Initialize per run, so the second time-out value needs a fresh
        // engine state. Resources, trace and the changes to B have to be set up again after the
        // reset.
        engine::ResetEngineState();
        Resources::Initialize("tests/game/services/data/runner");
        ScriptedProcess::Trace().clear();
        P("B")->finishAtOnce = false;
        P("B")->SetProcessTimeOut(timeOut);
        engine::LogCapture inner;
        RuntimeInitializer::Initialize();
        EXPECT_EQ(ScriptedProcess::Trace(), Lines({"B", "D", "A", "C"})) << "all in the same call";
        EXPECT_FALSE(RuntimeInitializer::IsRunning());
        // Not waiting for a process is not the same as releasing it: B stays unfinished although
        // the runner has ended.
        EXPECT_FALSE(P("B")->IsFinished());
        EXPECT_EQ(inner.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(Runner, ADisabledProcessSaysSoAndIsWaitedForItsWholeTimeOut) {
    P("B")->SetEnabled(false);
    RuntimeInitializer::Initialize();
    EXPECT_TRUE(log.Contains("B initialize process is not enabled. This is not an error. If its a SDK process, fill "
                             "requirements and then enable when needed."));
    // Being disabled keeps OnProcess from running, so the counter stays at 0 and B is missing from
    // the trace below.
    EXPECT_EQ(P("B")->runs, 0);
    const int errorFrame = FrameOf("Process B timed out!", 60 * 20);
    EXPECT_GE(errorFrame, 899);
    EXPECT_LE(errorFrame, 902);
    // One step is enough for D, A and C together, because each finishes in its own call.
    EXPECT_EQ(StepUntilDone(5), 1) << "the next priorities start one frame after the error";
    EXPECT_EQ(ScriptedProcess::Trace(), Lines({"D", "A", "C"}));
}

TEST_F(Runner, AProcessThatThrowsIsLoggedReleasedAndTheRunnerGoesOnInTheSameFrame) {
    // ScriptedProcess records its run before it throws, so D still appears in the trace. The throw
    // also comes before its own TryNotifyFinished, so the finish seen below must come from the
    // handling of the failure.
    P("D")->throwOnProcess = true;
    RuntimeInitializer::Initialize();
    EXPECT_FALSE(RuntimeInitializer::IsRunning());
    EXPECT_EQ(ScriptedProcess::Trace(), Lines({"B", "D", "A", "C"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"Process D failed: the stand-in broke"}));
    EXPECT_TRUE(P("D")->IsFinished()) << "released: whatever waits on it goes on";
    // The release has to come before the next priority starts, not just at some time during the
    // run.
    EXPECT_LT(LineIndex(log, "INIT PROCESS FINISH : D"),
              LineIndex(log, "RUNTIME_INITIALIZER: Starting to process priority = 5"));
}

TEST_F(Runner, TheStartUpBlackboardIsBroughtUpRegisteredAndHandedToEveryProcess) {
    RuntimeInitializer::Initialize();
    kestrun::IVariableBlackboard* blackboard = RuntimeInitializer::Blackboard();
    // An ASSERT, because the pointer is dereferenced further down and the test cannot go on
    // without it.
    ASSERT_NE(blackboard, nullptr);
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_EQ(P(name)->Blackboard(), blackboard) << name;
    auto* key = Resources::Load<kestrun::BlackboardKey>("startup/boards/Startup");
    EXPECT_EQ(kestrun::GlobalBlackboardKeeper::Get(key), blackboard);
    auto* consentDone = Resources::Load<kestrun::boolCVK>("startup/keys/IsGDPRDone");
    EXPECT_TRUE(blackboard->HasKey(*consentDone, false)) << "its decoration overrides were applied";
}

TEST_F(Runner, WithoutABlackboardOrProcessesItSaysSoAndEnds) {
    // Replaces the content root chosen in SetUp with one where the runner finds neither a
    // blackboard nor processes.
    Resources::Initialize("tests/game/services/data/list/members");
    RuntimeInitializer::Initialize();
    EXPECT_TRUE(
        log.Contains("RUNTIME_INITIALIZER: Did not found initialization blackboard, continuing without one..."));
    EXPECT_EQ(RuntimeInitializer::Blackboard(), nullptr);
    EXPECT_TRUE(RuntimeInitializer::SortedProcessTable().empty());
    EXPECT_FALSE(RuntimeInitializer::IsRunning());
    // An absent blackboard and an empty table are ordinary conditions, reported without errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(Runner, ASecondInitializeIsRefused) {
    RuntimeInitializer::Initialize();
    // Cleared so that an empty trace afterwards proves that the second call ran nothing.
    ScriptedProcess::Trace().clear();
    RuntimeInitializer::Initialize();
    EXPECT_TRUE(ScriptedProcess::Trace().empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"RUNTIME_INITIALIZER: Runtime Initializer already ran; it runs once per run."}));
}

TEST(ProcessList, TheRunnerMovesOnAtTheListsTimeOutWhileItsMembersRunToTheirEnd) {
    Resources::Initialize("tests/game/services/data/list");
    ScriptedProcess::Trace().clear();
    engine::LogCapture log;
    RuntimeInitializer::Initialize();
    auto* list = Resources::Load<InitializeProcessList>("InitializeProcesses/List");
    // Unlike Runner::FrameOf, this looks before it steps and counts on from the frame passed in.
    // Handing each result to the next search keeps all numbers relative to Initialize, up to a
    // limit of 1500 frames.
    auto frameOf = [&](const std::string& line, int from) {
        for (int frame = from; frame <= 60 * 25; ++frame) {
            if (log.Contains(line)) return frame;
            StepFrames(1);
        }
        return -1;
    };
    EXPECT_EQ(ScriptedProcess::Trace(), Lines({"First"}));
    const int next = frameOf("RUNTIME_INITIALIZER: Processing priority = 1, process = Next", 0);
    // 1 s is 60 frames, and one more passes after the error, which gives 61.
    EXPECT_NEAR(next, 61, 2) << "the list's own 1 s, then one frame";
    EXPECT_FALSE(list->IsFinished());
    EXPECT_EQ(ScriptedProcess::Trace(), Lines({"First", "Next"}));
    const int second = frameOf("Process First timed out!", next);
    // First started during Initialize and has 10 s of its own: 600 frames plus about one. The
    // list's earlier time-out does not cut it short.
    EXPECT_NEAR(second, 601, 3);
    const int finished = frameOf("INIT PROCESS FINISH : List", second);
    // Second starts only once First has timed out, so the two waits add up: 601 + 601 = 1202.
    EXPECT_NEAR(finished, 1202, 4) << "after its last member's 10 s";
    EXPECT_EQ(ScriptedProcess::Trace(), Lines({"First", "Next", "Second"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"Process List timed out!", "Process First timed out!", "Process Second timed out!"}));
    EXPECT_EQ(LinesStartingWith(log, "RUNTIME_INITIALIZER: Processing"),
              Lines({"RUNTIME_INITIALIZER: Processing priority = 0, process = List",
                     "RUNTIME_INITIALIZER: Processing priority = 1, process = Next"}))
        << "the list logs no lines of its own for its members";
}

TEST(ProcessList, AListThatHoldsItselfIsRefusedInsteadOfStartingForever) {
    auto* list = engine::DataAsset::Create<InitializeProcessList>();
    list->SetName("Loop");
    // The list becomes its own member, so running its members leads back to the list while it is
    // still running.
    list->Processes().emplace_back(list);
    engine::LogCapture log;
    list->Process();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"InitializeProcessList Loop holds itself; the inner run is skipped."}));
}

TEST(InitializeProcessTest, FinishIsReportedOncePerRunAndARunStartsUnfinished) {
    auto* process = engine::DataAsset::Create<ScriptedProcess>();
    process->SetName("Once");
    int heard = 0;
    process->SubscribeOnFinished(kestrun::Action<InitializeProcess*>([&](InitializeProcess* p) {
        EXPECT_EQ(p, process);
        ++heard;
    }));
    engine::LogCapture log;
    // finishAtOnce is false by default, so the run stays open and the test decides when it
    // finishes.
    process->Process();
    process->TryNotifyFinished();
    // A repeated call within one run changes nothing: no second callback and no second log line.
    process->TryNotifyFinished();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(LinesStartingWith(log, "INIT PROCESS FINISH"), Lines({"INIT PROCESS FINISH : Once"}));
    // A new run clears the finished state but keeps the subscription, so the next finish raises
    // the count to 2.
    process->Process();
    EXPECT_FALSE(process->IsFinished()) << "run again";
    process->TryNotifyFinished();
    EXPECT_EQ(heard, 2);
}

} // namespace
} // namespace game::test
