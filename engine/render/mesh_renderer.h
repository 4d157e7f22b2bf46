#pragma once
// A visible solid: one of the engine's primitive meshes, scaled by its
// transform, in its material's colour. Headless runs draw nothing; a window
// host draws it through the active camera.
//
//   auto* r = object->AddComponent<engine::MeshRenderer>();
//   r->mesh = "sphere";            // cube, sphere, capsule, cylinder, plane, quad
//   r->SetMaterial(redMaterial);   // none draws white
//
// The primitives are named rather than stored so content stays small and
// every solid of a level shares one vertex buffer per shape.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    std::string mesh = "cube";

    Material* material() const { return material_.get(); }
    void SetMaterial(Material* material) { material_ = material; }
    // The material's colour, white when it has none.
    Color color() const;
    // The share its material's fill property shows, from the property block
    // when it holds it, else from the material, clamped to 0..1; false when
    // the material names no fill property.
    bool TryGetFill(float& share) const;

    static void Describe(TypeBuilder<MeshRenderer>& t) {
        t.Base<Renderer>().Field<&MeshRenderer::mesh>("mesh").Field<&MeshRenderer::material_>("material");
    }

private:
    Ref<Material> material_;
};

} // namespace engine
