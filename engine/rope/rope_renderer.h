#pragma once
// An extruded rope as data: the polyline of the rope's active particles and
// the tube's thickness, for a window to draw.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

class RopeExtrudedRenderer final : public Component {
public:
    float thicknessScale = 1.0f;
    Color color{0.86f, 0.62f, 0.32f, 1.0f}; // the tube a window draws

    // Points of the rope in order, world space; a torn rope gives its pieces
    // one after the other (see pieceStarts).
    void Polyline(std::vector<Vector3>& points, std::vector<int>* pieceStarts = nullptr) const;
    // Tube radius: the blueprint's thickness times the scale.
    float thickness() const;

    static void Describe(TypeBuilder<RopeExtrudedRenderer>& t) {
        t.Base<Component>()
            .Field<&RopeExtrudedRenderer::thicknessScale>("thicknessScale")
            .Field<&RopeExtrudedRenderer::color>("color");
    }
};

} // namespace engine
