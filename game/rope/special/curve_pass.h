#pragma once
// One step of a curve animation's position on 0..1: advanced by dt in the
// current direction, held at the ends, where the direction turns unless the
// animation runs one way only.

namespace game {

struct CurvePass {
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
