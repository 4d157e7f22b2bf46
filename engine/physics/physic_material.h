#pragma once
// Surface friction and bounce of a collider, as authored data. The world
// reads dynamic friction and bounciness; the combine modes are kept as data.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

enum class PhysicMaterialCombine : int32_t { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

class PhysicMaterial final : public DataAsset {
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static void Describe(TypeBuilder<PhysicMaterial>& t) {
        t.Base<DataAsset>()
            .Field<&PhysicMaterial::dynamicFriction>("dynamicFriction").Finite()
            .NotNegative()
            .Field<&PhysicMaterial::staticFriction>("staticFriction").Finite()
            .NotNegative()
            .Field<&PhysicMaterial::bounciness>("bounciness").Finite()
            .NotNegative()
            .Field<&PhysicMaterial::frictionCombine>("frictionCombine")
            .Field<&PhysicMaterial::bounceCombine>("bounceCombine");
    }
};

} // namespace engine
