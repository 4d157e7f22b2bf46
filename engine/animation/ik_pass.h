#pragma once
// The IK stage of the frame, run by the player loop right after the update
// hooks (PlayerLoop::AddIKHook), so after every component's Update and the
// animation step, whatever order the components were made in: first the IK
// passes of the animators that stepped this frame (in the order they
// stepped), which tell their IK handlers, then every enabled IK solver once,
// in the order they were enabled. Targets moved in LateUpdate are reached
// in the next frame's stage.

namespace engine {

class Animator;
class IKSolver;

class IKPass {
public:
    IKPass() = delete;
    static void Add(IKSolver& solver);
    static void Remove(IKSolver& solver);
    // The animator's IK passes run at this frame's stage.
    static void QueueAnimator(Animator& animator);
    static void Step();
};

} // namespace engine
