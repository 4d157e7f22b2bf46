#pragma once
// A value between a minimum and a maximum, set by code or by pressing and
// dragging along the slider's rectangle (left is the minimum). Whole-number
// sliders round to integers (halves to even). Every change of the value
// raises onValueChanged with the new value.

#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    InspectorEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to [minValue, maxValue] and rounded for whole numbers; NaN
    // reads as the minimum.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or the rounding re-clamps the value (and tells).
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetWholeNumbers(bool wholeNumbers);
    // The value's place in the range, 0..1; 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Slider>& t) {
        t.Base<Selectable>()
            .Field<&Slider::minValue_>("minValue")
            .Field<&Slider::maxValue_>("maxValue")
            .Field<&Slider::wholeNumbers_>("wholeNumbers")
            .Field<&Slider::value_>("value")
            .Field<&Slider::onValueChanged>("onValueChanged");
    }

private:
    float Constrained(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace engine
