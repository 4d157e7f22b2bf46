#pragma once
// The IK pass: every enabled IK solver solves once per frame, in the order
// they were enabled, right after the components' Update (an update hook,
// so after the animators stepped and told their IK handlers). Targets moved
// in LateUpdate are reached in the next frame's pass.

namespace engine {

class IKSolver;

class IKPass {
public:
    IKPass() = delete;
    static void Add(IKSolver& solver);
    static void Remove(IKSolver& solver);
    static void Step();
};

} // namespace engine
