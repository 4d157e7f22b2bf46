/*
 * Turns a main's velocity into a loudness between 0 and 1 on each update, through a hook that
 * lives from enter to exit.
 */
#include "framework/effects/ai/movement_noise_state.h"

#include "engine/math/mathf.h"

namespace kestrun {

void GenerateMovementNoiseDataState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    // Both fields are bound here, and OnUpdate relies on that.
    physicalVelocity_.Get(VariableBlackboard());
    generatedNoise_.Get(VariableBlackboard());
}

void GenerateMovementNoiseDataState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    hook_.Subscribe(UpdateBehaviour(), {this, &GenerateMovementNoiseDataState::OnUpdate});
}

void GenerateMovementNoiseDataState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void GenerateMovementNoiseDataState::OnDestroy(bool applicationQuitting) {
    // Covers a destroy without a prior exit; after an exit, Release runs a second time.
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void GenerateMovementNoiseDataState::OnUpdate() {
    const auto& noise = generatedNoise_.Variable();
    // Without a noise variable there is nowhere to publish, so the frame is skipped.
    if (noise == nullptr) return;
    // With the default reference of 10, a speed of 4 gives 0.4 and a speed of 25 is clamped to 1.
    // Vertical speed counts too.
    const float loudness = engine::Mathf::Clamp01(physicalVelocity_.Value().Magnitude() / referenceMaxMagnitude_);
    noise->SetContributionDelegated(kContributionTag, loudness);
}

void GenerateMovementNoiseDataState::Describe(engine::TypeBuilder<GenerateMovementNoiseDataState>& t) {
    using engine::FieldAccess;
    using S = GenerateMovementNoiseDataState;
    t.Base<MonoStateComponent>()
        .Field<&S::referenceMaxMagnitude_>("_referenceMaxMagnitude", FieldAccess::Private)
        .Field<&S::physicalVelocity_>("_physicalVelocity", FieldAccess::Private)
        .Field<&S::generatedNoise_>("_generatedNoise", FieldAccess::Private);
}

} // namespace kestrun
