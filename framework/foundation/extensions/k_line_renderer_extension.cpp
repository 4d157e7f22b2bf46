/*
 * Sets up a line renderer to show one straight segment between two points.
 */
#include "framework/foundation/extensions/k_line_renderer_extension.h"

#include "engine/core/scene/transform.h"

namespace kestrun {

void KLineRendererExtension::SetTwoPointLine(engine::LineRenderer& lineRenderer, engine::Vector3 startPosition,
                                             engine::Vector3 endPosition) {
    lineRenderer.transform()->SetPosition(engine::Vector3::Zero());
    // The count comes before the positions so that indices 0 and 1 belong to the line when
    // written.
    lineRenderer.SetPositionCount(2);
    lineRenderer.SetPosition(0, startPosition);
    lineRenderer.SetPosition(1, endPosition);
}

} // namespace kestrun
