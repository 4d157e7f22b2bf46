#pragma once
// The tween step behind Tween and Tweens: a table of tween records reached by
// generation-checked handles, and the once-per-frame update. Records live
// in stable storage, so callbacks may make and kill tweens at any time;
// killed records are freed once no update or completion is running.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_accessor.h"

namespace engine {

// What a record runs: a value of an object through its accessor, a float
// through a getter and a setter, a sequence of other records, or a callback
// placed in a sequence.
enum class TweenKind : uint8_t { Value, Float, Sequence, Callback };

// Which way the frame's step takes. A started, top-level plain tween that is
// not finishing runs the short way (TweenEngine::StepRunning); a whole world
// position, the most common, has a way of its own.
enum class TweenLane : uint8_t { None, Position, Running };

// What a tween needs beyond its frame step: callbacks, sequence parts, the
// Tweens::Kill target and the aim of an aimed accessor.
struct TweenExtras {
    TweenAim aim;
    Ref<Object> target; // what Tweens::Kill finds it by, when not the subject
    float at = 0.0f;         // as a sequence child: start in the parent's time
    float lastLocal = -1.0f; // as a sequence child: last time applied
    float lastPosition = 0.0f; // a sequence's last position
    float lastAppendAt = 0.0f;
    int lastLoop = 0;
    std::vector<uint32_t> children;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

// Aligned so that the fields read every frame share two cache lines.
struct alignas(64) TweenRecord {
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // Read every frame.
    uint32_t generation = 1;
    uint32_t parent = kNone;
    bool alive = false;
    bool started = false;
    bool unscaled = false;
    bool hasSubject = false;
    bool hasTarget = false;
    bool inActiveList = false;
    bool completedInLoop = false; // as a sequence child, this loop
    bool finishing = false;
    TweenLane lane = TweenLane::None;
    TweenKind kind = TweenKind::Float;
    uint8_t axes = 0x0F; // components written, bit 0 = x
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int createdFrame = 0;
    int loop = 0;          // plain tweens: the loop running now
    float duration = 0.0f;
    float inverseDuration = 0.0f;
    float loopTime = 0.0f; // plain tweens: seconds into the loop running now
    double elapsed = 0.0;
    double end = 0.0; // for the short way: when elapsed ends it, infinite when endless
    Ref<Object> subject; // the object written
    Vector4 from;
    Vector4 to;
    const TweenAccessor* accessor = nullptr; // a value tween's, of static storage

    float delay = 0.0f;
    float delayElapsed = 0.0f;
    // The rest, kept apart so that a frame's step walks little memory.
    std::unique_ptr<TweenExtras> x = std::make_unique<TweenExtras>();
};
static_assert(sizeof(TweenRecord) == 128, "two cache lines per record");

class TweenEngine {
public:
    static void EnsureHooked();
    static Tween Create(TweenKind kind, const TweenAccessor* accessor, Object* subject, Vector4 to, float duration);
    // The live record of a handle, or null.
    static TweenRecord* Find(const Tween& tween);
    static TweenRecord& At(uint32_t slot);
    static uint32_t SlotOf(const Tween& tween) { return tween.slot_; }

    static void Kill(uint32_t slot, bool complete);
    // Puts child into the sequence at a time; false (logged) when refused.
    static bool Insert(uint32_t sequence, uint32_t child, float at, const char* operation);

    // The top-level tweens of a target, or all of them.
    static int KillWhere(const Object* target, bool all, bool complete);
    static int ActiveCount();

    // The frame's tween step.
    static void Update();
    // Whether the short way of the frame's step fits the record now.
    static void Relane(TweenRecord& r);
    static void Reset();

private:

    // The common frame of a running tween that neither ends nor finds its
    // object gone; false leaves the record untouched for Step.
    static bool StepRunning(TweenRecord& r, float dt);
    static void StepOther(uint32_t slot, int frame, float dt);
    static void Step(uint32_t slot, float dt);
    // A plain tween moved on by advance seconds, without dividing the whole time.
    static void StepPlain(TweenRecord& r, double advance, bool done);
    static void Start(uint32_t slot);
    static void Goto(uint32_t slot, double time, bool final);
    static void GotoSequence(uint32_t slot, float t, int loop);
    static void EvaluateChildren(uint32_t slot, float position);
    static void Apply(TweenRecord& r, float t);
    static void ApplyTo(TweenRecord& r, Object* o, float t);
    static void CaptureStart(TweenRecord& r);
    static bool SubjectsAlive(const TweenRecord& r);
    static void Release(uint32_t slot);
    static void EndBusy();
    static void CompactAndFree();
};

} // namespace engine
