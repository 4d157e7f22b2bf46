#pragma once
// The named events of a playing state: one slot per authored event marker,
// each with the callback told when the state's time passes the marker.
// Code binds its callbacks by slot and gives the sequence back:
//
//   AnimationEventSequence events = state->events();
//   for (int i = 0; i < events.capacity(); ++i)
//       events.SetCallback(i, [name = events.Name(i)] { Log(name); });
//   state->SetEvents(std::move(events));
//
// A slot without a callback is silent. The state's end is its own event
// (`AnimationState::onEnd`), not a slot.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class AnimationEventSequence {
public:
    struct Slot {
        std::string name;
        float normalizedTime = 0.0f;
        std::function<void()> callback;
    };

    void Add(std::string name, float normalizedTime);
    int capacity() const { return static_cast<int>(slots_.size()); }
    // Empty for an index outside the sequence.
    const std::string& Name(int index) const;
    float NormalizedTime(int index) const;
    // Ignored for an index outside the sequence.
    void SetCallback(int index, std::function<void()> callback);
    void Clear() { slots_.clear(); }
    // Tells, in slot order, every slot whose time lies in (from, to].
    void TellPassed(float from, float to) const;

private:
    std::vector<Slot> slots_;
};

} // namespace engine
