#pragma once
// Per-axis vector operations. Random draws come from the engine's random
// range, in the order x, y, z.

#include <optional>

#include "engine/core/scene/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "studio/extensions/axis_types.h"

namespace velmor {

class Vector2Extensions {
public:
    Vector2Extensions() = delete;

    static engine::Vector3 ToVector3(engine::Vector2 v, float z) { return {v.x, v.y, z}; }
    // Through the main camera; without one, logged and the zero point.
    static engine::Vector3 ToWorldPos(engine::Vector2 screenPoint);
    // Always exactly maxDistance along the direction, so it can pass the target.
    static engine::Vector2 TowardsTarget(engine::Vector2 v, engine::Vector2 target, float maxDistance);
    static float GetMinOrMaxValue(engine::Vector2 v, MinMaxValueType type);
};

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    static engine::Vector3 TowardsTarget(engine::Vector3 v, engine::Vector3 target, float maxDistance);
    static float GetMinOrMaxValue(MinMaxValueType type, engine::Vector3 v);
    static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector3 WithValues(engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                                      std::optional<float> z = {});
    // Only the presence of a flag counts: a flag given as false selects its axis too.
    static engine::Vector3 WithRandom(engine::Vector3 v, float min, float max, std::optional<bool> xyz = {},
                                      std::optional<bool> x = {}, std::optional<bool> y = {},
                                      std::optional<bool> z = {});
    static engine::Vector3 GetClamped(engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                                      std::optional<float> z = {});
    // sign(c) * |c|^power per component, sign(0) = +1.
    static engine::Vector3 GetSignedPower(engine::Vector3 v, float power);
    static engine::Vector3 GetSignedPower(engine::Vector3 v, float xPower, float yPower, float zPower);
    static engine::Vector3 CreateRandomVector(V3AxisCombination axis, float min, float max);
    static engine::Vector3 Set(engine::Vector3 v, engine::Vector3 value, V3AxisCombination axis);
    static float ToDistance(engine::Vector3 v, engine::Vector3 other, V3AxisCombination axis);
    static float ToDistanceSqr(engine::Vector3 v, engine::Vector3 other, V3AxisCombination axis);
    static engine::Vector3 NearestPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineDirection,
                                              engine::Vector3 point);
    // Degrees about up that turn the forward toward the desired forward.
    static engine::Vector3 CalculateAngularVectorToward(const engine::Transform& transform,
                                                        engine::Vector3 desiredForward,
                                                        std::optional<engine::Vector3> customForward = {},
                                                        std::optional<engine::Vector3> customUp = {});
};

} // namespace velmor
