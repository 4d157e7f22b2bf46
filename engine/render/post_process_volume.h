#pragma once
// A post-process volume: effects laid over what a camera draws, scaled by
// the volume's weight. Only cameras with post-processing switched on see
// them; the volumes that are active and enabled blend in scene order, each
// pulling the result toward its own settings by its weight.
//
//   {"type": "PostProcessVolume", "fields": {"weight": 0,
//     "colorAdjustments": {"active": true, "postExposure": -1.5, "colorFilter": {"r": 0.6, "g": 0.6, "b": 0.7, "a": 1}},
//     "chromaticAberration": {"active": true, "intensity": 0.4}}}
//
// Headless runs draw nothing; the window host multiplies its frame by the
// blended tint. Chromatic aberration is carried as data only.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"

namespace engine {

class Camera;

// Exposure in stops and a colour the picture is multiplied by: together
// they darken (or tint) the frame.
struct ColorAdjustments {
    bool active = false;
    float postExposure = 0.0f;
    Color colorFilter = Color::White();

    // The multiplier this setting applies to every pixel.
    Color Tint() const;
    static void Describe(TypeBuilder<ColorAdjustments>& t);
};

// Colour fringes toward the frame's edges, 0 (none) to 1.
struct ChromaticAberration {
    bool active = false;
    float intensity = 0.0f;

    static void Describe(TypeBuilder<ChromaticAberration>& t);
};

// What the volumes amount to for one camera.
struct PostProcessResult {
    Color tint = Color::White();
    float chromaticAberration = 0.0f;

    bool IsNeutral() const { return tint == Color::White() && chromaticAberration == 0.0f; }
};

class PostProcessVolume final : public Component {
public:
    ColorAdjustments colorAdjustments;
    ChromaticAberration chromaticAberration;

    // Clamped to 0..1.
    float weight() const { return Mathf::Clamp01(weight_); }
    void SetWeight(float weight);

    // The blend of every active and enabled volume in the loaded scenes, as
    // the camera sees it: neutral when its post-processing is off.
    static PostProcessResult Evaluate(const Camera& camera);

    static void Describe(TypeBuilder<PostProcessVolume>& t);

private:
    float weight_ = 1.0f;
};

} // namespace engine
