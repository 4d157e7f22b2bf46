/*
 * States that start animations or end an actor when one finishes. The two play-data states start a
 * KinoraPlayData on a layer player and watch its finish windows, the generic one plays a single
 * clip, and two more stop the main behaviour on an animation's end or a timer. Enter hooks resolve
 * variables before using them, and watched objects are held weakly so that a state does not keep
 * an animation alive. Where a state subscribes to something that outlives it, exit and destroy
 * both undo the subscription, and either can run after the other.
 */
#include "framework/animation/play_data_states.h"

#include <sstream>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace kestrun {

namespace {

// The finish signal is the start of a window of the finish key.
template <class State>
void WatchFinish(State* state, const std::shared_ptr<KinoraPlayData>& playData, const GenericKey* key,
                 std::weak_ptr<KinoraPlayData>& watched) {
    // Without play data nothing is registered, and watched is left as it was.
    if (!playData) return;
    playData->RegisterToAllEventWindows<State>(key, state, &State::OnEndStart, nullptr);
    // Remembers the object registered with, since the play-data variable may hold another one by
    // the time the state exits.
    watched = playData;
}

template <class State>
void ReleaseFinish(State* state, const GenericKey* key, std::weak_ptr<KinoraPlayData>& watched) {
    // Unregistering must name the same key, state and method as WatchFinish did. If the play data
    // has already gone, its registrations went with it and the lock simply fails.
    if (std::shared_ptr<KinoraPlayData> playData = watched.lock())
        playData->UnregisterFromAllEventWindows<State>(key, state, &State::OnEndStart, nullptr);
    // Emptying the pointer turns a second release, such as destroy after exit, into a no-op.
    watched.reset();
}

// Ends either this state alone or the whole main behaviour; with stopMain set and no main, nothing
// happens.
void FinishOrStopMain(MonoStateComponent& state, bool stopMain) {
    if (!stopMain) {
        state.FinishIfNot();
        return;
    }
    if (IMainBehaviour* main = state.Main()) main->StopIfNot();
}

// Default stream formatting keeps six significant digits: 0.70710678 prints as 0.707107 and 1
// prints without a decimal point.
std::string FloatText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

// --- BeginPlayDataOnEnterState

void BeginPlayDataOnEnterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    kinoraPlayerState_.Get(VariableBlackboard());
    playData_.Get(VariableBlackboard());
    const std::shared_ptr<KinoraPlayData> playData = playData_.Value();
    KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get();
    // Registered before playing, so a finish window that opens early is not missed.
    if (finishOnAnimationEnd_) WatchFinish(this, playData, finishKey_.get(), watched_);
    if (player == nullptr || !playData) {
        engine::Debug::LogError(name() + (player == nullptr ? ": no layer player to play on" : ": no play data to play"),
                                this);
        return;
    }
    // The current swap side is passed first and flipped afterwards, so successive enters
    // alternate. A failed enter returns above and does not use up a turn.
    player->Play(playData, useCustomLayers_, &layers_, useSwap_, isSwap_);
    if (useSwap_) isSwap_ = !isSwap_;
}

void BeginPlayDataOnEnterState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (finishOnAnimationEnd_) ReleaseFinish(this, finishKey_.get(), watched_);
    // Stops whatever the play-data variable holds at exit, which is not necessarily what was
    // started on enter.
    if (stopPlayingOnExit_)
        if (KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get()) player->Stop(playData_.Value());
}

