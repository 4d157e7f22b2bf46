#include "framework/effects/stagger/stagger_states.h"

namespace kestrun {

// --- StaggerEnablerState

void StaggerEnablerState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    _staggerTarget.Get(board);
    _disableTrigger.Get(board);
    _isBusyDisabled.Get(board);
    _positionalEventRegistry.Get(board);
    _staggerDirection.Get(board);
    _staggerPoint.Get(board);
    _buildUp.Get(board);
    _threshold.Get(board);
}

void StaggerEnablerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Release();
    if (const auto& watched = _staggerTarget.Variable) {
        watched->onTaggedVariableChange().Subscribe({this, &StaggerEnablerState::OnTaggedChange});
        watched_ = watched;
    }
    registry_ = _positionalEventRegistry.Value();
    if (registry_) registry_->onRegisterFloatEvent.Subscribe({this, &StaggerEnablerState::OnPositionalEvent});
}

bool StaggerEnablerState::IgnoredWhileDisabled() const {
    return _dontDisableIfDisabled && (_isBusyDisabled.Value() || _disableTrigger.Value());
}

void StaggerEnablerState::OnTaggedChange(IVariable<float>* variable, std::string tag, float oldValue, float newValue) {
    (void)variable;
    if (IgnoredWhileDisabled() || !(oldValue > newValue)) return;
    _currentEventTag = std::move(tag);
    _buildUp.SetValue(_buildUp.Value() + (oldValue - newValue));
}

void StaggerEnablerState::OnPositionalEvent(PositionalEventRegistry* registry, std::string tag,
                                            PositionalEventArgs args) {
    (void)registry;
    if (IgnoredWhileDisabled() || _currentEventTag != tag) return;
    if (_buildUp.Value() > _threshold.Value()) {
        _disableTrigger.SetValue(true);
        _isBusyDisabled.SetValue(true);
        _buildUp.SetValue(0.0f);
        _staggerDirection.SetValue(args.Direction);
        _staggerPoint.SetValue(args.Point);
    }
    _currentEventTag.reset();
}

void StaggerEnablerState::Release() {
    if (auto watched = watched_.lock())
        watched->onTaggedVariableChange().Unsubscribe({this, &StaggerEnablerState::OnTaggedChange});
    watched_.reset();
    if (registry_) registry_->onRegisterFloatEvent.Unsubscribe({this, &StaggerEnablerState::OnPositionalEvent});
    registry_ = nullptr;
}

void StaggerEnablerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void StaggerEnablerState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void StaggerEnablerState::Describe(engine::TypeBuilder<StaggerEnablerState>& t) {
    using S = StaggerEnablerState;
    t.Base<MonoStateComponent>()
        .Field<&S::_staggerTarget>("_staggerTarget")
        .Field<&S::_disableTrigger>("_disableTrigger")
        .Field<&S::_isBusyDisabled>("_isBusyDisabled")
        .Field<&S::_positionalEventRegistry>("_positionalEventRegistry")
        .Field<&S::_staggerDirection>("_staggerDirection")
        .Field<&S::_staggerPoint>("_staggerPoint")
        .Field<&S::_buildUp>("_buildUp")
        .Field<&S::_threshold>("_threshold")
        .Field<&S::_dontDisableIfDisabled>("_dontDisableIfDisabled");
}

// --- StaggerAbilityState

void StaggerAbilityState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Release();
    IVariableBlackboard* board = VariableBlackboard();
    _kinoraPlayerState.GetFromRelation(false);
    _rigidbody.Get(board);
    _playData.Get(board);
    _staggerDirection.Get(board);
    _staggerPoint.Get(board);
    _disableTrigger.Get(board);
    watch_.Watch(_disableTrigger.Variable(), Action<bool>(this, &StaggerAbilityState::OnDisableTriggerChanged));
    registered_ = _playData.Value();
    if (registered_)
        registered_->RegisterToAllEventWindows(_finishKey.get(), this, &StaggerAbilityState::OnStaggerFinished,
                                               nullptr);
    KinoraLayerPlayerState* player = _kinoraPlayerState.Value().get();
    _cartesianMixerState = nullptr;
    if (player == nullptr || !registered_) return;
    player->Play(registered_, false, nullptr, false, false);
    _cartesianMixerState = dynamic_cast<engine::CartesianMixerState*>(player->CurrentPrimeState());
    if (_cartesianMixerState != nullptr) {
        const engine::Vector3 direction = _staggerDirection.Value();
        _cartesianMixerState->SetParameterX(direction.x);
        _cartesianMixerState->SetParameterY(direction.z);
    }
}

void StaggerAbilityState::OnDisableTriggerChanged(bool value) {
    if (!value || !registered_) return;
    if (engine::AnimationState* prime = registered_->PrimeState()) prime->SetNormalizedTime(0.0f);
}

void StaggerAbilityState::OnStaggerFinished(AnimationEventWindow* window) {
    (void)window;
    FinishIfNot();
    if (IMainBehaviour* main = Main()) main->StopIfNot();
}

void StaggerAbilityState::Release() {
    watch_.Release();
    if (registered_)
        registered_->UnregisterFromAllEventWindows(_finishKey.get(), this, &StaggerAbilityState::OnStaggerFinished,
                                                   nullptr);
    registered_ = nullptr;
}

void StaggerAbilityState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void StaggerAbilityState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void StaggerAbilityState::Describe(engine::TypeBuilder<StaggerAbilityState>& t) {
    using S = StaggerAbilityState;
    t.Base<MonoStateComponent>()
        .Field<&S::_kinoraPlayerState>("_kinoraPlayerState")
        .Field<&S::_playData>("_playData")
        .Field<&S::_staggerPoint>("_staggerPoint")
        .Field<&S::_staggerDirection>("_staggerDirection")
        .Field<&S::_rigidbody>("_rigidbody")
        .Field<&S::_disableTrigger>("_disableTrigger")
        .Field<&S::_finishKey>("_finishKey")
        .Field<&S::_drag>("_drag")
        .Field<&S::_angularDrag>("_angularDrag");
}

} // namespace kestrun
