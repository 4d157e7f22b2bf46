/*
 * Implements a tween handle whose methods look up their record through TweenEngine::Find and
 * change nothing when there is none, so a chain of calls may go on after the tween has ended.
 * Setters write to the record directly. Sequence methods work out a position and leave the placing
 * to TweenEngine::Insert; because they read the duration reached so far, the order of the calls
 * shapes the timeline.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/tween/tween_engine.h"

namespace engine {

bool Tween::IsActive() const { return TweenEngine::Find(*this) != nullptr; }

Tween& Tween::SetDelay(float seconds) {
    // Negative and NaN delays both become 0.
    if (TweenRecord* r = TweenEngine::Find(*this)) r->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = TweenEngine::Find(*this)) r->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = TweenEngine::Find(*this)) {
        // Any negative count is stored as -1, for endless, and 0 plays once like 1.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
        // Comes after both fields are written, so the engine sees the new loop settings.
        TweenEngine::Relane(*r);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenRecord* r = TweenEngine::Find(*this)) r->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenRecord* r = TweenEngine::Find(*this)) {
        r->x->target = target;
        // Kept in step with the target: passing null clears both.
        r->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenRecord* r = TweenEngine::Find(*this)) r->x->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = TweenEngine::Find(*this)) r->x->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenRecord* r = TweenEngine::Find(*this);
    if (r == nullptr) return;
    // A child's end is decided by its sequence, so the request is logged and dropped.
    if (r->parent != TweenRecord::kNone) {
        Debug::LogWarning("Tween.Kill: a tween inside a sequence ends with its sequence");
        return;
    }
    TweenEngine::Kill(slot_, complete);
}

// Gives 0 for a tween that is no longer active and -1 for an endless one. A duration of 2 with 3
// loops gives 6; the delay is not counted.
float Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = TweenEngine::Find(*this);
    if (r == nullptr) return 0.0f;
    if (!includeLoops) return r->duration;
    return r->loops < 0 ? -1.0f : r->duration * static_cast<float>(r->loops);
}

Tween& Tween::Append(Tween tween) {
    TweenRecord* r = TweenEngine::Find(*this);
    if (r == nullptr || TweenEngine::Find(tween) == nullptr) return *this;
    // The present duration is the end of the sequence, so the new tween starts there.
    TweenEngine::Insert(slot_, tween.slot_, r->duration, "Append");
    return *this;
}

Tween& Tween::Join(Tween tween) {
    TweenRecord* r = TweenEngine::Find(*this);
    if (r == nullptr || TweenEngine::Find(tween) == nullptr) return *this;
    // Starts at the stored append position, not at the end, to run alongside what was appended.
    TweenEngine::Insert(slot_, tween.slot_, r->x->lastAppendAt, "Join");
    return *this;
}

Tween& Tween::Insert(float atPosition, Tween tween) {
    if (TweenEngine::Find(*this) == nullptr || TweenEngine::Find(tween) == nullptr) return *this;
    TweenEngine::Insert(slot_, tween.slot_, atPosition, "Insert");
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    TweenRecord* r = TweenEngine::Find(*this);
    if (r == nullptr || r->kind != TweenKind::Sequence || r->started) return *this;
    // No child is made for the gap: with a duration of 2, an interval of 0.5 makes the next Append
    // start at 2.5.
    if (seconds > 0.0f) r->duration += seconds;
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    TweenRecord* r = TweenEngine::Find(*this);
    if (r == nullptr || r->kind != TweenKind::Sequence || r->started || !(seconds > 0.0f)) return *this;
    // Children, duration and append position must all shift by the same amount, or a later Append
    // or Join would no longer line up with the children. A child at 1 moves to 1.5 for an interval
    // of 0.5.
    for (uint32_t child : r->x->children) TweenEngine::At(child).x->at += seconds;
    r->duration += seconds;
    r->x->lastAppendAt += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    TweenRecord* r = TweenEngine::Find(*this);
    if (r == nullptr) return *this;
    return InsertCallback(r->duration, std::move(callback));
}

Tween& Tween::InsertCallback(float atPosition, std::function<void()> callback) {
    if (TweenEngine::Find(*this) == nullptr) return *this;
    // The callback becomes a tween of zero length, with the function as its onComplete, so it is
    // placed in the sequence like other children.
    Tween call = TweenEngine::Create(TweenKind::Callback, nullptr, nullptr, {}, 0.0f);
    TweenEngine::At(call.slot_).x->onComplete = std::move(callback);
    // When the sequence refuses it, the new tween has no parent to end it, so it is killed here.
    if (!TweenEngine::Insert(slot_, call.slot_, atPosition, "InsertCallback")) call.Kill();
    return *this;
}

} // namespace engine
