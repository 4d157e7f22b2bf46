#pragma once
// Drives one sweep from a moving point:
//
//   runner.TryStart(sweep, tip->position());   // resets: uniqueness starts afresh
//   runner.TryUpdate(tip->position(), tip->rotation());   // each update
//   runner.TryStop();                          // samples go; records stay
//
// A second start while running and a stop while stopped are ignored.

#include "engine/math/quaternion.h"
#include "framework/detection/sweeps/frame_hit_detection.h"
#include "framework/foundation/input/vector3_delta.h"

namespace kestrun {

class DetectionRunner {
public:
    void TryStart(IFrameHitDetection* detection, engine::Vector3 position);
    void TryUpdate(engine::Vector3 position, engine::Quaternion rotation);
    void TryStop();
    bool IsRunning() const { return isRunning_; }

private:
    IFrameHitDetection* detection_ = nullptr;
    Vector3Delta delta_{};
    bool isRunning_ = false;
};

} // namespace kestrun
