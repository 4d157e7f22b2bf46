#pragma once
// Notifications an animator gives the components of its own object after
// each of its updates: the root motion of the frame, then one IK pass per
// layer that asks for it.

namespace engine {

class IAnimatorMoveHandler {
public:
    virtual ~IAnimatorMoveHandler() = default;
    // Read the animator's deltaPosition / velocity here. With a receiver the
    // animator does not move its object itself.
    virtual void OnAnimatorMove() = 0;
};

class IAnimatorIKHandler {
public:
    virtual ~IAnimatorIKHandler() = default;
    // The only place where IK goals may be set.
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

} // namespace engine
