/*
 * Keeps an amount against a maximum and converts it to and from a plain ratio, where 0.5 means
 * half.
 */
#include "framework/foundation/services/progresser.h"

namespace kestrun {

float Progresser::Percentage() {
    // Recomputed on each call, so increases and decreases reach the stored field only here.
    percentage = currentValue / maxValue;
    return percentage;
}

void Progresser::SetPercentage(float value) {
    percentage = value;
    // With a maximum of 200, 0.25 sets 50.
    currentValue = maxValue * value;
}

void Progresser::IncreaseProgress(float value) {
    currentValue += value;
    if (currentValue > maxValue) currentValue = maxValue;
}

void Progresser::DecreaseProgress(float value) {
    currentValue -= value;
    if (currentValue <= 0.0f) currentValue = 0.0f;
}

void Progresser::Describe(engine::TypeBuilder<Progresser>& t) {
    using engine::FieldAccess;
    t.Field<&Progresser::currentValue>("currentValue", FieldAccess::Private)
        .Field<&Progresser::maxValue>("maxValue", FieldAccess::Private)
        .Field<&Progresser::percentage>("percentage", FieldAccess::Private);
}

} // namespace kestrun
