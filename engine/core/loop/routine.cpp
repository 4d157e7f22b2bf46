/*
 * Runs coroutines in steps across frames. Start runs a routine at once up to its first suspending
 * co_await, whose await_suspend records in the promise what to wait for; each later pass asks Due
 * and resumes the routines whose wait is over. Ending a routine and freeing it are separate:
 * MarkEnded takes it out of the lookup tables, while its frame stays until Compact, Start or
 * ResetState destroys it. That lets a routine be stopped while it is running or while a pass still
 * holds its handle.
 */
#include "engine/core/loop/routine.h"

#include <unordered_map>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"

namespace engine {
namespace {

using detail::RoutineCoroutine;
using detail::RoutinePromise;

enum class Point { AfterUpdate, AfterFixedStep, EndOfFrame };

// The active list holds the suspended frames, including stopped ones not yet freed. The running
// table holds only routines that have not ended, and perOwner counts those for each component. Ids
// start at 1 because 0 means no routine.
struct Scheduler {
    std::vector<RoutineCoroutine> active; // in start order
    std::unordered_map<uint64_t, RoutineCoroutine> running;
    std::unordered_map<const Component*, int> perOwner;
    uint64_t nextId = 1;
    int fixedSteps = 0;
};

Scheduler& S() {
    static Scheduler scheduler;
    return scheduler;
}

// Marks a routine as no longer running; its frame is freed later.
void MarkEnded(RoutinePromise& p) {
    // A second call must not lower the owner's count twice.
    if (p.stopped) return;
    p.stopped = true;
    Scheduler& s = S();
    s.running.erase(p.id);
    auto it = s.perOwner.find(p.owner);
    if (it != s.perOwner.end() && --it->second <= 0) s.perOwner.erase(it);
}

// Runs one step; an exception was already logged by the promise.
void Step(RoutineCoroutine c) {
    c.resume();
    // The promise suspends at its end instead of freeing itself, so the frame can still be read
    // here.
    if (c.done()) MarkEnded(c.promise());
}

bool Due(RoutinePromise& p, Point point) {
    switch (point) {
    case Point::EndOfFrame: return p.wait == WaitKind::EndOfFrame;
    // Strictly greater, since the step counter rises before the pass: a wait recorded at step 5 is
    // due at step 6, and one recorded again during that pass waits for step 7.
    case Point::AfterFixedStep: return p.wait == WaitKind::FixedUpdate && S().fixedSteps > p.targetFrame;
    case Point::AfterUpdate: break;
    }
    switch (p.wait) {
    case WaitKind::None:
    // A routine that suspends during frame 10 is not due in that frame's own pass, only from frame
    // 11.
    case WaitKind::NextFrame: return Time::frameCount() > p.targetFrame;
    case WaitKind::Frames: return Time::frameCount() >= p.targetFrame;
    case WaitKind::ScaledSeconds: return Time::time() >= p.deadline;
    case WaitKind::RealSeconds: return Time::unscaledTime() >= p.deadline;
    case WaitKind::Until: return p.predicate();
    case WaitKind::While: return !p.predicate();
    case WaitKind::Routine: return !RoutineScheduler::IsRunning(RoutineHandle{p.awaited});
    case WaitKind::EndOfFrame:
    case WaitKind::FixedUpdate: return false;
    }
    return false;
}

void Compact() {
    Scheduler& s = S();
    size_t out = 0;
    for (size_t i = 0; i < s.active.size(); ++i) {
        RoutineCoroutine c = s.active[i];
        if (c.promise().stopped) {
            c.destroy();
        } else {
            s.active[out++] = c;
        }
    }
    s.active.resize(out);
}

void Pass(Point point) {
    Scheduler& s = S();
    // Routines started during the pass already ran their first step.
    const size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because the resumed routine may start another and reallocate the list. The
        // promise reference stays valid, as it lives in the coroutine frame.
        RoutineCoroutine c = s.active[i];
        RoutinePromise& p = c.promise();
        if (p.stopped) continue;
        bool due;
        try {
            due = Due(p, point);
        } catch (...) {
            Debug::LogCurrentException(p.owner);
            MarkEnded(p);
            continue;
        }
        if (!due) continue;
        p.wait = WaitKind::None;
        p.predicate = nullptr;
        Step(c);
    }
    Compact();
}

// Callers that need another target or a deadline set it after this call, which overwrites
// targetFrame.
void Suspend(RoutineCoroutine c, WaitKind kind) {
    RoutinePromise& p = c.promise();
    p.wait = kind;
    p.targetFrame = Time::frameCount();
}

} // namespace

