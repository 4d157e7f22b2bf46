#pragma once
// The time-weighted average of a pool's usage samples (active minus weighted
// idle count), recomputed every AverageCalculateInterval seconds of game
// time. At most one sample counts per second: a sample less than a second
// after the last counted one is dropped. A negative average means the pool
// kept more idle clones than it needed.

#include <vector>

namespace kestrun {

struct UsagePair {
    float UsageValue = 0.0f;
    float DeltaTime = 0.0f;
};

class UsageCalculator {
public:
    float AverageCalculateInterval = 15.0f;

    float AverageUsageCount() const { return _averageUsageCount; }
    void SetInitial();
    void EvaluateUsage(float value);

private:
    float _lastCalculationTime = 0.0f;
    float _totalIntervalTime = 0.0f;
    std::vector<UsagePair> _usageBuffer;
    float _averageUsageCount = 0.0f;
};

} // namespace kestrun
