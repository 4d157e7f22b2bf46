#pragma once
// One step of a curve animation's position on 0..1: advanced by dt in the
// current direction, held at the ends, where the direction turns unless the
// animation runs one way only.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"

namespace game {

struct CurvePass {
    // Passes per second; a pass time of 0 or below is a content error and holds the curve.
    static float SpeedScale(float passTime, const engine::Component& owner) {
        if (passTime > 0.0f) return 1.0f / passTime;
        engine::Debug::LogError(owner.name() + ": RotateTime is " + std::to_string(passTime) +
                                    "; it must be above 0, the curve stays where it is.",
                                &owner);
        return 0.0f;
    }
    static float Advance(float current, float dt, float& direction, float speedScale, bool oneDirection) {
        float t = current + dt * direction * speedScale;
        if (t > 1.0f) {
            t = 1.0f;
            if (!oneDirection) direction = -1.0f;
        } else if (t < 0.0f) {
            t = 0.0f;
            if (!oneDirection) direction = 1.0f;
        }
        return t;
    }
};

} // namespace game
