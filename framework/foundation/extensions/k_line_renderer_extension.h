#pragma once
// Two-point lines (aim guides, debug rays). The renderer's transform goes to
// the world origin first so that the points read as world positions also on
// a renderer that draws in its local space.

#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"

namespace kestrun {

struct KLineRendererExtension final {
    KLineRendererExtension() = delete;

    // The line becomes exactly these two points.
    static void SetTwoPointLine(engine::LineRenderer& lineRenderer, engine::Vector3 startPosition,
                                engine::Vector3 endPosition);
    static void SetDirectionLine(engine::LineRenderer& lineRenderer, engine::Vector3 startPosition,
                                 engine::Vector3 direction, float length) {
        SetTwoPointLine(lineRenderer, startPosition, startPosition + direction * length);
    }
};

} // namespace kestrun
