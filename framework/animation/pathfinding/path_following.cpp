/*
 * Free functions that check a calculated path, place an interpolator on it and turn distances into
 * speeds for an agent following it. They keep no state: callers pass in the interpolator, plane
 * and positions, and only the interpolator given to PlaceOnNewPath is changed. On a new path the
 * kind is checked first, then the points and plane are fetched, and placing comes last because it
 * needs both.
 */
#include "framework/animation/pathfinding/path_following.h"

#include <cmath>

#include "engine/core/diagnostics/errors.h"
#include "engine/math/mathf.h"

namespace kestrun::path_following {

void RequireStartEndPath(const engine::Path& path) {
    if (!path.IsStartEndPath())
        throw engine::InvalidOperationError(
            "This calculator handles only start-to-end paths; special path kinds must not be used with it");
}

// With -2.5 and a top speed of 4 this gives -2.5 * -4 = 10; zero or a positive value passes
// through unchanged.
float EffectiveAcceleration(float maxAcceleration, float maxSpeed) {
    return maxAcceleration < 0.0f ? maxAcceleration * -maxSpeed : maxAcceleration;
}

std::vector<engine::Vector3> FollowedPoints(const engine::Path& path) {
    std::vector<engine::Vector3> points = path.vectorPath();
    if (points.size() == 1) points.push_back(points.front());
    return points;
}

engine::MovementPlane PlaneOf(const engine::Path& path) {
    return path.hasNodes() && path.graphPlane() ? *path.graphPlane() : engine::MovementPlane::Identity();
}

void PlaceOnNewPath(engine::PathInterpolator& interpolator, const engine::MovementPlane& plane,
                    engine::Vector3 requestStart, engine::Vector3 agent, engine::Vector3 circleCentre,
                    float lookAhead) {
    interpolator.MoveToLocallyClosestPoint((agent + requestStart) * 0.5f);
    interpolator.MoveToLocallyClosestPoint(agent);
    interpolator.MoveToCircleIntersection2D(circleCentre, lookAhead, plane);
}

float RemainingDistance(const engine::PathInterpolator& interpolator, const engine::MovementPlane& plane,
                        engine::Vector3 agent) {
    if (!interpolator.valid()) return engine::Mathf::Infinity;
    return interpolator.remainingDistance() + (plane.ToPlane(interpolator.position()) - plane.ToPlane(agent)).Magnitude();
}

engine::Vector3 SteeringTarget(const engine::PathInterpolator& interpolator, engine::Vector3 agent) {
    return interpolator.valid() ? interpolator.position() : agent;
}

// Velocity 3 with acceleration 10 over 0.02 s loses 0.2 and goes on at 2.8 in the same direction.
// The early return keeps a zero speed out of the division.
engine::Vector2 Brake(engine::Vector2 velocity, float acceleration, float deltaTime) {
    const float speed = velocity.Magnitude();
    if (speed <= 0.0f) return velocity;
    const float loss = engine::Mathf::Min(speed, engine::Mathf::Max(0.0f, acceleration * deltaTime));
    return velocity * ((speed - loss) / speed);
}

// With a slowdown distance of 0.1, 0.025 left gives sqrt(0.25) = 0.5. A slowdown distance of 0
// never reaches the division, as no length is below it.
float SlowdownFactor(float distanceToEnd, float slowdownDistance) {
    return distanceToEnd < slowdownDistance ? std::sqrt(distanceToEnd / slowdownDistance) : 1.0f;
}

bool HasNoDestination(engine::Vector3 destination) {
    return std::isinf(destination.x) && destination.x > 0.0f;
}

} // namespace kestrun::path_following
