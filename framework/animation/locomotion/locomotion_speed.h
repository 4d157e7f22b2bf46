#pragma once
// The locomotion mixer's targets from a movement speed v:
//
//   p = inverse lerp of v over parameterHandling, s = over speedHandling (both 0..1)
//   target parameter = lerp of parameterRange at p, target speed = lerp of speedRange at s
//
// With the locomotion defaults, 0 to 5 units per second sweep the
// parameter from 0 to 3, and 5 to 15 raise the playback speed from 1 to 1.3.

#include "engine/math/vector2.h"

namespace kestrun {

struct LocomotionTargets {
    float parameter = 0.0f;
    float speed = 0.0f;
};

LocomotionTargets LocomotionTargetsFor(float v, engine::Vector2 parameterHandling, engine::Vector2 parameterRange,
                                       engine::Vector2 speedHandling, engine::Vector2 speedRange);

} // namespace kestrun
