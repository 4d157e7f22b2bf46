#include "framework/effects/ai/movement_noise_state.h"

#include "engine/math/mathf.h"
#include "framework/effects/model/state_updates.h"

namespace kestrun {

void GenerateMovementNoiseDataState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    _physicalVelocity.Get(VariableBlackboard());
    _generatedNoise.Get(VariableBlackboard());
}

void GenerateMovementNoiseDataState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    hook_.Subscribe(StateUpdates(*this), {this, &GenerateMovementNoiseDataState::OnUpdate});
}

void GenerateMovementNoiseDataState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void GenerateMovementNoiseDataState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void GenerateMovementNoiseDataState::OnUpdate() {
    const auto& noise = _generatedNoise.Variable();
    if (noise == nullptr) return;
    const float loudness = engine::Mathf::Clamp01(_physicalVelocity.Value().Magnitude() / _referenceMaxMagnitude);
    noise->SetContributionDelegated(kContributionTag, loudness);
}

void GenerateMovementNoiseDataState::Describe(engine::TypeBuilder<GenerateMovementNoiseDataState>& t) {
    using engine::FieldAccess;
    using S = GenerateMovementNoiseDataState;
    t.Base<MonoStateComponent>()
        .Field<&S::_referenceMaxMagnitude>("_referenceMaxMagnitude", FieldAccess::Private)
        .Field<&S::_physicalVelocity>("_physicalVelocity", FieldAccess::Private)
        .Field<&S::_generatedNoise>("_generatedNoise", FieldAccess::Private);
}

} // namespace kestrun
