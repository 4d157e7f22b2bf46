#pragma once
// An amount of progress against a maximum: increases stop at the maximum,
// decreases at 0.

#include "engine/core/types/type_builder.h"

namespace kestrun {

// A clamped amount against a maximum.
class Progresser {
public:
    Progresser() = default;
    explicit Progresser(float maxValue) : maxValue(maxValue) {}

    float CurrentValue() const { return currentValue; }
    float MaxValue() const { return maxValue; }
    // current / max, remembered as the last percentage.
    float Percentage();
    // Unclamped: current = max * value.
    void SetPercentage(float value);
    // Capped at the maximum; no lower clamp.
    void IncreaseProgress(float value);
    // Floored at 0; no upper clamp.
    void DecreaseProgress(float value);

    static void Describe(engine::TypeBuilder<Progresser>& t);

private:
    float currentValue = 0.0f;
    float maxValue = 1.0f;
    float percentage = 0.0f;
};

} // namespace kestrun
