/*
 * Steers an agent along paths from a seeker and leaves a 2D velocity and a per-step displacement
 * for others to read. Entering the state fetches the blackboard variables and subscribes to an
 * updater and the seeker; each update may then ask for a path and runs one movement step. Finished
 * paths arrive in OnPathComplete, which replaces the interpolator's path and the movement plane
 * that the distance, arrival and steering code share. Both a new path and a movement step write
 * reachedEndOfPath_, which the arrival test reads. Leaving or destroying the state takes the
 * subscriptions back.
 */
#include "framework/animation/pathfinding/pathfinding_calculator.h"

#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/static_updater.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/movement_utilities.h"
#include "framework/animation/pathfinding/path_following.h"

namespace kestrun {

namespace pf = path_following;
using engine::MovementUtilities;
using engine::Vector2;
using engine::Vector3;

PathfindingCalculator::PathfindingCalculator() = default;

void PathfindingCalculator::SetKeys(floatCVK* maxSpeed, floatCVK* speedFactor, RigidbodyCVK* rigidbody) {
    maxSpeedCVK_ = maxSpeed;
    speedFactorCVK_ = speedFactor;
    rigidbodyCVK_ = rigidbody;
}

// --- the agent interface

Vector3 PathfindingCalculator::position() const {
    const engine::Transform* mover = MainTransform();
    return mover != nullptr ? mover->position() : transform()->position();
}

engine::Quaternion PathfindingCalculator::rotation() const {
    const engine::Transform* mover = MainTransform();
    return mover != nullptr ? mover->rotation() : transform()->rotation();
}

// Unlike the getters, this has no fallback to the component's own transform: without a main
// transform the call does nothing.
void PathfindingCalculator::SetRotation(engine::Quaternion value) {
    if (engine::Transform* mover = MainTransform()) mover->SetRotation(value);
}

// The variable is fetched on entering the state, so before that, or without a key, the limit reads
// 0 and SetMaxSpeed has no effect.
float PathfindingCalculator::maxSpeed() const { return maxSpeed_ ? maxSpeed_->Value() : 0.0f; }

void PathfindingCalculator::SetMaxSpeed(float value) {
    if (maxSpeed_) maxSpeed_->SetValue(value);
}

// Scales the speed cap but not the acceleration. The fallback starts at 0, which holds the cap at
// 0, so an agent without the blackboard variable needs a default set.
float PathfindingCalculator::SpeedFactor() const {
    return hasSpeedFactor_ && speedFactor_ ? speedFactor_->Value() : defaultSpeedFactor_;
}

engine::Rigidbody* PathfindingCalculator::Body() const { return rigidbody_ ? rigidbody_->Value().get() : nullptr; }

// Path requests and steering measure from here: the physics body when there is one, else the
// transform.
Vector3 PathfindingCalculator::BodyPosition() const {
    const engine::Rigidbody* body = Body();
    return body != nullptr ? body->position() : position();
}

Vector3 PathfindingCalculator::RigidbodyVelocity() const {
    const engine::Rigidbody* body = Body();
    return body != nullptr ? body->velocity() : Vector3::Zero();
}

Vector3 PathfindingCalculator::desiredVelocity() const { return movementPlane_.ToWorld(velocity2D_, 0.0f); }

float PathfindingCalculator::remainingDistance() const {
    return pf::RemainingDistance(interpolator_, movementPlane_, BodyPosition());
}

// Arrived: at the end of a path that ends at the destination (within the end
// distance), and, with a height, the destination no more than that height
// above the agent nor half of it below.
bool PathfindingCalculator::reachedDestination() const {
    if (!reachedEndOfPath_ || !interpolator_.valid()) return false;
    const Vector3 agent = BodyPosition();
    // The path may end short of the destination, so that planar gap counts too: 0.03 left on the
    // path and 0.03 from its end to the destination make 0.06, which is over an end distance of
    // 0.05.
    const float off = (movementPlane_.ToPlane(destination_) - movementPlane_.ToPlane(interpolator_.endPoint())).Magnitude();
    if (remainingDistance() + off > endReachedDistance_) return false;
    if (height_ <= 0.0f) return true;
    float elevation = 0.0f;
    movementPlane_.ToPlane(destination_ - agent, elevation);
    // A height of 2 at a vertical scale of 1.5 gives h = 3, so the destination may lie from 1.5
    // below the agent to 3 above it.
    const float h = transform()->localScale().y * height_;
    return elevation >= -0.5f * h && elevation <= h;
}

// Without a valid path the answer is the destination itself, or the agent's position when the
// destination is the infinite one.
Vector3 PathfindingCalculator::endOfPath() const {
    if (interpolator_.valid()) return interpolator_.endPoint();
    return pf::HasNoDestination(destination_) ? position() : destination_;
}

Vector3 PathfindingCalculator::steeringTarget() const { return pf::SteeringTarget(interpolator_, position()); }

// --- requests

void PathfindingCalculator::UpdatePathSearch() {
    pathTimer_.Tick(1.0f);
    if (!pathTimer_.IsFinished()) return;
    pathTimer_.Reset();
    SearchPath();
}

void PathfindingCalculator::SearchPath() {
    if (pf::HasNoDestination(destination_)) return;
    engine::Seeker* seeker = seeker_.get();
    // The error is logged once per object, since this is reached again at each re-plan; the flag
    // is shared with the check on entering the state.
    if (seeker == nullptr) {
        if (!missingPartsReported_) engine::Debug::LogError(name() + ": no seeker to ask for paths", this);
        missingPartsReported_ = true;
        return;
    }
    if (onSearchPath) onSearchPath();
    // A direct call restarts the interval as well, so the next timed search comes a full interval
    // after this one.
    pathTimer_.Reset();
    pathPending_ = true;
    // The seeker is told directly, not through this class's CancelCurrentPathRequest, which would
    // set pathPending_ back to false for the request about to start.
    seeker->CancelCurrentPathRequest();
    seeker->StartPath(BodyPosition(), destination_);
}

void PathfindingCalculator::SetPath(const std::shared_ptr<engine::Path>& path) {
    engine::Seeker* seeker = seeker_.get();
    if (!path) {
        CancelCurrentPathRequest();
        ClearPath();
        return;
    }
    switch (path->state()) {
    // An uncalculated path is only handed to the seeker here; it is taken in later, when the
    // seeker's callback reports it.
    case engine::PathState::Created:
        if (seeker == nullptr) throw engine::InvalidOperationError(name() + ": SetPath needs a seeker to start a path");
        pathTimer_.Reset();
        pathPending_ = true;
        seeker->CancelCurrentPathRequest();
        seeker->StartPath(path);
        return;
    case engine::PathState::Returned:
        if (seeker != nullptr && seeker->GetCurrentPath() == path)
            throw engine::ArgumentError(
                "If you calculate the path using seeker.StartPath then this script will pick up the calculated path "
                "anyway as it listens for all paths the Seeker finishes calculating. You should not call SetPath "
                "in that case.");
        // The running request is dropped first, so that its result does not replace the path given
        // here. The path is then taken in by hand, as the seeker did not calculate it as its
        // current one.
        if (seeker != nullptr) seeker->CancelCurrentPathRequest();
        OnPathComplete(*path);
        return;
    case engine::PathState::Calculating:
        throw engine::ArgumentError(
            "You must call SetPath with a path that either has been completely calculated or one whose path "
            "calculation has not been started at all. It looks like the path calculation for the path you tried to "
            "use has been started, but is not yet finished.");
    }
}

void PathfindingCalculator::CancelCurrentPathRequest() {
    pathPending_ = false;
    if (engine::Seeker* seeker = seeker_.get()) seeker->CancelCurrentPathRequest();
}

// velocity2D_ is left alone, so the agent brakes over the following steps instead of halting at
// once. path_ also stays claimed until another path replaces it or the object is destroyed.
void PathfindingCalculator::ClearPath() {
    CancelCurrentPathRequest();
    interpolator_.ClearPath();
    reachedEndOfPath_ = false;
}

// The answer is worked out on the first call and kept, so the avoidance agent has to be set before
// the first movement step.
bool PathfindingCalculator::CanCheckRVO() {
    if (!checkedRVO_) {
        hasRVO_ = rvoController_.get() != nullptr;
        checkedRVO_ = true;
    }
    return hasRVO_;
}

// Takes in a path from the seeker or from SetPath. A path of the wrong kind throws before any
// field changes.
void PathfindingCalculator::OnPathComplete(engine::Path& path) {
    pf::RequireStartEndPath(path);
    pathPending_ = false;
    // Each claim is paired with one release: at once for a failed path, else when the next good
    // path replaces it or in OnDestroy.
    path.Claim(this);
    // A failed search ends the pending state but leaves the previous path in place, and the agent
    // goes on following it.
    if (path.error()) {
        path.Release(this);
        return;
    }
    if (path_) path_->Release(this);
    path_ = path.shared_from_this();
    interpolator_.SetPath(pf::FollowedPoints(path));
    // The plane has to be set before the interpolator is placed and the remaining distance is
    // measured, as both work in its coordinates.
    movementPlane_ = pf::PlaneOf(path);
    reachedEndOfPath_ = false;
    pf::PlaceOnNewPath(interpolator_, movementPlane_, path.startPoint(), BodyPosition(), position(),
                       pickNextWaypointDist_);
    // A path that already ends within reach counts as arrival at once, without waiting for a
    // movement step. As the flag was just cleared, an agent standing at its goal tells
    // onTargetReached again with each new path, before onPathComplete.
    if (remainingDistance() <= endReachedDistance_) {
        reachedEndOfPath_ = true;
        onTargetReached.Invoke();
    }
    onPathComplete.Invoke();
}

// The buffer is emptied and starts with the agent's position. Without a valid path that is its
// single entry, and stale is true.
void PathfindingCalculator::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const {
    buffer.clear();
    buffer.push_back(position());
    if (!interpolator_.valid()) {
        stale = true;
        return;
    }
    stale = false;
    interpolator_.GetRemainingPath(buffer);
}

void PathfindingCalculator::Teleport(Vector3 to, bool) {
    if (engine::Rigidbody* body = Body()) body->MovePosition(to);
}

// --- the step

void PathfindingCalculator::FollowCrowding(bool& stopped) {
    engine::LocalAvoidanceAgent* agent = rvoController_.get();
    if (agent == nullptr) return;
    // This calculator's destination setter has no side effects, so a new
    // destination is noticed here: without it an arrival would stop the
    // agent for good.
    if (!(rvoDensityBehavior_.destination() == destination_)) {
        rvoDensityBehavior_.ClearDestinationReached();
        rvoDensityBehavior_.OnDestinationChanged(destination_, reachedDestination());
    }
    // Update works on local copies of the agent's two settings, which are written back afterwards.
    // stopped is passed along too, and the caller's choice between braking and steering uses it as
    // it stands after this call.
    float priority = agent->priorityMultiplier();
    float flow = agent->flowFollowingStrength();
    rvoDensityBehavior_.Update(reachedDestination(), stopped, priority, flow);
    agent->SetPriorityMultiplier(priority);
    agent->SetFlowFollowingStrength(flow);
}

// The two out parameters get fixed values, zero and identity, and carry no pose; the results are
// velocity2D_ and finalVelocity2D_.
void PathfindingCalculator::MovementUpdate(float deltaTime, Vector3& nextPosition, engine::Quaternion& nextRotation) {
    nextPosition = Vector3::Zero();
    nextRotation = engine::Quaternion::Identity();
    const float speedLimit = maxSpeed();
    const float acceleration = pf::EffectiveAcceleration(maxAcceleration_, speedLimit);
    const Vector3 p = BodyPosition();
    // The look-ahead point is moved before anything is measured, because the steering target and
    // the remaining distance below both depend on it.
    interpolator_.MoveToCircleIntersection2D(p, pickNextWaypointDist_, movementPlane_);
    const Vector2 dir = movementPlane_.ToPlane(steeringTarget() - p);
    // The straight gap to the steering target plus the path beyond it: 2 to the target and 5 after
    // it make 7. The end test, the slowdown and the limit on the displacement all use this sum.
    const float d = dir.Magnitude() + engine::Mathf::Max(0.0f, interpolator_.remainingDistance());
    if (d <= endReachedDistance_) {
        // The old value is kept so that listeners hear of the arrival on the step that reaches the
        // end, not on each step spent there.
        const bool was = reachedEndOfPath_;
        reachedEndOfPath_ = interpolator_.valid();
        if (!was && reachedEndOfPath_) onTargetReached.Invoke();
    } else {
        reachedEndOfPath_ = false;
    }
    const engine::Rigidbody* body = Body();
    const engine::Quaternion facingRotation = body != nullptr ? body->rotation() : rotation();
    const Vector2 facing = movementPlane_.ToPlane(facingRotation * Vector3::Forward());
    // This has to follow the update of reachedEndOfPath_ above, since reachedDestination returns
    // false while that flag is down.
    bool stopped = isStopped_ || reachedDestination();
    if (CanCheckRVO()) FollowCrowding(stopped);
    // With a limit of 4 and a factor of 0.5 the agent is capped at 2, while a maximum acceleration
    // of -2.5 still gives 10, as it was taken from the unscaled limit.
    const float effectiveMax = speedLimit * SpeedFactor();
    float limitFactor = 1.0f;
    // No path and a stop are handled alike: the velocity is braked toward zero, not cleared.
    // Otherwise it is accelerated toward the steering target, with a lower limit factor near the
    // end.
    if (!interpolator_.valid() || stopped) {
        velocity2D_ = pf::Brake(velocity2D_, acceleration, deltaTime);
        limitFactor = 0.04f;
    } else {
        limitFactor = pf::SlowdownFactor(d, slowdownDistance_);
        velocity2D_ += deltaTime * MovementUtilities::CalculateAccelerationToReachPoint(
                                       dir, Vector2::Normalize(dir) * effectiveMax, velocity2D_, acceleration,
                                       rotationSpeed_, effectiveMax, facing);
    }
    velocity2D_ = MovementUtilities::ClampVelocity(velocity2D_, effectiveMax, limitFactor, false, true, facing);
    // The target lies along the velocity but no further than the distance left: speed 3 with 1 to
    // go puts it 1 ahead. It is set before the displacement is asked for below. The last argument
    // is the speed limit without the speed factor.
    if (CanCheckRVO())
        if (engine::LocalAvoidanceAgent* agent = rvoController_.get())
            agent->SetTarget(p + movementPlane_.ToWorld(Vector2::ClampMagnitude(velocity2D_, d), 0.0f),
                             velocity2D_.Magnitude(), speedLimit);
    finalVelocity2D_ = CalculateDeltaToMoveThisFrame(movementPlane_.ToPlane(p), d, deltaTime);
}

// The result is a displacement for one step, not a velocity. Without an active avoidance agent,
// velocity 3 over 0.02 s gives 0.06, cut to 0.05 when that is all that is left, so the step cannot
// overshoot. With one, the agent decides the displacement.
Vector2 PathfindingCalculator::CalculateDeltaToMoveThisFrame(Vector2 planePosition, float distanceToEnd,
                                                              float deltaTime) {
    engine::LocalAvoidanceAgent* agent = rvoController_.get();
    if (agent == nullptr || !agent->isActiveAndEnabled())
        return Vector2::ClampMagnitude(velocity2D_ * deltaTime, distanceToEnd);
    return movementPlane_.ToPlane(
        agent->CalculateMovementDelta(movementPlane_.ToWorld(planePosition, 0.0f), deltaTime));
}

// --- life

void PathfindingCalculator::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    hasSpeedFactor_ = false;
    if (speedFactorCVK_ && blackboard != nullptr) hasSpeedFactor_ = speedFactorCVK_->TryGet(blackboard, speedFactor_);
    maxSpeed_ = maxSpeedCVK_ && blackboard != nullptr ? maxSpeedCVK_->Get(blackboard) : nullptr;
    rigidbody_ = rigidbodyCVK_ && blackboard != nullptr ? rigidbodyCVK_->Get(blackboard) : nullptr;
    // Takes back subscriptions from an earlier entry, so that entering twice does not step the
    // agent twice per update. It has to run before provider_ is replaced, because it unsubscribes
    // from the provider stored there.
    Release();
    // An actor provides no per-frame updates of its own: the global updater steps it.
    provider_ = UpdateBehaviour() != nullptr ? UpdateBehaviour() : StaticUpdater::Instance();
    if (IUpdateBehaviour* provider = provider_.get()) {
        provider->SubscribeOnUpdate(Action<>(this, &PathfindingCalculator::OnUpdate));
        subscribed_ = true;
    }
    // The callback stays on the seeker found here; one given through SetSeeker later is not
    // listened to until the state is entered again.
    if (engine::Seeker* seeker = seeker_.get()) {
        seekerListener_ = seeker->pathCallback.Add<&PathfindingCalculator::OnPathComplete>(this, this);
        listenedSeeker_ = seeker;
    } else {
        engine::Debug::LogError(name() + ": no seeker to ask for paths", this);
        missingPartsReported_ = true;
    }
    gizmosEnabled_ = true;
}

