#pragma once
// A UI element that draws something: its tint colour. Headless runs draw
// nothing; the colour is read back.

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
#include "engine/math/color.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Describe(TypeBuilder<Graphic>& t) {
        t.Base<Component>().Field<&Graphic::color>("color").Field<&Graphic::raycastTarget>("raycastTarget");
    }
};

} // namespace engine
