#pragma once
// One animation, authored as an asset. Headless runs keep no curves: a clip
// is its length and frame rate, enough to turn normalized time into seconds.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class AnimationClip final : public DataAsset {
public:
    float length = 0.0f; // seconds
    float frameRate = 60.0f;

    static void Describe(TypeBuilder<AnimationClip>& t) {
        t.Base<DataAsset>().Field<&AnimationClip::length>("length").Field<&AnimationClip::frameRate>("frameRate");
    }
};

} // namespace engine
