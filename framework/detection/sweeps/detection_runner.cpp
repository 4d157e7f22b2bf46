/*
 * Turns absolute positions into per-update moves for one sweep; updates and stops do nothing until
 * a start has been accepted.
 */
#include "framework/detection/sweeps/detection_runner.h"

namespace kestrun {

void DetectionRunner::TryStart(IFrameHitDetection* detection, engine::Vector3 position) {
    if (isRunning_ || detection == nullptr) return;
    isRunning_ = true;
    detection_ = detection;
    detection->Reset();
    delta_.Reset(position);
}

void DetectionRunner::TryUpdate(engine::Vector3 position, engine::Quaternion rotation) {
    if (!isRunning_) return;
    delta_.SetCurrent(position);
    detection_->UpdateHitFrameMovement(position, rotation, delta_.Difference());
    // Moves on only after the difference has been read, so the next move is measured from this
    // position.
    delta_.UpdatePast();
    detection_->UpdateHitFrameDetection();
}

void DetectionRunner::TryStop() {
    if (!isRunning_) return;
    isRunning_ = false;
    detection_->CheckoutHitFramesEnd();
}

} // namespace kestrun
