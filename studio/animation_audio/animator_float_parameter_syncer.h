#pragma once
// Copies its animated field into an animator float every frame, so an
// animation of the field drives the animator.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/animation/animator.h"

namespace velmor {

class AnimatorFloatParameterSyncer : public engine::Component {
public:
    std::string animatedParameterName;
    engine::Ref<engine::Animator> animator;
    float ParameterValue = 0.0f;

    void SetValue(float value);

    static void Describe(engine::TypeBuilder<AnimatorFloatParameterSyncer>& t);

protected:
    void Awake() override;
    void Update() override { SetValue(ParameterValue); }

private:
    int animatedParameterHash_ = 0;
};

} // namespace velmor