void BeginPlayDataOnEnterState::OnDestroy(bool applicationQuitting) {
    // Not gated by finishOnAnimationEnd_: watched_ is empty when nothing was registered, so the
    // call is harmless and also covers a flag changed meanwhile.
    ReleaseFinish(this, finishKey_.get(), watched_);
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void BeginPlayDataOnEnterState::Play() {
    // A replay is meant for a running state; before enter the player and play data have not been
    // looked up.
    if (!IsRunning()) return;
    // Passes no swap, so a replay leaves the alternation of enters undisturbed.
    if (KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get())
        player->Play(playData_.Value(), useCustomLayers_, &layers_, false, false);
}

void BeginPlayDataOnEnterState::OnEndStart(AnimationEventWindow* window) {
    (void)window;
    // Reached when a window of the finish key opens, so the state may end before the animation
    // itself does.
    FinishOrStopMain(*this, finishMeansStopMain_);
}

void BeginPlayDataOnEnterState::Describe(engine::TypeBuilder<BeginPlayDataOnEnterState>& t) {
    using engine::FieldAccess;
    using S = BeginPlayDataOnEnterState;
    t.Base<MonoStateComponent>()
        .Field<&S::kinoraPlayerState_>("_kinoraPlayerState", FieldAccess::Private)
        .Field<&S::playData_>("_playData", FieldAccess::Private)
        .Field<&S::finishOnAnimationEnd_>("_finishOnAnimationEnd", FieldAccess::Private)
        .Field<&S::finishMeansStopMain_>("_finishMeansStopMain", FieldAccess::Private)
        .Field<&S::finishKey_>("_finishKey", FieldAccess::Private)
        .Field<&S::useCustomLayers_>("_useCustomLayers", FieldAccess::Private)
        .Field<&S::layers_>("_layers", FieldAccess::Private)
        .Field<&S::stopPlayingOnExit_>("_stopPlayingOnExit", FieldAccess::Private)
        .Field<&S::useSwap_>("_useSwap", FieldAccess::Private)
        .Field<&S::isSwap_>("_isSwap", FieldAccess::Private);
}

// --- BeginDirectionalPlayDataOnEnterState

void BeginDirectionalPlayDataOnEnterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    direction_.Get(blackboard);
    facingDefiner_.Get(blackboard);
    kinoraPlayerState_.Get(blackboard);
    playData_.Get(blackboard);
    const std::shared_ptr<KinoraPlayData> playData = playData_.Value();
    KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get();
    if (finishOnAnimationEnd_) WatchFinish(this, playData, finishKey_.get(), watched_);
    if (player != nullptr && playData) {
        // PrimeState may be null, for instance before a first play, and then there is no time to
        // rewind. Rewinding comes before Play so that playback begins from the start.
        if (engine::AnimationState* prime = playData->PrimeState(); prime != nullptr && resetNormalizedTimeAtStart_)
            prime->SetNormalizedTime(0.0f);
        player->Play(playData, false, nullptr, true, isSwap_);
        engine::Vector3 direction = direction_.Value();
        engine::Transform* facing = facingDefiner_.Value().get();
        // Turns a world direction into one relative to the facing transform: if it faces along +x
        // and the direction is +x, the result is z = 1, which the mixer gets as Y = 1. Without a
        // facing transform the direction is used as it is.
        if (relativeToFacingDefiner_ && facing != nullptr) direction = facing->InverseTransformDirection(direction);
        // Has to follow Play, because SetMixer works on the state the player is currently playing.
        SetMixer(direction, true);
    } else {
        engine::Debug::LogError(name() + (player == nullptr ? ": no layer player to play on" : ": no play data to play"),
                                this);
    }
    // Flips on every enter, including one that could not play, unlike BeginPlayDataOnEnterState.
    isSwap_ = !isSwap_;
}

void BeginDirectionalPlayDataOnEnterState::SetMixer(const engine::Vector3& direction, bool log) {
    KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get();
    // A dynamic_cast of null gives null, so a missing player, no current state and a state of
    // another kind all end in the error below.
    auto* mixer = dynamic_cast<engine::CartesianMixerState*>(player != nullptr ? player->CurrentPrimeState() : nullptr);
    if (mixer == nullptr) {
        engine::Debug::LogError(name() + ": its play data does not play a 2D mixer", this);
        return;
    }
    // The mixer is flat: x goes to its X, z goes to its Y, and the vertical part is dropped.
    mixer->SetParameterX(direction.x);
    mixer->SetParameterY(direction.z);
    if (log) engine::Debug::Log("DIRECTION = X=" + FloatText(direction.x) + ",Y=" + FloatText(direction.z), this);
}

void BeginDirectionalPlayDataOnEnterState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (finishOnAnimationEnd_) ReleaseFinish(this, finishKey_.get(), watched_);
}

