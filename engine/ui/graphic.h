#pragma once
// A UI element that draws something: its tint colour. Headless runs draw
// nothing; the colour is read back.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Moves the colour's alpha to alpha over duration seconds, a step each
    // frame (unscaled time when ignoreTimeScale). A new fade replaces a
    // running one; a duration of 0, or an inactive element, sets it at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isCrossFading() const { return fade_.IsRunning(); }

    static void Describe(TypeBuilder<Graphic>& t) {
        t.Base<Component>().Field<&Graphic::color>("color").Field<&Graphic::raycastTarget>("raycastTarget");
    }

private:
    RoutineHandle fade_;
};

} // namespace engine
