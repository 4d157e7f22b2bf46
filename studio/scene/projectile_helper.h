#pragma once
// Ballistic formulas under constant vertical gravity. g is signed (negative
// pulls down); d is the horizontal distance from start to target and dy
// the height of the target above the start. Angles are in radians where a
// name says so; directions come out as unit vectors.

#include "engine/math/vector3.h"

namespace velmor {

class ProjectileHelper {
public:
    // The 45 degree launch speed that lands at range on flat ground.
    static float ComputeSpeedToReachMaxFlatRange(float range, float g, float& timeToLand);
    static bool CanReachTargetWithSpeed(engine::Vector3 start, engine::Vector3 target, float g, float speed);
    // direction1 is the high arc, direction2 the low one; out of reach both
    // take the angle of the meeting point and the answer is false.
    static bool ComputeDirectionToHitTargetWithSpeed(engine::Vector3 start, engine::Vector3 target, float g,
                                                     float speed, engine::Vector3& direction1,
                                                     engine::Vector3& direction2);
    // The later crossing of groundLevel; -1 and false when there is none ahead.
    static bool ComputeTimeToHitGround(engine::Vector3 start, engine::Vector3 velocity, float groundLevel, float g,
                                       float& timeToHit);
    static engine::Vector3 ComputePositionAtTimeAhead(engine::Vector3 position, engine::Vector3 velocity, float g,
                                                      float t);
    static engine::Vector3 ComputeVelocityAtTimeAhead(engine::Vector3 position, engine::Vector3 velocity, float g,
                                                      float t);
    // A time of 0 or less is logged (and still computed).
    static engine::Vector3 ComputeVelocityToHitTargetAtTime(engine::Vector3 start, engine::Vector3 target, float g,
                                                            float t);
    // One explicit step: the position moves with the old velocity.
    static void UpdateProjectile(engine::Vector3& position, engine::Vector3& velocity, float g, float dt);
    static float ComputeGravityToReachTargetWithSpeedAndElevation(float distanceOffset, float heightOffset,
                                                                  float elevationRadians, float speed);
    static bool ComputeSpeedToReachTargetWithElevation(engine::Vector3 start, engine::Vector3 target,
                                                       float elevationRadians, float g, float& speed);
    static bool ComputeSpeedToReachFlatRangeWithElevation(float elevationRadians, float range, float g,
                                                          float& speed);
    static bool ComputeElevationToHitTargetWithSpeed(float heightOffset, float distanceOffset, float g, float speed,
                                                     bool useSmallerAngle, float& angleRadians);
};

} // namespace velmor
