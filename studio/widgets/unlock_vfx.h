#pragma once
// The shine of a newly unlocked item: a timed series of float-property
// animations on the image's own copy of its material.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/material.h"

namespace velmor {

struct UIShaderAnimation {
    std::string Keyword; // a float property of the material
    float Value = 0.0f;
    float EndValue = 0.0f;
    float ResetValue = 0.0f; // left behind when the animation ends
    float Time = 0.0f;

    static void Describe(engine::TypeBuilder<UIShaderAnimation>& t);
};

class UnlockVFX : public engine::Component {
public:
    std::vector<UIShaderAnimation> Animations;
    float Delay = 2.0f; // real seconds before the first animation

    // Restarts the series from the delay.
    void Play();
    engine::Material* material() const { return material_.get(); }

    static void Describe(engine::TypeBuilder<UnlockVFX>& t);

protected:
    void OnDisable() override;

private:
    engine::Routine Animate();

    engine::Ref<engine::Material> material_;
    engine::RoutineHandle routine_;
};

} // namespace velmor
