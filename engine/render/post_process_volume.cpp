/*
 * Blends the effects of the active volumes into one result for a camera. Evaluate starts from a
 * neutral result and each volume pulls it toward its own settings, so a later volume works on what
 * the earlier ones left and the order matters.
 */
#include "engine/render/post_process_volume.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"

namespace engine {

Color ColorAdjustments::Tint() const {
    // Each stop doubles or halves: exposure -1 with a filter channel of 0.6 gives 0.3. The
    // filter's alpha is not used.
    const float exposure = std::exp2(postExposure);
    return {colorFilter.r * exposure, colorFilter.g * exposure, colorFilter.b * exposure, 1.0f};
}

void ColorAdjustments::Describe(TypeBuilder<ColorAdjustments>& t) {
    t.Field<&ColorAdjustments::active>("active")
        .Field<&ColorAdjustments::postExposure>("postExposure")
        .Field<&ColorAdjustments::colorFilter>("colorFilter");
}

void ChromaticAberration::Describe(TypeBuilder<ChromaticAberration>& t) {
    t.Field<&ChromaticAberration::active>("active").Field<&ChromaticAberration::intensity>("intensity");
}

void PostProcessVolume::SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

PostProcessResult PostProcessVolume::Evaluate(const Camera& camera) {
    PostProcessResult result;
    if (!camera.renderPostProcessing) return result;
    ForEachActiveComponent<PostProcessVolume>([&result](const PostProcessVolume& volume) {
        const float w = volume.weight();
        if (w <= 0.0f) return;
        if (volume.colorAdjustments.active)
            result.tint = Color::Lerp(result.tint, volume.colorAdjustments.Tint(), w);
        // Two volumes of weight 0.5 with intensities 1 and then 0 give 0.5, then 0.25; in the
        // other order they give 0.5. Intensity is clamped here, as the field itself may hold any
        // value.
        if (volume.chromaticAberration.active)
            result.chromaticAberration =
                Mathf::Lerp(result.chromaticAberration, Mathf::Clamp01(volume.chromaticAberration.intensity), w);
    });
    return result;
}

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& t) {
    t.Base<Component>()
        .Field<&PostProcessVolume::weight_>("weight")
        .Field<&PostProcessVolume::colorAdjustments>("colorAdjustments")
        .Field<&PostProcessVolume::chromaticAberration>("chromaticAberration");
}

} // namespace engine
