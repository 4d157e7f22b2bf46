/*
 * Weights each counted sample by the game time since the previous one; SetInitial sets the
 * starting point, without which the first sample is measured from time 0.
 */
#include "framework/foundation/pools/usage_calculator.h"

#include "engine/core/loop/time.h"

namespace kestrun {

void UsageCalculator::SetInitial() { lastCalculationTime_ = engine::Time::time(); }

void UsageCalculator::EvaluateUsage(float value) {
    const float now = engine::Time::time();
    const float dt = now - lastCalculationTime_;
    if (!(dt > 1.0f)) return;
    usageBuffer_.push_back({value, dt});
    totalIntervalTime_ += dt;
    lastCalculationTime_ = now;
    if (!(totalIntervalTime_ > AverageCalculateInterval)) return;
    float weighted = 0.0f;
    for (const UsagePair& sample : usageBuffer_) weighted += sample.UsageValue * sample.DeltaTime;
    // Samples of 3 over 10 seconds and 6 over 6 seconds give 66 / 16 = 4.125.
    averageUsageCount_ = weighted / totalIntervalTime_;
    usageBuffer_.clear();
    totalIntervalTime_ = 0.0f;
}

} // namespace kestrun