void detail::RoutinePromise::unhandled_exception() { Debug::LogCurrentException(owner); }

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineCoroutine c = routine.Release();
    if (!c) return {};
    Scheduler& s = S();
    RoutinePromise& p = c.promise();
    p.owner = &owner;
    owner.mayHaveRoutines_ = true;
    p.id = s.nextId++;
    // Registered before the first step, so the routine can already be stopped from inside it.
    s.running.emplace(p.id, c);
    ++s.perOwner[&owner];
    RoutineHandle handle{p.id};
    Step(c);
    // A routine that ended in its first step never enters the active list, so its frame is freed
    // here. The returned handle then has an id but is not running.
    if (p.stopped) {
        c.destroy();
    } else {
        s.active.push_back(c);
    }
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Scheduler& s = S();
    auto it = s.running.find(handle.id);
    if (it == s.running.end()) return;
    RoutinePromise& p = it->second.promise();
    uint64_t child = p.child;
    MarkEnded(p);
    // The child may have ended long ago; ids are not reused, so the lookup then finds nothing.
    if (child != 0) Stop(RoutineHandle{child});
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
    Scheduler& s = S();
    if (s.perOwner.find(&owner) == s.perOwner.end()) return;
    for (RoutineCoroutine c : s.active)
        if (c.promise().owner == &owner) MarkEnded(c.promise());
    // A routine stopping its own owner mid-step is not in the list yet.
    std::vector<uint64_t> left;
    for (auto& [id, c] : s.running)
        if (c.promise().owner == &owner) left.push_back(id);
    // Ids are gathered first because Stop erases from the table being walked.
    for (uint64_t id : left) Stop(RoutineHandle{id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    return handle.id != 0 && S().running.count(handle.id) != 0;
}

size_t RoutineScheduler::RunningCount() { return S().running.size(); }

void RoutineScheduler::ResumeAfterUpdate() { Pass(Point::AfterUpdate); }

void RoutineScheduler::ResumeAfterFixedStep() {
    ++S().fixedSteps;
    Pass(Point::AfterFixedStep);
}

void RoutineScheduler::ResumeEndOfFrame() { Pass(Point::EndOfFrame); }

// For use between passes only: a frame must not be destroyed while its routine is executing.
void RoutineScheduler::FreeStopped() { Compact(); }

// nextId keeps counting, so handles from before the reset cannot match a new routine.
void RoutineScheduler::ResetState() {
    Scheduler& s = S();
    for (RoutineCoroutine c : s.active) c.destroy();
    s.active.clear();
    s.running.clear();
    s.perOwner.clear();
    s.fixedSteps = 0;
}

bool Routine::Nested::await_suspend(detail::RoutineCoroutine parent) {
    RoutinePromise& p = parent.promise();
    RoutineHandle handle = RoutineScheduler::Start(*p.owner, Routine{child});
    child = {};
    // Returning false resumes the parent at once, for a child that was empty or ended in its first
    // step.
    if (!handle.IsRunning()) return false;
    p.wait = WaitKind::Routine;
    p.awaited = handle.id;
    p.child = handle.id;
    return true;
}

void NextFrame::await_suspend(detail::RoutineCoroutine routine) const { Suspend(routine, WaitKind::NextFrame); }

void WaitFrames::await_suspend(detail::RoutineCoroutine routine) const {
    Suspend(routine, WaitKind::Frames);
    // Counts below 1 wait one frame; a count of 3 awaited in frame 10 resumes in frame 13.
    routine.promise().targetFrame = Time::frameCount() + (frames < 1 ? 1 : frames);
}

void WaitForSeconds::await_suspend(detail::RoutineCoroutine routine) const {
    Suspend(routine, WaitKind::ScaledSeconds);
    routine.promise().deadline = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(detail::RoutineCoroutine routine) const {
    Suspend(routine, WaitKind::RealSeconds);
    routine.promise().deadline = Time::unscaledTime() + seconds;
}

void WaitForEndOfFrame::await_suspend(detail::RoutineCoroutine routine) const {
    Suspend(routine, WaitKind::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(detail::RoutineCoroutine routine) const {
    Suspend(routine, WaitKind::FixedUpdate);
    routine.promise().targetFrame = S().fixedSteps;
}

void WaitUntil::await_suspend(detail::RoutineCoroutine routine) {
    Suspend(routine, WaitKind::Until);
    // Copied rather than moved, so the same awaitable can be used again.
    routine.promise().predicate = condition;
}

void WaitWhile::await_suspend(detail::RoutineCoroutine routine) {
    Suspend(routine, WaitKind::While);
    routine.promise().predicate = condition;
}

// No child is recorded, so stopping the waiting routine leaves the awaited one running.
bool WaitForRoutine::await_suspend(detail::RoutineCoroutine waiting) const {
    if (!routine.IsRunning()) return false;
    Suspend(waiting, WaitKind::Routine);
    waiting.promise().awaited = routine.id;
    return true;
}

} // namespace engine
