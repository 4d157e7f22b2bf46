/*
 * Steers an agent along a path and publishes velocities, leaving the transform itself unmoved.
 * Requests go out through SearchPath and come back through OnPathComplete, which loads the
 * interpolator; MovementUpdate then reads that interpolator to set the arrival flag, velocity2D
 * and finalVelocity2D. In the batched step the crowd-density job finishes first, and each
 * calculator then searches before it moves. Listeners run from inside these calls, so a calculator
 * may leave the batch while the batch is being stepped.
 */
#include "framework/animation/pathfinding/pathfinding_calculator_lite.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/navigation/density_job.h"
#include "engine/navigation/movement_utilities.h"
#include "framework/animation/pathfinding/path_following.h"

namespace kestrun {

namespace pf = path_following;
using engine::MovementUtilities;
using engine::Vector2;
using engine::Vector3;

namespace {

Vector3 World(Vector2 v) { return {v.x, 0.0f, v.y}; }

} // namespace

// The batch and the awaited path both refer to this object by address, so both links have to be
// cut before it goes away.
PathfindingCalculatorLite::~PathfindingCalculatorLite() {
    if (runtime_.checkedOut) engine::BatchedUpdates::Remove(*this, engine::BatchedEvent::FixedUpdate, &UpdateBatched);
    StopWaiting();
}

Vector3 PathfindingCalculatorLite::position() const {
    const engine::Transform* mover = MovementTransform.get();
    return mover != nullptr ? mover->position() : Vector3::Zero();
}

float PathfindingCalculatorLite::remainingDistance() const {
    return pf::RemainingDistance(runtime_.interpolator, runtime_.movementPlane, position());
}

// Needs three things at once: the end-of-path flag, a small planar distance and a fitting height.
// The flag comes from MovementUpdate or OnPathComplete, so the answer can lag behind a destination
// that was just changed.
bool PathfindingCalculatorLite::reachedDestination() const {
    if (!runtime_.reachedEndOfPath) return false;
    const engine::MovementPlane& plane = runtime_.movementPlane;
    // The path may end short of the destination, so that gap is added to the distance left. With
    // the default 0.55, 0.3 left plus a gap of 0.2 counts as reached, while 0.3 plus 0.3 does not.
    const float off = (plane.ToPlane(runtime_.destination) - plane.ToPlane(runtime_.interpolator.endPoint())).Magnitude();
    if (remainingDistance() + off > EndReachedDistance) return false;
    float elevation = 0.0f;
    plane.ToPlane(runtime_.destination - position(), elevation);
    const engine::Transform* mover = MovementTransform.get();
    const float h = (mover != nullptr ? mover->localScale().y : 1.0f) * Height;
    // The band is lopsided around the agent's position: with Height 2 and a scale of 1 the
    // destination may lie from 1 below to 2 above.
    return elevation >= -0.5f * h && elevation <= h;
}

// Without a valid interpolator this falls back to the destination, or to the agent's own position
// when there is none. The density job takes this point as the agent's goal.
Vector3 PathfindingCalculatorLite::endOfPath() const {
    if (runtime_.interpolator.valid()) return runtime_.interpolator.endPoint();
    return pf::HasNoDestination(runtime_.destination) ? position() : runtime_.destination;
}

void PathfindingCalculatorLite::SetDestination(Vector3 value) {
    // Callers may pass the same destination every frame; returning here keeps the crowding state
    // from being cleared each time.
    if (value == runtime_.destination) return;
    runtime_.destination = value;
    engine::DestinationCrowdedBehavior& crowding = runtime_.rvoDensityBehavior;
    if (crowding.enabled && CanCheckRVO()) {
        crowding.ClearDestinationReached();
        // The new destination is already stored at this point, so reachedDestination() judges the
        // agent against the new goal.
        crowding.OnDestinationChanged(value, reachedDestination());
    }
}

Vector3 PathfindingCalculatorLite::steeringTarget() const { return pf::SteeringTarget(runtime_.interpolator, position()); }

// Looks at RVOController on the first call and keeps the answer, along with the crowding switch.
// Assigning the controller later does not change the result for this runtime, so it has to be set
// before the first step or destination change.
bool PathfindingCalculatorLite::CanCheckRVO() {
    if (!runtime_.checkedRVO) {
        runtime_.hasRVO = RVOController.get() != nullptr;
        runtime_.rvoDensityBehavior.enabled = runtime_.hasRVO;
        runtime_.checkedRVO = true;
    }
    return runtime_.hasRVO;
}

// --- requests

void PathfindingCalculatorLite::UpdatePathSearch() {
    runtime_.pathTimer.Tick(1.0f);
    if (!runtime_.pathTimer.IsFinished()) return;
    // SearchPath may return before its own reset when there is no destination or seeker. Resetting
    // here spaces those attempts by the full interval too.
    runtime_.pathTimer.Reset();
    SearchPath();
}

void PathfindingCalculatorLite::SearchPath() {
    if (pf::HasNoDestination(runtime_.destination)) return;
    engine::Seeker* seeker = Seeker.get();
    if (seeker == nullptr) return;
    if (runtime_.onSearchPath) runtime_.onSearchPath();
    // A direct call also restarts the interval, so the timed search does not follow right behind
    // it.
    runtime_.pathTimer.Reset();
    runtime_.pathPending = true;
    seeker->CancelCurrentPathRequest();
    // The listener must come off the old path before waitedPath is overwritten, or a superseded
    // request could still deliver its answer here.
    StopWaiting();
    runtime_.waitedPath = seeker->StartPath(position(), runtime_.destination);
    runtime_.waitedPath->onComplete.Add<&PathfindingCalculatorLite::OnPathComplete>(this);
}

void PathfindingCalculatorLite::StopWaiting() {
    if (runtime_.waitedPath) runtime_.waitedPath->onComplete.RemoveInstance(this);
    runtime_.waitedPath.reset();
}

void PathfindingCalculatorLite::OnPathComplete(engine::Path& path) {
    pf::RequireStartEndPath(path);
    // The waited request is done either way; keep it alive for this call.
    const std::shared_ptr<engine::Path> arrived = path.shared_from_this();
    // Drops the member's reference to the request, which is why the local one above is taken
    // first.
    StopWaiting();
    runtime_.pathPending = false;
    // Claims and releases are paired by owner: a failed path is released straight away, a good one
    // when its successor arrives.
    path.Claim(this);
    // On an error the previous path, plane and interpolator stay in place, so the agent keeps
    // following its last good route until another search succeeds.
    if (path.error()) {
        path.Release(this);
        return;
    }
    if (runtime_.path) runtime_.path->Release(this);
    runtime_.path = arrived;
    runtime_.interpolator.SetPath(pf::FollowedPoints(path));
    runtime_.movementPlane = pf::PlaneOf(path);
    // The flag is cleared for every new path, so an agent resting at the end hears onTargetReached
    // again when a re-planned path also ends within reach.
    runtime_.reachedEndOfPath = false;
    const Vector3 at = position();
    // The path was requested from where the agent stood then. The interpolator is placed for its
    // present position, and only after that is the remaining distance worth testing.
    pf::PlaceOnNewPath(runtime_.interpolator, runtime_.movementPlane, path.startPoint(), at, at,
                       InterpolatorWaypointDistance);
    if (remainingDistance() <= EndReachedDistance) {
        runtime_.reachedEndOfPath = true;
        runtime_.onTargetReached.Invoke();
    }
    runtime_.onPathComplete.Invoke();
}

// --- the step

float PathfindingCalculatorLite::ClampFactor(float distanceToEnd) const {
    return distanceToEnd < SlowdownDistance ? SlowdownClampFactor : NonSlowdownClampFactor;
}

// Caps the speed in proportion to the distance left. With the defaults, a distance of 2 allows 2 *
// 1.5 = 3, and a distance of 0.05 falls under the slowdown distance and allows 0.05 * 1.
Vector2 PathfindingCalculatorLite::CalculateClamped2DVelocity(float distanceToEnd) const {
    return Vector2::ClampMagnitude(runtime_.velocity2D, distanceToEnd * ClampFactor(distanceToEnd));
}

Vector2 PathfindingCalculatorLite::CalculateDeltaToMoveThisFrame(Vector3 at, float distanceToEnd) {
    if (!CanCheckRVO()) return CalculateClamped2DVelocity(distanceToEnd);
    engine::LocalAvoidanceAgent* agent = RVOController.get();
    // The cached answer may outlive the agent it was taken from, so the reference is tested again
    // before use.
    if (agent == nullptr) return CalculateClamped2DVelocity(distanceToEnd);
    // A time of 1 makes the delta a displacement per second, the same unit as the clamped velocity
    // returned by the other branches.
    return runtime_.movementPlane.ToPlane(agent->CalculateMovementDelta(at, 1.0f));
}

// The out values carry no motion: they are set to zero and identity, and the result is read from
// the two velocities.
void PathfindingCalculatorLite::MovementUpdate(float deltaTime, Vector3& nextPosition, engine::Quaternion& nextRotation) {
    nextPosition = Vector3::Zero();
    nextRotation = engine::Quaternion::Identity();
    MovementUpdate(deltaTime);
}

void PathfindingCalculatorLite::MovementUpdate(float deltaTime) {
    Runtime& r = runtime_;
    const float speedLimit = MaxSpeed * SpeedFactor;
    const float acceleration = pf::EffectiveAcceleration(MaxAcceleration, speedLimit);
    const Vector3 p = position();
    // Moves the interpolator to where the path crosses a circle around the agent. The steering
    // target read next depends on this, so it has to come first.
    r.interpolator.MoveToCircleIntersection2D(p, InterpolatorWaypointDistance, r.movementPlane);
    const Vector2 dir = r.movementPlane.ToPlane(steeringTarget() - p);
    // Measured from the agent, not from the look-ahead point: from there it
    // falls to 0 once the end is inside the look-ahead circle, and the
    // clamped velocity would creep toward that circle without ever entering it.
    const float d = dir.Magnitude() + engine::Mathf::Max(0.0f, r.interpolator.remainingDistance());
    if (d <= EndReachedDistance) {
        const bool was = r.reachedEndOfPath;
        // Having no valid path does not count as arriving, even when the distance is 0. The event
        // fires on the change from false to true, not on every step spent at the end.
        r.reachedEndOfPath = r.interpolator.valid();
        if (!was && r.reachedEndOfPath) r.onTargetReached.Invoke();
    } else {
        r.reachedEndOfPath = false;
    }
    bool stopped = r.isStopped || reachedDestination();
    engine::LocalAvoidanceAgent* agent = CanCheckRVO() ? RVOController.get() : nullptr;
    if (agent != nullptr) {
        // Priority and flow strength pass through locals: read from the agent, handed to the
        // crowding update, then written back.
        float priority = agent->priorityMultiplier();
        float flow = agent->flowFollowingStrength();
        r.rvoDensityBehavior.Update(reachedDestination(), stopped, priority, flow);
        agent->SetPriorityMultiplier(priority);
        agent->SetFlowFollowingStrength(flow);
    }
    float limitFactor = 1.0f;
    if (!r.interpolator.valid() || stopped) {
        // Stopping goes through the acceleration limit, so the agent slows over several steps
        // instead of losing its speed at once.
        r.velocity2D = pf::Brake(r.velocity2D, acceleration, deltaTime);
    } else {
        limitFactor = pf::SlowdownFactor(d, SlowdownDistance);
        r.velocity2D += deltaTime * MovementUtilities::CalculateAccelerationToReachPoint(
                                        dir, Vector2::Normalize(dir) * speedLimit, r.velocity2D, acceleration,
                                        RotationSpeed, speedLimit, dir);
    }
    // Runs after both branches, so braking is held to the speed limit as well; there limitFactor
    // is still 1.
    r.velocity2D = MovementUtilities::ClampVelocity(r.velocity2D, speedLimit, limitFactor, d < SlowdownDistance,
                                                    true, dir);
    // The avoidance target is a point ahead, not the path's end: with a velocity of 10 and a
    // distance of 2, the default clamp places it 3 units away.
    if (agent != nullptr)
        agent->SetTarget(p + World(Vector2::ClampMagnitude(r.velocity2D, d * ClampFactor(d))),
                         r.velocity2D.Magnitude(), speedLimit);
    // FinalVelocityFactor scales the published velocity alone. velocity2D stays unscaled, so the
    // factor does not build up from step to step.
    r.finalVelocity2D = CalculateDeltaToMoveThisFrame(p, d) * FinalVelocityFactor;
}

// --- the batched step

void PathfindingCalculatorLite::CheckoutStart() {
    // The flag keeps a second call from registering the calculator twice and having it stepped
    // twice.
    if (runtime_.checkedOut) return;
    engine::BatchedUpdates::Add(*this, engine::BatchedEvent::FixedUpdate, &UpdateBatched);
    runtime_.checkedOut = true;
}

void PathfindingCalculatorLite::CheckoutExit() {
    if (runtime_.checkedOut) engine::BatchedUpdates::Remove(*this, engine::BatchedEvent::FixedUpdate, &UpdateBatched);
    runtime_.checkedOut = false;
    // The request itself goes on; its answer no longer reaches this calculator.
    if (runtime_.waitedPath) runtime_.waitedPath->onComplete.RemoveInstance(this);
}

// Steps one calculator by itself, in the batch's order of search then move but without a density
// job.
void PathfindingCalculatorLite::OnAfterBatchedUpdate(float deltaTime) {
    UpdatePathSearch();
    MovementUpdate(deltaTime);
}

void PathfindingCalculatorLite::UpdateBatched(std::span<engine::IEntityIndex* const> entities, int count,
                                              engine::BatchedEvent event) {
    const float deltaTime =
        event == engine::BatchedEvent::FixedUpdate ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
    // Reads the slot afresh on each call and treats an index past the span as empty, so changes
    // made during the step are noticed.
    auto calculator = [&](int i) {
        return i < static_cast<int>(entities.size()) ? static_cast<PathfindingCalculatorLite*>(entities[static_cast<size_t>(i)])
                                                      : nullptr;
    };
    // Gathering first gives the job its exact size, and index k then names the same calculator for
    // writing and for reading back.
    std::vector<PathfindingCalculatorLite*> avoiding;
    for (int i = 0; i < count; ++i) {
        PathfindingCalculatorLite* c = calculator(i);
        const engine::LocalAvoidanceAgent* agent = c != nullptr ? c->RVOController.get() : nullptr;
        if (agent != nullptr && agent->isActiveAndEnabled()) avoiding.push_back(c);
    }
    const int n = static_cast<int>(avoiding.size());
    engine::DensityJob job(n, deltaTime);
    for (int k = 0; k < n; ++k)
        avoiding[static_cast<size_t>(k)]->runtime_.rvoDensityBehavior.WriteJobEntry(
            job[k], avoiding[static_cast<size_t>(k)]->RVOController->agentIndex(), avoiding[static_cast<size_t>(k)]->endOfPath());
    // Integer division: 40 agents give 2, fewer than 16 give 0.
    job.Schedule(n / 16);
    // The results have to be in before the movement loop, since MovementUpdate passes the same
    // crowding state on to the agent.
    job.Complete();
    for (int k = 0; k < n; ++k) avoiding[static_cast<size_t>(k)]->runtime_.rvoDensityBehavior.ReadJobResult(job[k]);
    job.Dispose();
    // A calculator that leaves during the step leaves a null slot behind.
    for (int i = 0; i < count; ++i) {
        PathfindingCalculatorLite* c = calculator(i);
        if (c == nullptr) continue;
        c->UpdatePathSearch();
        // A search listener may have removed or destroyed this calculator. The slot is compared
        // without touching c, and c is used only if it is still there.
        if (calculator(i) == c) c->MovementUpdate(deltaTime);
    }
}

void PathfindingCalculatorLite::Describe(engine::TypeBuilder<PathfindingCalculatorLite>& t) {
    using S = PathfindingCalculatorLite;
    // NotNegative follows the field it applies to, so it covers the reach, look-ahead and slowdown
    // distances. MaxAcceleration goes without it, as its default is negative.
    t.Field<&S::MovementTransform>("MovementTransform")
        .Field<&S::MaxSpeed>("MaxSpeed")
        .Field<&S::FinalVelocityFactor>("FinalVelocityFactor")
        .Field<&S::NonSlowdownClampFactor>("NonSlowdownClampFactor")
        .Field<&S::SlowdownClampFactor>("SlowdownClampFactor")
        .Field<&S::SpeedFactor>("SpeedFactor")
        .Field<&S::Seeker>("Seeker")
        .Field<&S::RVOController>("RVOController")
        .Field<&S::Radius>("Radius")
        .Field<&S::Height>("Height")
        .Field<&S::RotationSpeed>("RotationSpeed")
        .Field<&S::EndReachedDistance>("EndReachedDistance")
        .NotNegative()
        .Field<&S::InterpolatorWaypointDistance>("InterpolatorWaypointDistance")
        .NotNegative()
        .Field<&S::MaxAcceleration>("MaxAcceleration")
        .Field<&S::SlowdownDistance>("SlowdownDistance")
        .NotNegative();
}

} // namespace kestrun
