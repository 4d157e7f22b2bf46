#pragma once
// The material of a rope drawn as a tube. The rope package's extruded
// renderer draws in one colour, so the material's colour is written into
// it; the material itself is kept here for whoever asks which it is.
//
//   ropeObject->AddComponent<RopeMaterial>()->SetMaterial(blueRope);
//   // the rope's RopeExtrudedRenderer now draws in blueRope->color

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/material.h"

namespace game {

class RopeMaterial : public engine::Component {
public:
    engine::Material* material() const { return material_.get(); }
    // None leaves the tube in the renderer's own colour.
    void SetMaterial(engine::Material* material);

    static void Describe(engine::TypeBuilder<RopeMaterial>& t);

private:
    engine::Ref<engine::Material> material_;
};

} // namespace game
