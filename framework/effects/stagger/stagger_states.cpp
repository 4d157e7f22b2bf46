/*
 * Turns tagged drops of a watched value into a stagger and plays it. The enabler adds up the
 * drops, waits for the positional event with the same tag and, past the threshold, writes trigger,
 * busy flag, direction and point to variables. The ability reads the direction at its enter,
 * watches the trigger and ends itself and its main behaviour at a finish window. The two never
 * call each other; they meet only in those variables. Both subscribe at enter and release at exit
 * and destroy.
 */
#include "framework/effects/stagger/stagger_states.h"

namespace kestrun {

// --- StaggerEnablerState

void StaggerEnablerState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    staggerTarget_.Get(board);
    disableTrigger_.Get(board);
    isBusyDisabled_.Get(board);
    positionalEventRegistry_.Get(board);
    staggerDirection_.Get(board);
    staggerPoint_.Get(board);
    buildUp_.Get(board);
    threshold_.Get(board);
}

void StaggerEnablerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // An enter that was not preceded by an exit would otherwise leave the handlers subscribed
    // twice and count each drop double.
    Release();
    if (const auto& watched = staggerTarget_.Variable) {
        watched->onTaggedVariableChange().Subscribe({this, &StaggerEnablerState::OnTaggedChange});
        // Held weakly: the subscription does not keep the variable alive, and Release skips the
        // unsubscribe once it is gone.
        watched_ = watched;
    }
    // Read once per enter; a registry put into the variable later is not followed until the next
    // enter.
    registry_ = positionalEventRegistry_.Value();
    if (registry_) registry_->onRegisterFloatEvent.Subscribe({this, &StaggerEnablerState::OnPositionalEvent});
}

// With the flag set, either bool blocks both handlers, so hits taken during a stagger add no
// build-up. With it cleared, hits count throughout.
bool StaggerEnablerState::IgnoredWhileDisabled() const {
    return dontDisableIfDisabled_ && (isBusyDisabled_.Value() || disableTrigger_.Value());
}

void StaggerEnablerState::OnTaggedChange(IVariable<float>* variable, std::string tag, float oldValue, float newValue) {
    (void)variable;
    // Rises and unchanged values are ignored. The negated test also returns when either value is
    // NaN, which would otherwise spoil the build-up for good.
    if (IgnoredWhileDisabled() || !(oldValue > newValue)) return;
    // Only the latest drop's tag waits for an event; a further drop replaces it, while its amount
    // still adds to the build-up.
    currentEventTag_ = std::move(tag);
    buildUp_.SetValue(buildUp_.Value() + (oldValue - newValue));
}

void StaggerEnablerState::OnPositionalEvent(PositionalEventRegistry* registry, std::string tag,
                                            PositionalEventArgs args) {
    (void)registry;
    // An empty optional equals no string, not even an empty one, so an event without a preceding
    // drop is ignored. An event with another tag leaves the waiting tag in place.
    if (IgnoredWhileDisabled() || currentEventTag_ != tag) return;
    // Strictly greater: a build-up of exactly 10 against a threshold of 10 does not stagger yet.
    if (buildUp_.Value() > threshold_.Value()) {
        disableTrigger_.SetValue(true);
        isBusyDisabled_.SetValue(true);
        // The excess is dropped as well: 11 against 10 starts again from 0, not from 1.
        buildUp_.SetValue(0.0f);
        staggerDirection_.SetValue(args.Direction);
        staggerPoint_.SetValue(args.Point);
    }
    // The tag is spent whether or not the threshold was passed, so a second event for the same
    // drop decides nothing.
    currentEventTag_.reset();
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
        .Field<&S::staggerTarget_>("_staggerTarget")
        .Field<&S::disableTrigger_>("_disableTrigger")
        .Field<&S::isBusyDisabled_>("_isBusyDisabled")
        .Field<&S::positionalEventRegistry_>("_positionalEventRegistry")
        .Field<&S::staggerDirection_>("_staggerDirection")
        .Field<&S::staggerPoint_>("_staggerPoint")
        .Field<&S::buildUp_>("_buildUp")
        .Field<&S::threshold_>("_threshold")
        .Field<&S::dontDisableIfDisabled_>("_dontDisableIfDisabled");
}

// --- StaggerAbilityState

void StaggerAbilityState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Must come before playData_ is read again, because registered_ still names the description
    // whose windows hold the old registration.
    Release();
    IVariableBlackboard* board = VariableBlackboard();
    kinoraPlayerState_.GetFromRelation(false);
    rigidbody_.Get(board);
    playData_.Get(board);
    staggerDirection_.Get(board);
    staggerPoint_.Get(board);
    disableTrigger_.Get(board);
    watch_.Watch(disableTrigger_.Variable(), Action<bool>(this, &StaggerAbilityState::OnDisableTriggerChanged));
    registered_ = playData_.Value();
    if (registered_)
        registered_->RegisterToAllEventWindows(finishKey_.get(), this, &StaggerAbilityState::OnStaggerFinished,
                                               nullptr);
    KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get();
    // Cleared before the early return, so CartesianMixerState() does not hand out the mixer of an
    // earlier enter.
    cartesianMixerState_ = nullptr;
    if (player == nullptr || !registered_) return;
    player->Play(registered_, false, nullptr, false, false);
    // Read after Play, which determines the current prime state. Any other kind of state gives
    // null here, and the stagger plays unblended.
    cartesianMixerState_ = dynamic_cast<engine::CartesianMixerState*>(player->CurrentPrimeState());
    if (cartesianMixerState_ != nullptr) {
        const engine::Vector3 direction = staggerDirection_.Value();
        // The height is left out: a direction of (0.6, 0.2, -0.8) sets X to 0.6 and Y to -0.8.
        cartesianMixerState_->SetParameterX(direction.x);
        cartesianMixerState_->SetParameterY(direction.z);
    }
}

// A trigger that turns true while the ability is entered restarts the running stagger from its
// first frame; turning false changes nothing.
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
    // The key, object, method and last argument repeat those of the registration in OnActorEnter;
    // change both together. Clearing registered_ afterwards makes a repeated release do nothing.
    if (registered_)
        registered_->UnregisterFromAllEventWindows(finishKey_.get(), this, &StaggerAbilityState::OnStaggerFinished,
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
        .Field<&S::kinoraPlayerState_>("_kinoraPlayerState")
        .Field<&S::playData_>("_playData")
        .Field<&S::staggerPoint_>("_staggerPoint")
        .Field<&S::staggerDirection_>("_staggerDirection")
        .Field<&S::rigidbody_>("_rigidbody")
        .Field<&S::disableTrigger_>("_disableTrigger")
        .Field<&S::finishKey_>("_finishKey")
        .Field<&S::drag_>("_drag")
        .Field<&S::angularDrag_>("_angularDrag");
}

} // namespace kestrun
