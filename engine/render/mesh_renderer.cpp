#include "engine/render/mesh_renderer.h"

namespace engine {

Color MeshRenderer::color() const { return material_ ? material_->color : Color::White(); }

} // namespace engine
