/*
 * Keeps an ordered list of named markers with optional callbacks, and tells those that a step of
 * normalized time has passed. Slots are addressed by the order they were added; a lookup outside
 * the list gets a neutral value instead of failing.
 */
#include "engine/animation/animation_events.h"

#include <utility>

namespace engine {

void AnimationEventSequence::Add(std::string name, float normalizedTime) {
    slots_.push_back(Slot{std::move(name), normalizedTime, {}});
}

const std::string& AnimationEventSequence::Name(int index) const {
    // Handed out by reference, so the fallback has to outlive the call.
    static const std::string none;
    if (index < 0 || index >= capacity()) return none;
    return slots_[static_cast<size_t>(index)].name;
}

float AnimationEventSequence::NormalizedTime(int index) const {
    if (index < 0 || index >= capacity()) return 0.0f;
    return slots_[static_cast<size_t>(index)].normalizedTime;
}

void AnimationEventSequence::SetCallback(int index, std::function<void()> callback) {
    if (index < 0 || index >= capacity()) return;
    slots_[static_cast<size_t>(index)].callback = std::move(callback);
}

// A marker at 0.5 is told by the step from 0.4 to 0.5 and not again by the one from 0.5 to 0.6. A
// marker at 0 stays silent in a pass that starts at 0.
void AnimationEventSequence::TellPassed(float from, float to) const {
    if (!(to > from)) return;
    // A callback may hand the state a new sequence: tell from a copy.
    const std::vector<Slot> snapshot = slots_;
    for (const Slot& slot : snapshot)
        if (slot.callback && from < slot.normalizedTime && slot.normalizedTime <= to) slot.callback();
}

} // namespace engine
