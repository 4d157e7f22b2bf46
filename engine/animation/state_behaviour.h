#pragma once
// Behaviour attached to a state of an animator controller, authored in the
// controller's content as {"$type": "<class>", ...fields}. Each animator
// works on its own copies, so fields may hold per-animator run-time state.
// In a frame, a state is told enter on its first frame, update on each later
// frame while it runs, and exit on the frame it is left.

#include "engine/animation/animator_state_info.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

    static void Describe(TypeBuilder<StateBehaviour>&) {}
};

} // namespace engine
