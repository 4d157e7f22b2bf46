/*
 * Answers a renderer's colour and fill share from its material, with a fallback when none is set.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/math/mathf.h"
#include "engine/render/shader.h"

namespace engine {

Color MeshRenderer::color() const { return material_ ? material_->color : Color::White(); }

bool MeshRenderer::TryGetFill(float& share) const {
    const Material* material = material_.get();
    // On false, share is left untouched, so the caller's value stands.
    if (material == nullptr || material->fillProperty.empty()) return false;
    const int id = Shader::PropertyToID(material->fillProperty);
    const float value = propertyBlock().HasFloat(id) ? propertyBlock().GetFloat(id) : material->GetFloat(material->fillProperty);
    // A stored 1.3 gives 1, and -0.2 gives 0.
    share = Mathf::Clamp01(value);
    return true;
}

} // namespace engine
