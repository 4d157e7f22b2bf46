#pragma once
// What draws a scene object. Headless runs draw nothing; a renderer is its
// world bounds, which code sets (content, tests) and reads, and where its
// baked lighting sits: an index into the lightmap list (-1 for none) and
// its scale (x, y) and offset (z, w) in that lightmap. A property block
// set on it holds values that override its material's for it alone.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/bounds.h"
#include "engine/math/vector4.h"
#include "engine/render/material_property_block.h"

namespace engine {

class Renderer : public Component {
public:
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Copied in; an empty block takes the overrides away.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    static void Describe(TypeBuilder<Renderer>& t) {
        t.Base<Component>()
            .Field<&Renderer::bounds_>("bounds")
            .Field<&Renderer::lightmapIndex>("lightmapIndex")
            .Field<&Renderer::lightmapScaleOffset>("lightmapScaleOffset");
    }

private:
    Bounds bounds_{};
    MaterialPropertyBlock propertyBlock_;
};

} // namespace engine
