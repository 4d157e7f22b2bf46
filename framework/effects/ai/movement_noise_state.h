#pragma once
// Publishes how loud a main moves, for hearing: every frame while entered,
// the noise variable's "MovementNoise" contribution becomes
// clamp01(|velocity| / _referenceMaxMagnitude).

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class GenerateMovementNoiseDataState : public MonoStateComponent {
public:
    static constexpr const char* kContributionTag = "MovementNoise";

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<GenerateMovementNoiseDataState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();

    float referenceMaxMagnitude_ = 10.0f;
    VarField<Vector3CVK> physicalVelocity_;
    VarField<floatCVK> generatedNoise_;
    UpdateHook hook_;
};

} // namespace kestrun