// Can be called repeatedly: the cleared seeker reference and subscribed_ make a second call do
// nothing. Entering, leaving and destroying the state all rely on that.
void PathfindingCalculator::Release() {
    if (engine::Seeker* seeker = listenedSeeker_.get()) seeker->pathCallback.Remove(seekerListener_);
    listenedSeeker_ = nullptr;
    if (subscribed_)
        if (IUpdateBehaviour* provider = provider_.get())
            provider->UnsubscribeOnUpdate(Action<>(this, &PathfindingCalculator::OnUpdate));
    subscribed_ = false;
}

// The current path and the velocities are kept, so readers still see the last values after the
// state is left.
void PathfindingCalculator::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
    gizmosEnabled_ = false;
}

void PathfindingCalculator::OnDestroy(bool applicationQuitting) {
    Release();
    // This gives up the claim on the path, whereas the Release call above removes the
    // subscriptions. The claim has to go before the pointer is reset.
    if (path_) path_->Release(this);
    path_.reset();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// The search comes first, then one step with the fixed time step, however long the frame was. The
// pose values are dropped, as MovementUpdate leaves its results in the fields.
void PathfindingCalculator::OnUpdate() {
    UpdatePathSearch();
    Vector3 nextPosition;
    engine::Quaternion nextRotation;
    MovementUpdate(engine::Time::fixedDeltaTime(), nextPosition, nextRotation);
}

void PathfindingCalculator::Describe(engine::TypeBuilder<PathfindingCalculator>& t) {
    using engine::FieldAccess;
    using S = PathfindingCalculator;
    // _maxAcceleration has no NotNegative, because a negative value is meaningful there: it is a
    // multiple of the maximum speed.
    t.Base<MonoStateComponent>()
        .Field<&S::maxSpeedCVK_>("_maxSpeedCVK", FieldAccess::Private)
        .Field<&S::speedFactorCVK_>("_speedFactorCVK", FieldAccess::Private)
        .Field<&S::defaultSpeedFactor_>("_defaultSpeedFactor", FieldAccess::Private)
        .Field<&S::seeker_>("_seeker", FieldAccess::Private)
        .Field<&S::rvoController_>("rvoController")
        .Field<&S::radius_>("_radius", FieldAccess::Private)
        .Field<&S::height_>("_height", FieldAccess::Private)
        .Field<&S::rotationSpeed_>("_rotationSpeed", FieldAccess::Private)
        .Field<&S::rigidbodyCVK_>("_rigidbodyCVK", FieldAccess::Private)
        .Field<&S::endReachedDistance_>("_endReachedDistance", FieldAccess::Private)
        .NotNegative()
        .Field<&S::pickNextWaypointDist_>("_pickNextWaypointDist", FieldAccess::Private)
        .NotNegative()
        .Field<&S::maxAcceleration_>("_maxAcceleration", FieldAccess::Private)
        .Field<&S::slowdownDistance_>("_slowdownDistance", FieldAccess::Private)
        .NotNegative()
        .RuntimeField<&S::reachedEndOfPath_>("reachedEndOfPath")
        .RuntimeField<&S::pathPending_>("_pathPending")
        .RuntimeField<&S::isStopped_>("_isStopped");
}

} // namespace kestrun
