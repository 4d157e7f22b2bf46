/*
 * Plays a list of material float animations one after another on the image beside this component.
 * Play gives the image its own material copy on first use, then hands the Animate routine and the
 * stored handle to the clean-start helper; OnDisable passes that same handle to the stop helper.
 * Animate waits out the delay in real time but advances each animation by the frame's deltaTime,
 * so the two parts run on different clocks.
 */
#include "studio/widgets/unlock_vfx.h"

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "studio/extensions/scene_behaviour_extensions.h"

namespace velmor {

void UIShaderAnimation::Describe(engine::TypeBuilder<UIShaderAnimation>& t) {
    t.Field<&UIShaderAnimation::Keyword>("Keyword")
        .Field<&UIShaderAnimation::Value>("Value")
        .Field<&UIShaderAnimation::EndValue>("EndValue")
        .Field<&UIShaderAnimation::ResetValue>("ResetValue")
        .Field<&UIShaderAnimation::Time>("Time");
}

void UnlockVFX::Describe(engine::TypeBuilder<UnlockVFX>& t) {
    t.Base<engine::Component>().Field<&UnlockVFX::Animations>("Animations").Field<&UnlockVFX::Delay>("Delay");
}

void UnlockVFX::Play() {
    if (!material_) {
        auto* image = sceneObject()->GetComponent<engine::Image>();
        if (!image || !image->material()) {
            engine::Debug::LogError("UnlockVFX needs an image with a material", this);
            return;
        }
        // Its own copy, so other images sharing the material keep their look.
        material_ = engine::DataAsset::Instantiate(*image->material());
        image->SetMaterial(material_.get());
    }
    SceneBehaviourExtensions::StartCleanRoutine(*this, Animate(), routine_);
}

void UnlockVFX::OnDisable() { SceneBehaviourExtensions::StopIfNotNull(*this, routine_); }

engine::Routine UnlockVFX::Animate() {
    co_await engine::WaitForSecondsRealtime{Delay};
    // By index and by copy: the list may change while the routine waits.
    for (size_t i = 0; i < Animations.size(); ++i) {
        const UIShaderAnimation animation = Animations[i];
        if (!material_) co_return;
        float v = animation.Value;
        float timer = animation.Time;
        while (timer > 0.0f) {
            const float dt = engine::Time::deltaTime();
            // A linear step: from 0 to 1 over a Time of 0.5, a dt of 0.25 adds 0.5. A Time of zero
            // or less never enters the loop, so it is never a divisor.
            v += (animation.EndValue - animation.Value) * dt / animation.Time;
            material_->SetFloat(animation.Keyword, v);
            timer -= dt;
            co_await engine::NextFrame{};
            // The material is checked again after each wait, because the reference may have become
            // null while the routine was suspended.
            if (!material_) co_return;
        }
        // Reached one frame after the last animated value was written, since the loop yields
        // before it tests the timer again.
        material_->SetFloat(animation.Keyword, animation.ResetValue);
    }
}

} // namespace velmor
