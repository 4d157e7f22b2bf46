/*
 * Maps a fraction onto a configured float range and hands the result to a renderer through a
 * property block the component keeps, with each derived class choosing the shader property through
 * PropertyId().
 */
#include "framework/animation/materials/material_handlers.h"

#include "engine/math/mathf.h"
#include "engine/render/shader.h"

namespace kestrun {

void MaterialValueHandler::SetChargingPercentage(float percentage) {
    if (!isBlockCreated_) {
        block_ = engine::MaterialPropertyBlock{};
        isBlockCreated_ = true;
    }
    engine::Renderer* renderer = renderer_.get();
    if (renderer == nullptr) return;
    // From 2 to 6, a percentage of 0.25 writes 3, and 1.5 is held at 6.
    block_.SetFloat(PropertyId(), engine::Mathf::Lerp(lerpFrom_, lerpTo_, percentage));
    renderer->SetPropertyBlock(block_);
}

void MaterialValueHandler::Describe(engine::TypeBuilder<MaterialValueHandler>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&MaterialValueHandler::renderer_>("_renderer", FieldAccess::Private)
        .Field<&MaterialValueHandler::lerpFrom_>("_lerpFrom", FieldAccess::Private)
        .Field<&MaterialValueHandler::lerpTo_>("_lerpTo", FieldAccess::Private)
        .RuntimeField<&MaterialValueHandler::isBlockCreated_>("_isBlockCreated");
}

int ChargeMaterialHandler::Property() {
    // The static local looks the name up on the first call and reuses the id afterwards.
    static const int id = engine::Shader::PropertyToID("_ManualControl");
    return id;
}

int FillMaterialHandler::Property() {
    static const int id = engine::Shader::PropertyToID("_Lerp");
    return id;
}

} // namespace kestrun
