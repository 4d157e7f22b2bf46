#pragma once
// The root of a UI: elements are laid out in its units, and the canvas's
// own scale turns those units into screen pixels. Canvases with a higher
// sorting order draw, and take the pointer, in front of lower ones.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/camera.h"

namespace engine {

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    // The camera a camera-space or world-space canvas is seen through.
    Ref<Camera> worldCamera;

    // Screen pixels per canvas unit, read from the canvas's transform.
    float scaleFactor() const { return transform() != nullptr ? transform()->localScale().x : 1.0f; }

    static void Describe(TypeBuilder<Canvas>& t) {
        t.Base<Component>().Field<&Canvas::sortingOrder>("sortingOrder").Field<&Canvas::worldCamera>("worldCamera");
    }
};

} // namespace engine
