#pragma once
// Turns what an AI knows into a steering target: every frame while entered,
// the known main nearest to the AI (horizontally, as the know processes
// measure) gives its movement position to _targetPoint, and _hasTarget says
// whether any known main has one. With nothing known the target point
// keeps its last value and _hasTarget is false, so a branch on _hasTarget
// steers only while something is known:
//
//   known list -> ClosestKnownMainState -> target point, has target -> steering
//
// Ties go to the main first in the known list.

#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class ClosestKnownMainState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ClosestKnownMainState>& t);

    // The nearest known main of the last update; null when none.
    IMainBehaviour* Closest() const { return closest_.get(); }

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();

    VarField<SignalingListIMainBehaviourCVK> knownList_;
    VarField<TransformCVK> selfMoveTransform_;
    VarField<Vector3CVK> targetPoint_;
    VarField<boolCVK> hasTarget_;
    MainRef closest_;
    std::vector<MainRef> looped_;
    UpdateHook hook_;
};

} // namespace kestrun
