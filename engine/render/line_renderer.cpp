#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/diagnostics/debug.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

bool LineRenderer::InRange(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    Debug::LogError(std::string("LineRenderer.") + operation + ": index " + std::to_string(index) +
                        " is out of bounds for " + std::to_string(positionCount()) + " positions",
                    this);
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (InRange(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return InRange(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vector3::Zero();
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>()
        .Field<&LineRenderer::useWorldSpace>("useWorldSpace")
        .Field<&LineRenderer::loop>("loop")
        .Field<&LineRenderer::startWidth>("startWidth")
        .Field<&LineRenderer::endWidth>("endWidth")
        .Field<&LineRenderer::startColor>("startColor")
        .Field<&LineRenderer::endColor>("endColor")
        .Field<&LineRenderer::positions_>("positions");
}

} // namespace engine
