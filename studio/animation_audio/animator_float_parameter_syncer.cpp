/*
 * Awake resolves the parameter hash and the animator once, and each Update then writes
 * ParameterValue through SetValue.
 */
#include "studio/animation_audio/animator_float_parameter_syncer.h"

#include "engine/animation/animator.h"
#include "engine/core/scene/scene_object.h"

namespace velmor {

void AnimatorFloatParameterSyncer::Describe(engine::TypeBuilder<AnimatorFloatParameterSyncer>& t) {
    t.Base<engine::Component>()
        .Field<&AnimatorFloatParameterSyncer::animatedParameterName>("animatedParameterName")
        .Field<&AnimatorFloatParameterSyncer::animator>("animator")
        .Field<&AnimatorFloatParameterSyncer::ParameterValue>("ParameterValue");
}

void AnimatorFloatParameterSyncer::Awake() {
    // Hashed only here, so a name changed after Awake has no effect.
    animatedParameterHash_ = engine::Animator::StringToHash(animatedParameterName);
    // An animator assigned beforehand wins; if none is found either, SetValue does nothing.
    if (!animator) animator = sceneObject()->GetComponent<engine::Animator>();
}

void AnimatorFloatParameterSyncer::SetValue(float value) {
    if (animator) animator->SetFloat(animatedParameterHash_, value);
}

} // namespace velmor
