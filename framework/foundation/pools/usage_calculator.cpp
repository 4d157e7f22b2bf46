#include "framework/foundation/pools/usage_calculator.h"

#include "engine/core/time.h"

namespace kestrun {

void UsageCalculator::SetInitial() { _lastCalculationTime = engine::Time::time(); }

void UsageCalculator::EvaluateUsage(float value) {
    const float now = engine::Time::time();
    const float dt = now - _lastCalculationTime;
    if (!(dt > 1.0f)) return;
    _usageBuffer.push_back({value, dt});
    _totalIntervalTime += dt;
    _lastCalculationTime = now;
    if (!(_totalIntervalTime > AverageCalculateInterval)) return;
    float weighted = 0.0f;
    for (const UsagePair& sample : _usageBuffer) weighted += sample.UsageValue * sample.DeltaTime;
    _averageUsageCount = weighted / _totalIntervalTime;
    _usageBuffer.clear();
    _totalIntervalTime = 0.0f;
}

} // namespace kestrun
