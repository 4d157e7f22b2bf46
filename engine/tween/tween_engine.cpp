/*
 * Keeps tween records in one shared table and moves them on once a frame, from clock to eased
 * share to a value written to an object. Update tries StepRunning for records with a lane and
 * leaves delays, starts, ends and sequences to StepOther and Step; sequences place their children
 * through Goto and EvaluateChildren, which recurse for nested ones. Callbacks may make or kill
 * tweens in the middle of a step, so Release only marks a record dead and raises its generation,
 * and CompactAndFree reclaims slots once the busy count is back to zero.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/player_loop.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/tween/transform_accessors.h"

namespace engine {
namespace {

// Frame times are sums of float deltas: a tween due at 0.7 s after seven
// frames of 0.1 s must end in the seventh, not the eighth.
constexpr double kTimeEpsilon = 1e-5;

// The low 8 bits of a slot pick the record in a chunk, the rest pick the chunk: slot 600 is record
// 88 of chunk 2.
constexpr uint32_t kChunkBits = 8;
constexpr uint32_t kChunkSize = 1u << kChunkBits;

struct EngineState {
    // Chunks of records: addresses stay put as callbacks add records, and a
    // step walks neighbouring memory.
    std::vector<std::unique_ptr<TweenRecord[]>> chunks;
    uint32_t size = 0;
    std::vector<uint32_t> free;
    std::vector<uint32_t> active; // top-level tweens in creation order
    std::vector<uint32_t> pendingFree;
    int busy = 0; // inside an update or a completion: frees wait
    bool hooked = false;
};

// At namespace scope: the frame's step reads it without a guard check.
EngineState state;

EngineState& S() { return state; }

void Call(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogException(e, nullptr);
    }
}

float ChildSpan(const TweenRecord& r) { return r.duration * static_cast<float>(r.loops < 1 ? 1 : r.loops); }

// Loops in all, or -1 for endless.
double TotalSpan(const TweenRecord& r) { return r.loops < 0 ? -1.0 : double{r.duration} * r.loops; }

Vector4 Lerp4(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Quaternion AsQuaternion(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
Vector4 FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// The value at eased share e between from and to; the ends are taken as
// given, never through the arithmetic.
Vector4 Blend(TweenBlend blend, const Vector4& from, const Vector4& to, float e) {
    if (e == 1.0f) return to;
    if (e == 0.0f) return from;
    if (blend == TweenBlend::Slerp)
        return FromQuaternion(Quaternion::SlerpUnclamped(AsQuaternion(from), AsQuaternion(to), e));
    return Lerp4(from, to, e);
}

// A plain tween's loop clock moved on by advance seconds; answers the share
// of the loop, run backwards on a yoyo's odd loops.
[[gnu::always_inline]] inline float AdvanceLoop(TweenRecord& r, float advance) {
    // Callers make sure that duration is above zero. With a duration of 0.5, a loopTime of 0.4 and
    // an advance of 0.3, the sum 0.7 passes one loop, leaves 0.2 and gives a share of 0.4, or 0.6
    // on a yoyo's odd loop.
    float loopTime = r.loopTime + advance;
    if (loopTime >= r.duration) [[unlikely]] {
        const float passed = std::floor(loopTime * r.inverseDuration);
        // Multiplying by the rounded inverse can count a loop a hair early; the max keeps the
        // remainder from going below zero.
        loopTime = std::max(0.0f, loopTime - passed * r.duration);
        // Only the parity matters once a tween loops for ever.
        r.loop = r.loops < 0 ? (r.loop + static_cast<int>(passed)) & 1 : r.loop + static_cast<int>(passed);
    }
    r.loopTime = loopTime;
    const float t = loopTime * r.inverseDuration;
    return r.loopType == LoopType::Yoyo && (r.loop & 1) == 1 ? 1.0f - t : t;
}

} // namespace

TweenRecord& TweenEngine::At(uint32_t slot) { return state.chunks[slot >> kChunkBits][slot & (kChunkSize - 1)]; }

void TweenEngine::EnsureHooked() {
    EngineState& s = S();
    if (s.hooked) return;
    s.hooked = true;
    PlayerLoop::AddUpdateHook(&TweenEngine::Update);
    AddResetHook(&TweenEngine::Reset);
}

Tween TweenEngine::Create(TweenKind kind, const TweenAccessor* accessor, Object* subject, Vector4 to, float duration) {
    EnsureHooked();
    EngineState& s = S();
    uint32_t slot;
    if (s.free.empty()) {
        if ((s.size & (kChunkSize - 1)) == 0) s.chunks.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
        slot = s.size++;
    } else {
        slot = s.free.back();
        s.free.pop_back();
    }
    TweenRecord& r = At(slot);
    // The generation outlives the wipe: starting again at 1 could make an old handle to this slot
    // match the new tween.
    const uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.alive = true;
    r.kind = kind;
    r.accessor = accessor;
    r.subject = subject;
    r.hasSubject = subject != nullptr;
    r.to = to;
    // Written as a negation so that NaN is caught as well; the next lines turn it into 0.
    if (!(duration >= 0.0f)) [[unlikely]]
        Debug::LogWarning("Tween duration " + std::to_string(duration) + " is below zero; the tween ends at once",
                          subject);
    r.duration = duration > 0.0f ? duration : 0.0f;
    r.inverseDuration = r.duration > 0.0f ? 1.0f / r.duration : 0.0f;
    r.createdFrame = Time::frameCount();
    r.inActiveList = true;
    s.active.push_back(slot);
    return Tween(slot, r.generation);
}

// A default handle has generation 0 while records begin at 1, so it finds nothing.
TweenRecord* TweenEngine::Find(const Tween& tween) {
    if (tween.slot_ >= S().size) return nullptr;
    TweenRecord* r = &At(tween.slot_);
    return r->alive && r->generation == tween.generation_ ? r : nullptr;
}

void TweenEngine::CaptureStart(TweenRecord& r) {
    Object* o = r.subject.get();
    if (o == nullptr && r.hasSubject) return; // destroyed by a callback this frame
    switch (r.kind) {
    case TweenKind::Value:
        r.from = r.accessor->read(o);
        if (r.accessor->aimAt != nullptr) r.to = r.accessor->aimAt(o, r.from, r.x->aim);
        break;
    case TweenKind::Float: r.from.x = r.x->getter ? r.x->getter() : 0.0f; break;
    case TweenKind::Sequence:
    case TweenKind::Callback: break;
    }
}

// Inlined into the frame's step: a thousand tweens a frame pay for calls.
[[gnu::always_inline]] inline void TweenEngine::Apply(TweenRecord& r, float t) {
    Object* o = r.subject.get();
    if (o == nullptr && r.hasSubject) return; // destroyed by a callback this frame
    ApplyTo(r, o, t);
}

// o is the live subject (null only for a float tween).
[[gnu::always_inline]] inline void TweenEngine::ApplyTo(TweenRecord& r, Object* o, float t) {
    // The ease works on the share after any yoyo flip, so a backward loop retraces the forward
    // curve.
    const float e = EvaluateEase(r.ease, t);
    switch (r.kind) {
    case TweenKind::Value: {
        const TweenAccessor& accessor = *r.accessor;
        accessor.write(o, Blend(accessor.blend, r.from, r.to, e), r.axes);
        break;
    }
    case TweenKind::Float:
        if (r.x->setter) r.x->setter(Blend(TweenBlend::Lerp, r.from, r.to, e).x);
        break;
    case TweenKind::Sequence:
    case TweenKind::Callback: break;
    }
}

bool TweenEngine::SubjectsAlive(const TweenRecord& r) {
    if (r.hasSubject && r.subject.get() == nullptr) return false;
    if (r.hasTarget && r.x->target.get() == nullptr) return false;
    for (uint32_t child : r.x->children)
        if (!SubjectsAlive(At(child))) return false;
    return true;
}

// Stores the choice of step and the end time, which go stale when loops, duration, axes or parent
// change, so call it again after such a change. 0.5 s with 3 loops gives an end of 1.5.
void TweenEngine::Relane(TweenRecord& r) {
    const bool running = r.alive && r.started && !r.finishing && r.parent == TweenRecord::kNone &&
                         r.duration > 0.0f && (r.kind == TweenKind::Value || r.kind == TweenKind::Float);
    r.end = r.loops < 0 ? std::numeric_limits<double>::infinity() : double{r.duration} * r.loops;
    if (!running) r.lane = TweenLane::None;
    else if (r.accessor == &transform_accessors::kPosition && r.axes == kTweenAllAxes) r.lane = TweenLane::Position;
    else r.lane = TweenLane::Running;
}

void TweenEngine::Start(uint32_t slot) {
    TweenRecord& r = At(slot);
    r.started = true;
    Relane(r);
    CaptureStart(r);
    // Moved out so that the function stays whole while it runs, even if it kills this tween or
    // sets another onStart.
    std::function<void()> onStart = std::move(r.x->onStart);
    r.x->onStart = nullptr;
    Call(onStart);
}

// Step's plain case without its end, its delay or a gone object: the same
// sums in the same order, so both ways give the same values.
[[gnu::always_inline]] inline bool TweenEngine::StepRunning(TweenRecord& r, float dt) {
    Object* o = r.subject.get();
    if (o == nullptr && r.hasSubject) return false;
    if (r.hasTarget && r.x->target.get() == nullptr) return false;
    // Kept in a local until the end test has passed: on false, Step adds the same dt again from an
    // unchanged record.
    const double elapsed = r.elapsed + double{dt};
    if (elapsed + kTimeEpsilon >= r.end) return false;
    r.elapsed = elapsed;
    const float t = AdvanceLoop(r, dt);
    if (r.lane == TweenLane::Position) {
        const float e = EvaluateEase(r.ease, t);
        // At 0 the sum gives the start exactly; 1 is taken as given.
        const Vector4 v = e == 1.0f ? r.to : Lerp4(r.from, r.to, e);
        static_cast<Transform*>(o)->SetPosition(Vector3(v));
    } else {
        ApplyTo(r, o, t);
    }
    return true;
}

[[gnu::always_inline]] inline void TweenEngine::Step(uint32_t slot, float dt) {
    TweenRecord& r = At(slot);
    double advance = dt;
    if (!r.started) {
        r.delayElapsed += dt;
        if (r.delayElapsed + kTimeEpsilon < r.delay) return;
        // Time past the delay counts: with a delay of 0.2 and frames of 0.15, the second frame
        // starts the tween 0.1 s in. The max covers a start that the epsilon let through a little
        // early.
        advance = std::max(0.0, double{r.delayElapsed} - r.delay);
        Start(slot);
        if (!r.alive) return;
    }
    r.elapsed += advance;
    const double total = TotalSpan(r);
    const bool done = total >= 0.0 && r.elapsed + kTimeEpsilon >= total;
    if (r.kind != TweenKind::Sequence) {
        StepPlain(r, advance, done);
    } else {
        if (done) r.elapsed = total;
        // Endless: keep the clock small, and the loop's parity for yoyos.
        if (total < 0.0 && r.duration > 0.0f && r.elapsed > 2.0 * r.duration)
            r.elapsed = std::fmod(r.elapsed, 2.0 * r.duration);
        Goto(slot, r.elapsed, done);
    }
    if (!r.alive || !done) return;
    std::function<void()> onComplete = std::move(r.x->onComplete);
    // Released before the callback, so the handle already reads inactive inside onComplete.
    Release(slot);
    Call(onComplete);
}

[[gnu::always_inline]] inline void TweenEngine::StepPlain(TweenRecord& r, double advance, bool done) {
    if (done || r.duration <= 0.0f) {
        // A yoyo with an even number of loops ends on a backward one: 2 loops make last 1 and the
        // share 0, 3 loops make last 2 and the share 1.
        const int last = r.loops > 0 ? r.loops - 1 : 0;
        Apply(r, r.loopType == LoopType::Yoyo && last % 2 == 1 ? 0.0f : 1.0f);
        return;
    }
    Apply(r, AdvanceLoop(r, static_cast<float>(advance)));
}

// Works from absolute time rather than by advancing, since a sequence may move its children
// backwards. With a span of 2, time 5 is loop 2 at share 0.5.
void TweenEngine::Goto(uint32_t slot, double time, bool final) {
    TweenRecord& r = At(slot);
    if (r.kind == TweenKind::Callback) return;
    const float span = r.duration;
    int loop = 0;
    float t = 1.0f;
    // The last loop is taken directly: at the full time of 4 with a span of 2, the division would
    // give loop 2 although only loops 0 and 1 exist.
    if (final || span <= 0.0f) {
        loop = r.loops > 0 ? r.loops - 1 : 0;
    } else {
        loop = static_cast<int>(std::floor(time / span));
        t = static_cast<float>((time - double{span} * loop) / span);
    }
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    if (r.kind == TweenKind::Sequence) GotoSequence(slot, t, loop);
    else Apply(r, t);
}

void TweenEngine::GotoSequence(uint32_t slot, float t, int loop) {
    TweenRecord& r = At(slot);
    if (loop != r.x->lastLoop) {
        // Close the loop that ended (its children complete), then rewind.
        const bool wasBackward = r.loopType == LoopType::Yoyo && r.x->lastLoop % 2 == 1;
        // Plays the old loop to its edge first. In a 1 s sequence going from 0.9 to 1.1, a child
        // ending at 0.95 is still brought to its end value and completed.
        EvaluateChildren(slot, wasBackward ? 0.0f : r.duration);
        if (!r.alive) return;
        for (uint32_t child : r.x->children) At(child).completedInLoop = false;
        r.x->lastLoop = loop;
    }
    const float e = EvaluateEase(r.ease, t);
    EvaluateChildren(slot, e == 1.0f ? r.duration : e * r.duration);
}

// Places the children at the sequence time position. They go in list order forwards and in reverse
// backwards, so that when two write the same value the right one writes last: rewinding a move
// from 0 to 1 and an appended one from 1 to 2 writes 1 first, then 0.
void TweenEngine::EvaluateChildren(uint32_t slot, float position) {
    TweenRecord& r = At(slot);
    const bool forward = position >= r.x->lastPosition;
    r.x->lastPosition = position;
    const size_t count = r.x->children.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t child = r.x->children[forward ? k : count - 1 - k];
        TweenRecord& c = At(child);
        const float span = ChildSpan(c);
        if (!c.started) {
            // A child starts only when reached, so its start value is read after earlier children
            // have written theirs.
            if (position + kTimeEpsilon < c.x->at) continue;
            Start(child);
            if (!r.alive) return;
        }
        const bool end = position - c.x->at + kTimeEpsilon >= span;
        const float local = end ? span : std::clamp(position - c.x->at, 0.0f, span);
        // lastLocal begins at -1, so the first pass gets through; after that a child resting at
        // either edge is not written again each frame.
        if (local == c.x->lastLocal) continue;
        c.x->lastLocal = local;
        Goto(child, local, end);
        if (!r.alive) return;
        if (end && forward && !c.completedInLoop) {
            c.completedInLoop = true;
            const std::function<void()> onComplete = c.x->onComplete; // may run again next loop
            Call(onComplete);
            if (!r.alive) return;
        }
    }
}

// Kills the record and, for a sequence, everything below it. Handles go stale at once through the
// generation, but the contents stay readable until CompactAndFree, for callers still holding a
// reference.
void TweenEngine::Release(uint32_t slot) {
    TweenRecord& r = At(slot);
    if (!r.alive) return;
    r.alive = false;
    r.lane = TweenLane::None;
    ++r.generation;
    for (uint32_t child : r.x->children) Release(child);
    EngineState& s = S();
    // CompactAndFree reaches children through their parent, so queueing one here would free its
    // slot twice.
    if (r.parent != TweenRecord::kNone) return; // freed with its sequence
    s.pendingFree.push_back(slot);
    if (s.busy == 0) CompactAndFree();
}

// Must not run during a pass: it shifts the active list that Update walks by index and frees slots
// still in use up the stack.
void TweenEngine::CompactAndFree() {
    EngineState& s = S();
    auto& active = s.active;
    size_t out = 0;
    for (uint32_t slot : active) {
        TweenRecord& r = At(slot);
        if (r.alive && r.parent == TweenRecord::kNone) active[out++] = slot;
        else r.inActiveList = false;
    }
    active.resize(out);
    // Children go with their sequence; each record is freed once.
    std::vector<uint32_t>& pending = s.pendingFree;
    // By index, because pending grows as children are pushed, which also reaches nested sequences.
    for (size_t i = 0; i < pending.size(); ++i) {
        TweenRecord& r = At(pending[i]);
        for (uint32_t child : r.x->children) pending.push_back(child);
        r.x->children.clear();
        r.x->getter = nullptr;
        r.x->setter = nullptr;
        r.x->target = nullptr;
        r.x->onStart = nullptr;
        r.x->onComplete = nullptr;
        s.free.push_back(pending[i]);
    }
    pending.clear();
}

// Passes nest, such as a Kill with completion from a callback in Update, so only the outermost one
// frees.
void TweenEngine::EndBusy() {
    if (--S().busy == 0 && !S().pendingFree.empty()) CompactAndFree();
}

void TweenEngine::Kill(uint32_t slot, bool complete) {
    TweenRecord& r = At(slot);
    if (!r.alive) return;
    if (!complete || r.finishing) {
        Release(slot);
        return;
    }
    r.finishing = true;
    r.lane = TweenLane::None;
    ++S().busy;
    try {
        if (SubjectsAlive(r)) {
            if (!r.started) Start(slot);
            // An endless tween has no total, so it jumps to the end of one loop.
            if (r.alive) Goto(slot, TotalSpan(r) < 0.0 ? r.duration : TotalSpan(r), true);
        }
    } catch (const std::exception& e) {
        Debug::LogException(e, nullptr);
    }
    if (r.alive) {
        std::function<void()> onComplete = std::move(r.x->onComplete);
        Release(slot);
        Call(onComplete);
    }
    EndBusy();
}

bool TweenEngine::Insert(uint32_t sequence, uint32_t child, float at, const char* operation) {
    TweenRecord& s = At(sequence);
    TweenRecord& c = At(child);
    auto refuse = [&](const char* why) {
        Debug::LogError(std::string("Tween.") + operation + ": " + why);
        return false;
    };
    if (s.kind != TweenKind::Sequence) return refuse("not a sequence");
    if (s.started) return refuse("the sequence has already started");
    if (child == sequence) return refuse("a sequence cannot hold itself");
    if (c.started || c.parent != TweenRecord::kNone) return refuse("the tween has started or is in a sequence");
    // Refuses a ring of parents, on which SubjectsAlive and Release would recurse without end.
    for (uint32_t up = s.parent; up != TweenRecord::kNone; up = At(up).parent)
        if (up == child) return refuse("the tween holds this sequence");
    if (c.loops < 0) {
        Debug::LogWarning(std::string("Tween.") + operation + ": endless loops inside a sequence run once");
        c.loops = 1;
    }
    c.parent = sequence;
    // The child's delay becomes part of its place: at 1 with a delay of 0.2 and a span of 0.5, it
    // starts at 1.2 and the sequence lasts at least 1.7, while lastAppendAt stays 1.
    c.x->at = std::max(0.0f, at) + c.delay;
    s.x->lastAppendAt = std::max(0.0f, at);
    s.duration = std::max(s.duration, c.x->at + ChildSpan(c));
    s.x->children.push_back(child);
    if (S().busy == 0) CompactAndFree();
    return true;
}

int TweenEngine::KillWhere(const Object* target, bool all, bool complete) {
    // A null target would match tweens that have no object, so it is refused unless all is asked
    // for.
    if (target == nullptr && !all) return 0;
    std::vector<uint32_t> matches;
    // Matches are gathered first because Kill can run callbacks and compact the active list.
    for (uint32_t slot : S().active) {
        const TweenRecord& r = At(slot);
        if (!r.alive || r.parent != TweenRecord::kNone) continue;
        const Object* owner = r.hasTarget ? r.x->target.get() : r.subject.get();
        if (all || owner == target) matches.push_back(slot);
    }
    int killed = 0;
    for (uint32_t slot : matches) {
        if (!At(slot).alive) continue;
        Kill(slot, complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::ActiveCount() {
    int count = 0;
    for (uint32_t slot : S().active) {
        const TweenRecord& r = At(slot);
        if (r.alive && r.parent == TweenRecord::kNone) ++count;
    }
    return count;
}

// Everything but the running case: delays, starts, ends, sequences and
// gone objects. Kept out of the frame's loop so that the loop stays short.
[[gnu::noinline]] void TweenEngine::StepOther(uint32_t slot, int frame, float dt) {
    TweenRecord& r = At(slot);
    // Waiting a frame keeps a new tween from being moved on by a delta that passed before it
    // existed.
    if (!r.alive || r.parent != TweenRecord::kNone || r.createdFrame == frame) return;
    const bool alive = r.kind != TweenKind::Sequence
                           ? (!r.hasSubject || r.subject.get() != nullptr) && (!r.hasTarget || r.x->target.get() != nullptr)
                           : SubjectsAlive(r);
    if (!alive) {
        Release(slot); // its object is gone: no callbacks
        return;
    }
    try {
        Step(slot, dt);
    } catch (const std::exception& e) {
        Debug::LogException(e, nullptr);
        // A tween that throws is dropped without its onComplete, so it cannot throw again each
        // frame.
        Release(slot);
    }
}

void TweenEngine::Update() {
    EngineState& s = S();
    const int frame = Time::frameCount();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    ++s.busy;
    // Tweens made during this pass start next frame.
    const size_t count = s.active.size();
    // By index, since a callback that makes a tween can reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = s.active[i];
        TweenRecord& r = At(slot);
        const float dt = r.unscaled ? unscaled : scaled;
        // Running implies alive, top-level and made in an earlier frame.
        if (r.lane != TweenLane::None) {
            try {
                if (StepRunning(r, dt)) continue;
            } catch (const std::exception& e) {
                Debug::LogException(e, nullptr);
                Release(slot);
                continue;
            }
        }
        StepOther(slot, frame, dt);
    }
    EndBusy();
}

// Drops all records without running onComplete or any other callback, and clears hooked so that
// the next Create adds the hooks again.
void TweenEngine::Reset() {
    EngineState& s = S();
    s.chunks.clear();
    s.size = 0;
    s.free.clear();
    s.active.clear();
    s.pendingFree.clear();
    s.busy = 0;
    s.hooked = false;
}

} // namespace engine
