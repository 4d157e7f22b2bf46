/*
 * Maps one movement speed to two independent targets, without smoothing or stored state.
 */
#include "framework/animation/locomotion/locomotion_speed.h"

#include "engine/math/mathf.h"

namespace kestrun {

LocomotionTargets LocomotionTargetsFor(float v, engine::Vector2 parameterHandling, engine::Vector2 parameterRange,
                                       engine::Vector2 speedHandling, engine::Vector2 speedRange) {
    using engine::Mathf;
    // For handling ranges 0 to 5 and 5 to 15, v = 8 gives p = 1 and s = 0.3.
    const float p = Mathf::InverseLerp(parameterHandling.x, parameterHandling.y, v);
    const float s = Mathf::InverseLerp(speedHandling.x, speedHandling.y, v);
    return {Mathf::Lerp(parameterRange.x, parameterRange.y, p), Mathf::Lerp(speedRange.x, speedRange.y, s)};
}

} // namespace kestrun
