/*
 * Keeps a list of fingers in begin order and turns it into one Touch per finger each frame. Begin,
 * Move and End only mark what is pending; Advance drops the fingers whose end was already
 * reported, then reports the rest. Records given to Override are reported unchanged once, after
 * which their fingers follow the scripted path.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine::input_detail {
namespace {

bool IsEndPhase(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

} // namespace

TouchTracker::TouchTracker() { fingers_.reserve(kReservedFingers); }

// The pointer goes into fingers_, so adding or erasing a finger invalidates it.
TouchTracker::Finger* TouchTracker::Find(int fingerId) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.fingerId == fingerId; });
    return it == fingers_.end() ? nullptr : &*it;
}

bool TouchTracker::Begin(int fingerId, Vector2 position) {
    if (const Finger* existing = Find(fingerId)) {
        if (!existing->ended) return false;
        // Its end was reported last frame: the new touch takes its place at the back.
        std::erase_if(fingers_, [&](const Finger& f) { return f.fingerId == fingerId; });
    }
    Finger finger;
    finger.fingerId = fingerId;
    finger.position = position;
    finger.reportedPosition = position;
    finger.beginPending = true;
    fingers_.push_back(finger);
    return true;
}

bool TouchTracker::Move(int fingerId, Vector2 position) {
    Finger* finger = Find(fingerId);
    if (finger == nullptr || !finger->IsDown()) return false;
    finger->position = position;
    // Drops an overridden record, so this finger is reported by the ordinary rules. If the record
    // was Began at x 10 and the finger moves to x 15, the frame reports Moved with a delta of 5.
    finger->verbatim.reset();
    return true;
}

bool TouchTracker::End(int fingerId, TouchPhase endPhase) {
    Finger* finger = Find(fingerId);
    if (finger == nullptr || !finger->IsDown()) return false;
    finger->endPending = true;
    finger->endPhase = endPhase;
    finger->verbatim.reset();
    return true;
}

void TouchTracker::Override(std::span<const Touch> touches) {
    // Fingers missing from the new records vanish without reporting an end.
    fingers_.clear();
    for (const Touch& touch : touches) {
        Finger finger;
        finger.fingerId = touch.fingerId;
        finger.position = touch.position;
        finger.reportedPosition = touch.position;
        finger.tapCount = touch.tapCount;
        finger.verbatim = touch;
        fingers_.push_back(finger);
    }
}

void TouchTracker::Advance(float deltaTime, std::vector<Touch>& out) {
    out.clear();
    // Must run before the reports: a finger marked ended here was reported as such last frame,
    // while one ending below has to stay listed until the next call.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (Finger& finger : fingers_) out.push_back(Report(finger, deltaTime));
}

void TouchTracker::Clear() { fingers_.clear(); }

Touch TouchTracker::Report(Finger& finger, float deltaTime) {
    if (!finger.verbatim) return ReportScripted(finger, deltaTime);
    Touch touch = *finger.verbatim;
    finger.verbatim.reset();
    // The next frame measures its movement from the overridden position.
    finger.reportedPosition = touch.position;
    finger.sinceChange = 0.0f;
    finger.ended = IsEndPhase(touch.phase);
    return touch;
}

Touch TouchTracker::ReportScripted(Finger& finger, float deltaTime) {
    Touch touch;
    touch.fingerId = finger.fingerId;
    touch.position = finger.position;
    touch.rawPosition = finger.position;
    touch.tapCount = finger.tapCount;

    // Moves made before the first report only shift where Began appears, with no delta. A pending
    // end stays set and is reported on the next frame.
    if (finger.beginPending) {
        // A begin and an end scripted in one frame still report Began first.
        finger.beginPending = false;
        finger.sinceChange = 0.0f;
        touch.phase = TouchPhase::Began;
    } else {
        // Time adds up over still frames: two still frames and then a move, each 0.25 s, report
        // 0.25, 0.5 and 0.75, after which the count restarts.
        finger.sinceChange += deltaTime;
        touch.deltaPosition = finger.position - finger.reportedPosition;
        touch.deltaTime = finger.sinceChange;
        // Exactly, not the approximate vector equality: any movement is a move.
        const bool moved = touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f;
        if (finger.endPending) {
            finger.endPending = false;
            finger.ended = true;
            touch.phase = finger.endPhase;
        } else {
            touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        if (moved || finger.ended) finger.sinceChange = 0.0f;
    }
    finger.reportedPosition = finger.position;
    return touch;
}

} // namespace engine::input_detail
