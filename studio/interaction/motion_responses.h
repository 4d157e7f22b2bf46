#pragma once
// Reactions that move what touched the trigger: push it along this object's
// forward direction, brake it toward a target speed, or teleport it.

#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "studio/extensions/axis_types.h"
#include "studio/interaction/interaction_response.h"

namespace velmor {

// A continuous force of Force along this object's forward direction on the
// other collider's body (none: nothing).
class T_Force final : public BaseTriggerResponse {
public:
    float Force = 1.0f;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_Force>& t);
};

// Scales the other body's velocity by (1 - SlowingEffect * fixed step) while
// it is faster than TargetSpeed; on a stay collector it brakes every step.
class T_SlowDown final : public BaseTriggerResponse {
public:
    float SlowingEffect = 0.1f;
    float TargetSpeed = 0.1f;

    void Initialize() override;
    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_SlowDown>& t);

private:
    float targetSpeedSquared_ = 0.0f;
};

// Moves the other collider's transform: by OffsetVector when OffetPosition
// is set, otherwise onto TeleportPosition along the chosen axes.
class T_SetPosition final : public BaseTriggerResponse {
public:
    engine::Vector3 TeleportPosition{};
    V3AxisCombination AxisCombination = V3AxisCombination::XYZ;
    bool OffetPosition = false;
    engine::Vector3 OffsetVector{};

    void OnResponse(engine::Collider* other) override;
    // The position an object at from is moved to.
    engine::Vector3 Target(engine::Vector3 from) const;
    static void Describe(engine::TypeBuilder<T_SetPosition>& t);
};

} // namespace velmor
