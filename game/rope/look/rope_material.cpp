/*
 * Keeps a rope's material and passes its colour on to the tube renderer.
 */
#include "game/rope/look/rope_material.h"

#include "engine/core/scene/scene_object.h"
#include "engine/rope/rope_renderer.h"

namespace game {

void RopeMaterial::SetMaterial(engine::Material* material) {
    material_ = material;
    if (material == nullptr) return;
    // The renderer must already be on the object; one added later gets no colour until SetMaterial
    // runs again.
    if (auto* renderer = sceneObject()->GetComponent<engine::RopeExtrudedRenderer>()) renderer->color = material->color;
}

void RopeMaterial::Describe(engine::TypeBuilder<RopeMaterial>& t) {
    t.Base<engine::Component>().Field<&RopeMaterial::material_>("material");
}

} // namespace game