void BeginDirectionalPlayDataOnEnterState::OnDestroy(bool applicationQuitting) {
    // Covers a state destroyed while still entered; after an exit watched_ is already empty.
    ReleaseFinish(this, finishKey_.get(), watched_);
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void BeginDirectionalPlayDataOnEnterState::Play() {
    if (!IsRunning()) return;
    KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get();
    if (player == nullptr) return;
    // A replay does not ask for a swap and leaves isSwap_ alone. The mixer is set again
    // afterwards, since the current state may have changed.
    player->Play(playData_.Value(), false, nullptr, false, false);
    SetMixer(direction_.Value(), false);
}

void BeginDirectionalPlayDataOnEnterState::OnEndStart(AnimationEventWindow* window) {
    (void)window;
    FinishOrStopMain(*this, finishMeansStopMain_);
}

void BeginDirectionalPlayDataOnEnterState::Describe(engine::TypeBuilder<BeginDirectionalPlayDataOnEnterState>& t) {
    using engine::FieldAccess;
    using S = BeginDirectionalPlayDataOnEnterState;
    t.Base<MonoStateComponent>()
        .Field<&S::relativeToFacingDefiner_>("_relativeToFacingDefiner", FieldAccess::Private)
        .Field<&S::direction_>("_direction", FieldAccess::Private)
        .Field<&S::facingDefiner_>("_facingDefiner", FieldAccess::Private)
        .Field<&S::kinoraPlayerState_>("_kinoraPlayerState", FieldAccess::Private)
        .Field<&S::playData_>("_playData", FieldAccess::Private)
        .Field<&S::finishOnAnimationEnd_>("_finishOnAnimationEnd", FieldAccess::Private)
        .Field<&S::finishMeansStopMain_>("_finishMeansStopMain", FieldAccess::Private)
        .Field<&S::finishKey_>("_finishKey", FieldAccess::Private)
        .Field<&S::resetNormalizedTimeAtStart_>("_resetNormalizedTimeAtStart", FieldAccess::Private)
        .Field<&S::isSwap_>("_isSwap", FieldAccess::Private);
}

// --- GenericAnimationPlayerState

void GenericAnimationPlayerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    clip_.Get(VariableBlackboard());
    IMainBehaviour* main = Main();
    // Without a main behaviour the state gives up before it touches any variable or animation.
    if (main == nullptr) {
        engine::Debug::LogError("SOMETHING IS TERRIBLY WRONG " + name(), sceneObject());
        return;
    }
    IActor* actor = Actor();
    IVariableBlackboard* actorBlackboard = actor != nullptr ? actor->VariableBlackboard() : nullptr;
    // The animation player is looked up on the actor's blackboard, while the clip and the busy
    // flag come from this state's own.
    kinora_ = kinoraCVK_ ? kinoraCVK_->Get(actorBlackboard) : nullptr;
    isBusyAnimating_ = isBusyAnimatingCVK_ ? isBusyAnimatingCVK_->Get(VariableBlackboard()) : nullptr;
    if (isBusyAnimating_) isBusyAnimating_->SetValue(true);
    engine::AnimationPlayer* animation = kinora_ ? kinora_->Value().get() : nullptr;
    if (animation == nullptr) {
        engine::Debug::LogError(name() + ": no animation player to play on", this);
        return;
    }
    // noTransition_ overrides the authored fade with 0, which makes the change immediate;
    // FromStart asks for the clip from its beginning.
    engine::ClipState* state = animation->Play(clip_.Value().get(), noTransition_ ? 0.0f : fadeDuration_,
                                               engine::FadeMode::FromStart);
    if (state == nullptr) {
        engine::Debug::LogError(name() + ": no clip to play", this);
        return;
    }
    // Held weakly: the animation player owns its states and may drop this one.
    state_ = state->weak_from_this();
    // A fresh end callback: only this state's end is told from now on.
    state->SetEvents(state->events());
    // Clearing first also means that if Play hands back the same state on a later enter, OnEnd is
    // attached once and not twice.
    state->onEnd.RemoveAllListeners();
    state->onEnd.AddListener(this, &GenericAnimationPlayerState::OnEnd);
}

// A main-less enter never reaches the actor hook, where the guard was.
void GenericAnimationPlayerState::OnNonMainEnter() {
    MonoStateComponent::OnNonMainEnter();
    if (Main() == nullptr) engine::Debug::LogError("SOMETHING IS TERRIBLY WRONG " + name(), sceneObject());
}

// The busy flag is cleared before the event, so listeners already see the actor as free and may
// start another animation. Finishing comes last, after they have run.
void GenericAnimationPlayerState::OnEnd() {
    if (isBusyAnimating_) isBusyAnimating_->SetValue(false);
    onAnimationEnded.Invoke();
    if (finishStateOnAnimationEnd_) FinishIfNot();
}

void GenericAnimationPlayerState::Describe(engine::TypeBuilder<GenericAnimationPlayerState>& t) {
    using engine::FieldAccess;
    using S = GenericAnimationPlayerState;
    t.Base<MonoStateComponent>()
        .Field<&S::isBusyAnimatingCVK_>("_isBusyAnimatingCVK", FieldAccess::Private)
        .Field<&S::fadeDuration_>("_fadeDuration", FieldAccess::Private)
        .Field<&S::clip_>("_clip", FieldAccess::Private)
        .Field<&S::kinoraCVK_>("_kinoraCVK", FieldAccess::Private)
        .Field<&S::noTransition_>("_noTransition", FieldAccess::Private)
        .Field<&S::finishStateOnAnimationEnd_>("_finishStateOnAnimationEnd", FieldAccess::Private);
}

// --- StopActorOnAnimationFinishState

