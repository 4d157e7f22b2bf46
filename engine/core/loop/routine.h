#pragma once
// Routines: C++20 coroutines that wait across frames, owned by a component.
//
//   Routine Blink(Light* light) {
//       while (true) { light->Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//   RoutineHandle h = component->StartRoutine(Blink(light));

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    Frames,
    ScaledSeconds,
    RealSeconds,
    EndOfFrame,
    FixedUpdate,
    Until,
    While,
    Routine,
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    // False once the routine finished or was stopped.
    bool IsRunning() const;
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

class Routine;

namespace detail {

struct RoutinePromise {
    Component* owner = nullptr;
    uint64_t id = 0;
    uint64_t awaited = 0; // routine waited on (WaitKind::Routine)
    uint64_t child = 0;   // nested routine stopped along with this one
    std::function<bool()> predicate;
    float deadline = 0.0f;
    int targetFrame = 0;
    WaitKind wait = WaitKind::None;
    bool stopped = false;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Base of every awaitable: records what the routine waits for.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

} // namespace detail

class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineCoroutine coroutine) : coroutine_(coroutine) {}
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            coroutine_ = std::exchange(other.coroutine_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler.
    detail::RoutineCoroutine Release() { return std::exchange(coroutine_, {}); }

    // co_await on a routine runs it nested on the same owner and waits
    // until it ends.
    struct Nested : detail::WaitBase {
        explicit Nested(detail::RoutineCoroutine routine) : child(routine) {}
        detail::RoutineCoroutine child;
        bool await_suspend(detail::RoutineCoroutine parent);
    };
    Nested operator co_await() && { return Nested{Release()}; }

private:
    void Reset() {
        if (coroutine_) coroutine_.destroy();
        coroutine_ = {};
    }
    detail::RoutineCoroutine coroutine_;
};

inline Routine detail::RoutinePromise::get_return_object() {
    return Routine{RoutineCoroutine::from_promise(*this)};
}

// Waits until the next frame's routine pass (after the updates).
struct NextFrame : detail::WaitBase {
    void await_suspend(detail::RoutineCoroutine routine) const;
};

struct WaitFrames : detail::WaitBase {
    explicit WaitFrames(int count = 1) : frames(count) {}
    int frames;
    void await_suspend(detail::RoutineCoroutine routine) const;
};

// Scaled time; one object may be awaited again and again.
struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(float duration = 0.0f) : seconds(duration) {}
    float seconds;
    void await_suspend(detail::RoutineCoroutine routine) const;
};

struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(float duration = 0.0f) : seconds(duration) {}
    float seconds;
    void await_suspend(detail::RoutineCoroutine routine) const;
};

struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(detail::RoutineCoroutine routine) const;
};

// Waits until after the next physics step.
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(detail::RoutineCoroutine routine) const;
};

struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> predicate) : condition(std::move(predicate)) {}
    std::function<bool()> condition;
    void await_suspend(detail::RoutineCoroutine routine);
};

struct WaitWhile : detail::WaitBase {
    explicit WaitWhile(std::function<bool()> predicate) : condition(std::move(predicate)) {}
    std::function<bool()> condition;
    void await_suspend(detail::RoutineCoroutine routine);
};

// Waits for a routine started elsewhere to end.
struct WaitForRoutine : detail::WaitBase {
    explicit WaitForRoutine(RoutineHandle handle) : routine(handle) {}
    RoutineHandle routine;
    bool await_suspend(detail::RoutineCoroutine waiting) const;
};

// Owns every running routine and resumes them at the loop's routine points.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOwnedBy(const Component& owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t RunningCount();

    // Loop points.
    static void ResumeAfterUpdate();
    static void ResumeAfterFixedStep();
    static void ResumeEndOfFrame();
    // Frees the frames of stopped routines now rather than at the next pass.
    static void FreeStopped();

    static void ResetState();
};

} // namespace engine
