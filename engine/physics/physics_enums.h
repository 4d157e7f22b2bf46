#pragma once
// The small enumerations of the physics layer, with the engine's values.

#include <cstdint>

#include "engine/core/containers/flag_enum.h"

namespace engine {

// How AddForce and AddTorque read their vector.
enum class ForceMode : int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Axes a body may not move along or turn about, as bit flags.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

ENGINE_FLAG_ENUM(RigidbodyConstraints)
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) { return HasAnyFlag(set, flag); }

// Kept as data: the host draws poses, the layer never interpolates.
enum class RigidbodyInterpolation : int32_t { None = 0, Interpolate = 1, Extrapolate = 2 };

// Whether a query reports trigger colliders; UseGlobal reads Physics::queriesHitTriggers().
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace engine