void StopActorOnAnimationFinishState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    playData_.Get(VariableBlackboard());
    const std::shared_ptr<KinoraPlayData> playData = playData_.Value();
    // The prime state exists once the play data has been played, so the state that plays it has to
    // enter before this one.
    engine::AnimationState* prime = playData ? playData->PrimeState() : nullptr;
    if (prime == nullptr) {
        engine::Debug::LogError(name() + ": its play data has not been played", this);
        return;
    }
    prime->onEnd.AddListener(this, &StopActorOnAnimationFinishState::OnEnd);
    // Keeps the exact animation state that got the listener, so Release can find it even if the
    // play data moves on to another.
    watched_ = prime->weak_from_this();
}

void StopActorOnAnimationFinishState::OnEnd() {
    if (IMainBehaviour* main = Main()) main->StopIfNot();
}

// If the animation state is already gone there is no listener left to remove; the reset makes
// later calls do nothing.
void StopActorOnAnimationFinishState::Release() {
    if (std::shared_ptr<engine::AnimationState> prime = watched_.lock())
        prime->onEnd.RemoveListener(this, &StopActorOnAnimationFinishState::OnEnd);
    watched_.reset();
}

void StopActorOnAnimationFinishState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

// Detaches before the base class is destroyed, so a late animation end cannot call into this
// state.
void StopActorOnAnimationFinishState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void StopActorOnAnimationFinishState::Describe(engine::TypeBuilder<StopActorOnAnimationFinishState>& t) {
    t.Base<MonoStateComponent>().Field<&StopActorOnAnimationFinishState::playData_>("_playData",
                                                                                  engine::FieldAccess::Private);
}

// --- StopActorAfterTimerState

void StopActorAfterTimerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Starts the full duration again on each enter, whatever was left from the last one.
    timer_.Reset();
    // Must come before provider_ is replaced, or the old subscription would be looked for on the
    // new provider.
    Release();
    provider_ = UpdateBehaviour();
    // Without a provider the timer does not tick and the actor is not stopped by this state.
    if (IUpdateBehaviour* provider = provider_.get()) {
        provider->SubscribeOnUpdate(Action<>(this, &StopActorAfterTimerState::OnUpdate));
        subscribed_ = true;
    }
}

void StopActorAfterTimerState::OnUpdate() {
    timer_.Tick(1.0f);
    // Once finished, the timer is not reset here, so later updates ask again until the exit
    // unsubscribes; StopIfNot is the call suited to such repeats.
    if (!timer_.IsFinished()) return;
    if (IMainBehaviour* main = Main()) main->StopIfNot();
}

// The flag is cleared even if the provider has vanished, so the next enter can subscribe afresh.
void StopActorAfterTimerState::Release() {
    if (!subscribed_) return;
    if (IUpdateBehaviour* provider = provider_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &StopActorAfterTimerState::OnUpdate));
    subscribed_ = false;
}

void StopActorAfterTimerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void StopActorAfterTimerState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void StopActorAfterTimerState::Describe(engine::TypeBuilder<StopActorAfterTimerState>& t) {
    t.Base<MonoStateComponent>().Field<&StopActorAfterTimerState::timer_>("_timer", engine::FieldAccess::Private);
}

// --- PlayAnimationAtStart

void PlayAnimationAtStart::Start() {
    engine::AnimationPlayer* animation = kinora_.get();
    if (animation == nullptr) {
        engine::Debug::LogError(name() + ": no animation player to play on", this);
        return;
    }
    // A layer that cannot be had ends the start quietly, whereas a missing player is logged above.
    engine::AnimationLayer* layer = animation->Layer(layer_);
    if (layer == nullptr) return;
    // The weight is raised to 1 only together with a mask; without one the layer keeps the mask
    // and weight it already has.
    if (avatarMask_.get() != nullptr) {
        layer->mask = avatarMask_;
        layer->weight = 1.0f;
    }
    // Both the setup and its transition are optional, so the mask can be applied without playing
    // anything.
    if (const KinoraPlayDataSetup* setup = setup_.get())
        if (const KinoraTransition& transition = setup->AssetTransition()) layer->Play(*transition);
}

void PlayAnimationAtStart::Describe(engine::TypeBuilder<PlayAnimationAtStart>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&PlayAnimationAtStart::avatarMask_>("_avatarMask", FieldAccess::Private)
        .Field<&PlayAnimationAtStart::layer_>("_layer", FieldAccess::Private)
        .Field<&PlayAnimationAtStart::kinora_>("_kinora", FieldAccess::Private)
        .Field<&PlayAnimationAtStart::setup_>("_setup", FieldAccess::Private);
}

} // namespace kestrun
