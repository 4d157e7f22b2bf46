#pragma once
// Scene components that show a 0..1 value as one float shader property of
// a renderer, through the renderer's own property block (the shared
// material asset is not changed):
//
//   value = lerp(_lerpFrom, _lerpTo, clamp01(p))
//   ChargeMaterialHandler  writes "_ManualControl"
//   FillMaterialHandler    writes "_Lerp"

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace kestrun {

class MaterialValueHandler : public engine::Component {
public:
    void SetChargingPercentage(float percentage);
    void Set(engine::Renderer* renderer, float lerpFrom, float lerpTo) {
        renderer_ = renderer;
        lerpFrom_ = lerpFrom;
        lerpTo_ = lerpTo;
    }
    engine::Renderer* renderer() const { return renderer_.get(); }

    static void Describe(engine::TypeBuilder<MaterialValueHandler>& t);

protected:
    virtual int PropertyId() const = 0;

private:
    engine::Ref<engine::Renderer> renderer_;
    float lerpFrom_ = 0.0f;
    float lerpTo_ = 0.0f;
    engine::MaterialPropertyBlock block_;
    bool isBlockCreated_ = false;
};

class ChargeMaterialHandler final : public MaterialValueHandler {
public:
    static int Property();
    static void Describe(engine::TypeBuilder<ChargeMaterialHandler>& t) { t.Base<MaterialValueHandler>(); }

protected:
    int PropertyId() const override { return Property(); }
};

class FillMaterialHandler final : public MaterialValueHandler {
public:
    static int Property();
    static void Describe(engine::TypeBuilder<FillMaterialHandler>& t) { t.Base<MaterialValueHandler>(); }

protected:
    int PropertyId() const override { return Property(); }
};

} // namespace kestrun
