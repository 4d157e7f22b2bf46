#pragma once
// The per-phase component lists the frame walks. Removal leaves a hole that
// is compacted after the pass, and a pass walks only the entries present
// when it began, so callbacks may enable, disable or destroy others.

#include <cstdint>
#include <vector>

#include "engine/core/objects/component.h"

namespace engine {

class PlayerLoop {
public:
    static void Add(Component& component);    // on enable
    static void Remove(Component& component); // on disable or destroy
    static void RemoveFromPhase(Component& component, UpdatePhase phase);
    static void QueueStart(Component& component);
    static void CancelStart(Component& component);

    static void RunStarts();
    static void RunPhase(UpdatePhase phase);

    // Engine systems that step once per frame outside the components (the
    // tweens): run right after the Update phase, in registration order. A
    // hook added twice runs once; ResetEngineState empties the list, so a
    // system adds itself again on first use after a reset.
    static void AddUpdateHook(void (*hook)());
    static void RunUpdateHooks();
    // The IK stage: right after the update hooks, so goals set in any
    // Update or by an animation step are solved in the same frame. The same
    // rules as the update hooks.
    static void AddIKHook(void (*hook)());
    static void RunIKHooks();
    static size_t Count(UpdatePhase phase);
    static void ResetState();

private:
    static void Compact(std::vector<Component*>& entries, int phase);
};

} // namespace engine
