#pragma once
// How a tracked point moved since the last UpdatePast. A drag reads it as:
// Reset on press; each frame SetCurrent, read Difference, UpdatePast.

#include "engine/math/vector3.h"

namespace kestrun {

struct Vector3Delta {
    engine::Vector3 current;
    engine::Vector3 past;

    engine::Vector3 Current() const { return current; }
    engine::Vector3 Past() const { return past; }
    engine::Vector3 Difference() const { return current - past; }
    void SetCurrent(engine::Vector3 value) { current = value; }
    void UpdatePast() { past = current; }
    void Reset(engine::Vector3 value) { current = past = value; }
};

} // namespace kestrun
