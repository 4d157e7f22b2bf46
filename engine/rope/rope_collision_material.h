#pragma once
// A collision material as an authored asset: levels and rope configurations
// refer to one by path, and applying it copies its friction to a rope.
//
//   {"type": "RopeCollisionMaterialAsset", "fields": {"staticFriction": 0.6}}
//   material->ApplyTo(*rope);
//
// The rope keeps its own value copy (RopeCollisionMaterial), so the solver
// reads no asset inside its step.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Rope;

class RopeCollisionMaterialAsset final : public DataAsset {
public:
    float staticFriction = 0.3f;
    float dynamicFriction = 0.3f;

    void ApplyTo(Rope& rope) const;

    static void Describe(TypeBuilder<RopeCollisionMaterialAsset>& t) {
        t.Base<DataAsset>()
            .Field<&RopeCollisionMaterialAsset::staticFriction>("staticFriction")
            .Field<&RopeCollisionMaterialAsset::dynamicFriction>("dynamicFriction");
    }
};

} // namespace engine
