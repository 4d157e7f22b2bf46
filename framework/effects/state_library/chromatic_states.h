#pragma once
// States that drive the chromatic aberration of a post-process volume:
// one sets an amount at enter, the other plays a curve over a looping
// timer while entered (a pulse when hit, say). Both switch the volume's
// chromatic aberration on; what it was before is not restored.
//
//   {"type": "AnimateChromaticState", "fields": {"_postProcess": {"ref": 40},
//     "_timer": {"duration": 0.6}, "_curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]}}}
//   {"type": "OnEnterSetChromaticState", "fields": {"_postProcess": {"ref": 40}, "_value": 0}}

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/post_process_volume.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

// Each frame while entered the timer advances, the curve is read at the
// timer's fraction (0..1) and written as the intensity; a finished timer
// starts over.
class AnimateChromaticState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AnimateChromaticState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    engine::Ref<engine::PostProcessVolume> postProcess_;
    Timer timer_;
    KeyedCurve curve_;
    UpdateHook hook_;
};

// Writes its value as the intensity at an actor's enter and finishes.
class OnEnterSetChromaticState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetChromaticState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<engine::PostProcessVolume> postProcess_;
    float value_ = 0.0f;
};

} // namespace kestrun
