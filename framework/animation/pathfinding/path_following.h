#pragma once
// The steps both path-finding calculators share: taking in a calculated
// path, where the interpolator starts on it, the distances and the
// braking. Each calculator keeps its own fields and calls these.

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/movement_plane.h"
#include "engine/navigation/path.h"
#include "engine/navigation/path_interpolator.h"

namespace kestrun::path_following {

constexpr float kRepathInterval = 0.4f;

// Throws engine::InvalidOperationError for a path that is not start-to-end.
void RequireStartEndPath(const engine::Path& path);
// A negative maximum acceleration means that many times the maximum speed per second.
float EffectiveAcceleration(float maxAcceleration, float maxSpeed);
// The path's corners as followed: a single point becomes two equal ones.
std::vector<engine::Vector3> FollowedPoints(const engine::Path& path);
// The transform of the path's graph when it has one, else the XZ plane.
engine::MovementPlane PlaneOf(const engine::Path& path);
// Puts the interpolator on a new path: near the midpoint between the agent
// and where the path was asked from, then near the agent, then out to the
// look-ahead circle around circleCentre.
void PlaceOnNewPath(engine::PathInterpolator& interpolator, const engine::MovementPlane& plane,
                    engine::Vector3 requestStart, engine::Vector3 agent, engine::Vector3 circleCentre,
                    float lookAhead);
// Infinity without a valid path; else what is left of it plus the planar
// distance from the agent to the interpolator's point.
float RemainingDistance(const engine::PathInterpolator& interpolator, const engine::MovementPlane& plane,
                        engine::Vector3 agent);
engine::Vector3 SteeringTarget(const engine::PathInterpolator& interpolator, engine::Vector3 agent);
// The velocity shortened by min(|velocity|, a dt).
engine::Vector2 Brake(engine::Vector2 velocity, float acceleration, float deltaTime);
// sqrt(d / slowdown) inside the slowdown distance, else 1.
float SlowdownFactor(float distanceToEnd, float slowdownDistance);
// Whether the destination's x is positive infinity: no destination at all.
bool HasNoDestination(engine::Vector3 destination);

} // namespace kestrun::path_following
