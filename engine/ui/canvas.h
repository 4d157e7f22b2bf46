#pragma once
// The root of a UI: elements are laid out in its units, and the canvas's
// own scale turns those units into screen pixels.

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"

namespace engine {

class Canvas final : public Component {
public:
    // Screen pixels per canvas unit, read from the canvas's transform.
    float scaleFactor() const { return transform() != nullptr ? transform()->localScale().x : 1.0f; }

    static void Describe(TypeBuilder<Canvas>& t) { t.Base<Component>(); }
};

} // namespace engine
