#pragma once
// What draws a scene object. Headless runs draw nothing; a renderer is its
// world bounds, which code sets (content, tests) and reads.

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
#include "engine/math/bounds.h"

namespace engine {

class Renderer : public Component {
public:
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    static void Describe(TypeBuilder<Renderer>& t) { t.Base<Component>().Field<&Renderer::bounds_>("bounds"); }

private:
    Bounds bounds_{};
};

} // namespace engine
