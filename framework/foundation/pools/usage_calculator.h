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

    float AverageUsageCount() const { return averageUsageCount_; }
    void SetInitial();
    void EvaluateUsage(float value);

private:
    float lastCalculationTime_ = 0.0f;
    float totalIntervalTime_ = 0.0f;
    std::vector<UsagePair> usageBuffer_;
    float averageUsageCount_ = 0.0f;
};

} // namespace kestrun
