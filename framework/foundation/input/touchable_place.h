#pragma once
// A UI place that knows whether a press is held on it.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_handlers.h"

namespace kestrun {

class TouchablePlace final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    bool IsBeingTouched() const { return isBeingTouched; }

    void OnPointerDown(const engine::PointerEventData&) override { isBeingTouched = true; }
    void OnPointerUp(const engine::PointerEventData&) override { isBeingTouched = false; }

    static void Describe(engine::TypeBuilder<TouchablePlace>& t) { t.Base<engine::Component>(); }

private:
    bool isBeingTouched = false;
};

} // namespace kestrun
