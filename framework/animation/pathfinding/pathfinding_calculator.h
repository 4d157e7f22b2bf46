#pragma once
// The full path-finding calculator: a state that, while an actor has
// entered it, re-plans every 0.4 s of scaled time toward its destination,
// follows the path with the interpolator once per frame (with the physics
// step as its time step) and writes a steering velocity and this step's
// displacement in movement-plane coordinates. It moves nothing: other
// states read Velocity2D or FinalVelocity2D. Paths reach it through its
// seeker's callback, which reports every path the seeker finishes.
//
// Decided where the package left it open (README.md): desiredVelocity is
// the steering velocity as a world vector, endOfPath the end of the
// current path, and reachedDestination an arrival test.

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/destination_crowding.h"
#include "engine/navigation/local_avoidance_agent.h"
#include "engine/navigation/movement_plane.h"
#include "engine/navigation/path.h"
#include "engine/navigation/path_interpolator.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class PathfindingCalculator : public MonoStateComponent {
public:
    PathfindingCalculator();

    // --- the agent interface
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }
    float height() const { return height_; }
    void SetHeight(float value) { height_ = value; }
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    void SetRotation(engine::Quaternion value);
    float maxSpeed() const;
    void SetMaxSpeed(float value);
    engine::Vector3 velocity() const { return RigidbodyVelocity(); }
    engine::Vector3 desiredVelocity() const;
    engine::Vector3 desiredVelocityWithoutLocalAvoidance() const { return desiredVelocityWithoutLocalAvoidance_; }
    void SetDesiredVelocityWithoutLocalAvoidance(engine::Vector3 value) { desiredVelocityWithoutLocalAvoidance_ = value; }
    float remainingDistance() const;
    bool reachedDestination() const;
    bool reachedEndOfPath() const { return reachedEndOfPath_; }
    bool pathPending() const { return pathPending_; }
    bool canSearch() const { return canSearch_; }
    void SetCanSearch(bool value) { canSearch_ = value; }
    bool canMove() const { return canMove_; }
    void SetCanMove(bool value) { canMove_ = value; }
    engine::Vector3 endOfPath() const;
    engine::Vector3 destination() const { return destination_; }
    void SetDestination(engine::Vector3 value) { destination_ = value; }
    bool hasPath() const { return hasPath_; }
    void SetHasPath(bool value) { hasPath_ = value; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool value) { isStopped_ = value; }
    engine::Vector3 steeringTarget() const;
    Action<> onSearchPath;
    void SearchPath();
    // Null clears; a created path is started on the seeker; a returned path
    // that is not the seeker's own is taken at once. The seeker's own
    // returned path, or one still being calculated, is an ArgumentError.
    void SetPath(const std::shared_ptr<engine::Path>& path);
    void GetRemainingPath(std::vector<engine::Vector3>& buffer, bool& stale) const;
    void Teleport(engine::Vector3 position, bool clearPath);
    void Move(engine::Vector3) {}
    void FinalizeMovement(engine::Vector3, engine::Quaternion) {}
    void MovementUpdate(float deltaTime, engine::Vector3& nextPosition, engine::Quaternion& nextRotation);

    // --- its own
    float SpeedFactor() const;
    float velocityMagnitude() const { return RigidbodyVelocity().Magnitude(); }
    engine::Vector3 RigidbodyVelocity() const;
    engine::Vector2 Velocity2D() const { return velocity2D_; }
    engine::Vector2 FinalVelocity2D() const { return finalVelocity2D_; }
    void AddOnTargetReachedListener(Action<> action) { onTargetReached.Subscribe(std::move(action)); }
    void RemoveOnTargetReachedListener(const Action<>& action) { onTargetReached.Unsubscribe(action); }
    void AddOnPathCompleteListener(Action<> action) { onPathComplete.Subscribe(std::move(action)); }
    void RemoveOnPathCompleteListener(const Action<>& action) { onPathComplete.Unsubscribe(action); }
    void CancelCurrentPathRequest();
    void ClearPath();
    bool CanCheckRVO();
    void UpdatePathSearch();
    void OnPathComplete(engine::Path& path);
    const std::shared_ptr<engine::Path>& CurrentPath() const { return path_; }
    const engine::PathInterpolator& interpolator() const { return interpolator_; }
    const engine::MovementPlane& movementPlane() const { return movementPlane_; }
    engine::DestinationCrowdedBehavior& rvoDensityBehavior() { return rvoDensityBehavior_; }
    bool gizmosEnabled() const { return gizmosEnabled_; }

    // For code-made agents (content authors these).
    void SetKeys(floatCVK* maxSpeed, floatCVK* speedFactor, RigidbodyCVK* rigidbody);
    void SetSeeker(engine::Seeker* seeker) { seeker_ = seeker; }
    void SetAvoidanceAgent(engine::LocalAvoidanceAgent* agent) { rvoController_ = agent; }
    void SetDefaultSpeedFactor(float value) { defaultSpeedFactor_ = value; }
    void SetRotationSpeed(float value) { rotationSpeed_ = value; }
    void SetPickNextWaypointDist(float value) { pickNextWaypointDist_ = value; }

    MulticastAction<> onTargetReached;
    MulticastAction<> onPathComplete;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<PathfindingCalculator>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();
    void Release();
    engine::Rigidbody* Body() const;
    engine::Vector3 BodyPosition() const;
    engine::Vector2 CalculateDeltaToMoveThisFrame(engine::Vector2 planePosition, float distanceToEnd, float deltaTime);
    void FollowCrowding(bool& stopped);

    engine::Ref<floatCVK> maxSpeedCVK_;
    std::shared_ptr<IVariable<float>> maxSpeed_;
    engine::Ref<floatCVK> speedFactorCVK_;
    std::shared_ptr<IVariable<float>> speedFactor_;
    float defaultSpeedFactor_ = 0.0f;
    bool hasSpeedFactor_ = false;
    engine::Ref<engine::Seeker> seeker_;
    engine::Ref<engine::LocalAvoidanceAgent> rvoController_;
    bool checkedRVO_ = false;
    bool hasRVO_ = false;
    engine::PathInterpolator interpolator_;
    engine::MovementPlane movementPlane_;
    float radius_ = 0.0f;
    float height_ = 0.0f;
    float rotationSpeed_ = 0.0f;
    engine::Ref<RigidbodyCVK> rigidbodyCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::Rigidbody>>> rigidbody_;
    float endReachedDistance_ = 0.05f;
    float pickNextWaypointDist_ = 2.0f;
    float maxAcceleration_ = -2.5f;
    float slowdownDistance_ = 0.1f;
    engine::Vector3 desiredVelocityWithoutLocalAvoidance_{};
    bool reachedEndOfPath_ = false;
    engine::Vector3 destination_{};
    bool canSearch_ = false;
    bool canMove_ = false;
    bool hasPath_ = false;
    bool pathPending_ = false;
    bool isStopped_ = false;
    engine::Vector2 velocity2D_{};
    engine::Vector2 finalVelocity2D_{};
    Timer pathTimer_{0.4f, false};
    std::shared_ptr<engine::Path> path_;
    bool gizmosEnabled_ = true;
    engine::DestinationCrowdedBehavior rvoDensityBehavior_{true, 0.5f, false};
    // Where the subscriptions were made, to take them back there.
    engine::Ref<engine::Seeker> listenedSeeker_;
    uint32_t seekerListener_ = 0;
    engine::InterfaceRef<IUpdateBehaviour> provider_;
    bool subscribed_ = false;
    bool missingPartsReported_ = false;
};

} // namespace kestrun
