/*
 * Keeps a number within a range and turns pointer positions into that number. Value changes by
 * code, by pointer or by a new range all pass through Set, which constrains the value, drops it if
 * nothing changed, and otherwise stores it and may notify.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/scene/transform.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

float Slider::Constrained(float value) const {
    // NaN fails both comparisons below, so it has to be replaced before them.
    if (std::isnan(value)) value = minValue_;
    if (value < minValue_) value = minValue_;
    if (value > maxValue_) value = maxValue_;
    // 2.5 becomes 2 and 3.5 becomes 4.
    if (wholeNumbers_) value = std::nearbyint(value); // the default rounding mode: halves to even
    return value;
}

void Slider::Set(float value, bool notify) {
    float next = Constrained(value);
    if (next == value_) return;
    // Stored before the event is raised, so a listener that reads value() sees the new one.
    value_ = next;
    if (notify) onValueChanged.Invoke(next);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    float range = maxValue_ - minValue_;
    // Avoids dividing by a range of zero or nearly zero.
    if (std::fabs(range) < 1e-6f) return 0.0f;
    return (value_ - minValue_) / range;
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) normalized = 0.0f;
    normalized = normalized < 0.0f ? 0.0f : (normalized > 1.0f ? 1.0f : normalized);
    SetValue(minValue_ + (maxValue_ - minValue_) * normalized);
}

// With a rectangle starting at x 100 and 200 wide, a pointer at 150 gives 0.25, which is 2.5 in a
// range of 0 to 10. A drag past either edge stays at that end, as the share is clamped.
void Slider::FollowPointer(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    Rect area;
    if (rt == nullptr || !UiGeometry::ScreenRect(*rt, area) || area.width <= 0.0f) return;
    SetNormalizedValue((eventData.position.x - area.x) / area.width);
}

void Slider::OnPointerDown(const PointerEventData& eventData) { FollowPointer(eventData); }
void Slider::OnDrag(const PointerEventData& eventData) { FollowPointer(eventData); }

} // namespace engine
