/*
 * Runs coroutines on a host component and checks when they start, resume, stop and fail.
 * StartRoutine runs a routine up to its first wait, and each Frame call then advances the
 * application by one step, in which due waits resume. The routines report through counters or a
 * log passed in by pointer, which belong to the test and must outlive the routine's last step. The
 * handle returned by StartRoutine serves to query, stop or await it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"

using engine::Application;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;

namespace {

class Host : public engine::Component {};

// Coroutine lambdas must not capture: the closure dies before the routine
// resumes. Routines take what they touch as parameters instead.
using Log = std::vector<std::string>;

// The awaitable is taken by value, so it lives in the coroutine frame for as long as the wait
// lasts. The counter stays at 0 until the wait is over.
template <class Wait>
Routine CountAfter(Wait wait, int* counter) {
    co_await wait;
    ++*counter;
}

Routine TwoSteps(Log* log) {
    log->push_back("first");
    co_await engine::NextFrame{};
    log->push_back("second");
}

Routine SecondsTwice(int* counter) {
    engine::WaitForSeconds wait{0.045f}; // one object, awaited twice
    co_await wait;
    ++*counter;
    // The second wait must count its 0.045 seconds from here. If the object kept its first due
    // time, it would resume at once or too early.
    co_await wait;
    ++*counter;
}

Routine Child(Log* log) {
    log->push_back("child start");
    co_await engine::NextFrame{};
    log->push_back("child end");
}

Routine Parent(Log* log) {
    // The child's first step runs within the parent's first step, and the parent goes on only
    // after the child has ended.
    co_await Child(log);
    log->push_back("parent after child");
}

Routine Forever(int* ticks) {
    while (true) {
        // Counts before waiting, so the start itself gives 1 and each resumed frame adds one more.
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

Routine Empty() { co_return; }

Routine ThrowsLater() {
    // Waiting first moves the throw out of StartRoutine and into a later frame, where the
    // scheduler has to deal with it.
    co_await engine::NextFrame{};
    throw std::runtime_error("bad step");
}

class Routines : public testing::Test {
protected:
    Host* host = nullptr;
    Log log;
    void SetUp() override { host = SceneObject::Create("host")->AddComponent<Host>(); }
    // One whole application step; dt is real time, before the time scale is applied.
    void Frame(float dt = 0.01f) { Application::Step(dt); }
};

TEST_F(Routines, FirstStepRunsInsideStart) {
    RoutineHandle h = host->StartRoutine(TwoSteps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(h.IsRunning());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(h.IsRunning());
    host->StopRoutine(h); // stopping a finished routine is harmless
}

TEST_F(Routines, EachAwaitableResumesWhenDue) {
    int frames = 0, seconds = 0, realtime = 0, endOfFrame = 0, fixed = 0, until = 0, whileCount = 0;
    bool flag = false;
    host->StartRoutine(CountAfter(engine::WaitFrames{3}, &frames));
    host->StartRoutine(SecondsTwice(&seconds));
    host->StartRoutine(CountAfter(engine::WaitForSecondsRealtime{0.045f}, &realtime));
    host->StartRoutine(CountAfter(engine::WaitForEndOfFrame{}, &endOfFrame));
    host->StartRoutine(CountAfter(engine::WaitForFixedUpdate{}, &fixed));
    host->StartRoutine(CountAfter(engine::WaitUntil{[&flag] { return flag; }}, &until));
    host->StartRoutine(CountAfter(engine::WaitWhile{[&flag] { return !flag; }}, &whileCount));

    engine::Time::SetTimeScale(0.5f); // scaled time runs at half speed
    Frame(0.01f);
    EXPECT_EQ(endOfFrame, 1);
    EXPECT_EQ(fixed, 0); // 0.005 scaled: no physics step yet
    Frame(0.01f);
    // WaitFrames{3} resumes in the third frame after the start, so two frames leave it waiting.
    EXPECT_EQ(frames, 0);
    Frame(0.01f);
    EXPECT_EQ(frames, 1);
    // Five frames have now passed. The realtime wait of 0.045 is over, while the scaled one has
    // seen little more than half of that.
    for (int i = 0; i < 2; ++i) Frame(0.01f); // 0.05 real, 0.025 scaled
    EXPECT_EQ(realtime, 1);
    EXPECT_EQ(seconds, 0);
    for (int i = 0; i < 5; ++i) Frame(0.01f); // 0.05 scaled
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(fixed, 1);
    for (int i = 0; i < 10; ++i) Frame(0.01f);
    EXPECT_EQ(seconds, 2);
    // Neither counter can go negative, so a sum of 0 means that both conditions are still holding
    // their routines back.
    EXPECT_EQ(until + whileCount, 0);
    // One flag releases both: WaitUntil sees true, and WaitWhile sees its negated condition turn
    // false.
    flag = true;
    Frame();
    EXPECT_EQ(until, 1);
    EXPECT_EQ(whileCount, 1);
}

TEST_F(Routines, NestedRoutineAndWaitingForAnother) {
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"child start"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));

    int slowDone = 0, waited = 0;
    RoutineHandle slow = host->StartRoutine(CountAfter(engine::WaitFrames{2}, &slowDone));
    host->StartRoutine(CountAfter(engine::WaitForRoutine{slow}, &waited));
    Frame();
    EXPECT_EQ(waited, 0);
    // The slow routine is due in its second frame; the third leaves room for the waiter to resume
    // after it, whichever of the two is stepped first.
    Frame();
    Frame();
    EXPECT_EQ(slowDone, 1);
    EXPECT_EQ(waited, 1);
}

TEST_F(Routines, StopByHandleDeactivationAndDestroy) {
    int ticks = 0;
    RoutineHandle h = host->StartRoutine(Forever(&ticks));
    Frame();
    // One tick from the start and one from the frame.
    EXPECT_EQ(ticks, 2);
    host->StopRoutine(h);
    Frame();
    EXPECT_EQ(ticks, 2);

    host->StartRoutine(Forever(&ticks));
    host->SetEnabled(false); // disabling the component alone keeps it running
    Frame();
    // The new routine ticks at its start (3) and again in the frame (4), even though the component
    // is disabled.
    EXPECT_EQ(ticks, 4);
    host->SetEnabled(true);
    host->sceneObject()->SetActive(false); // deactivating the object stops it
    Frame();
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u);

    host->sceneObject()->SetActive(true);
    host->StartRoutine(Forever(&ticks));
    engine::Object::Destroy(host->sceneObject());
    Frame(); // resumed once more before the end-of-frame destroy
    Frame();
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, StartOnInactiveObjectIsRefusedAndExceptionsEndTheRoutine) {
    engine::LogCapture capture;
    host->sceneObject()->SetActive(false);
    // A refused start returns a handle that tests false, and exactly one error names the host
    // object.
    EXPECT_FALSE(host->StartRoutine(Empty()));
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Routine couldn't be started because the scene object 'host' is inactive!"}));
    host->sceneObject()->SetActive(true);
    RoutineHandle h = host->StartRoutine(ThrowsLater());
    // The exception must not leave the step: it is logged and the routine counts as finished.
    Frame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains("Exception: bad step"));
}

TEST_F(Routines, PersistentHostSurvivesSceneLoads) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) { return true; });
    // Has to precede the load, since a single load destroys the objects of the scenes it replaces,
    // and their routines with them.
    engine::Object::DontDestroyOnLoad(host->sceneObject());
    int ticks = 0;
    host->StartRoutine(Forever(&ticks));
    engine::SceneManager::LoadScene("Next");
    Frame();
    // One tick at the start and one in the frame, so the load neither stopped the routine nor
    // stepped it an extra time.
    EXPECT_EQ(ticks, 2);
}

} // namespace
