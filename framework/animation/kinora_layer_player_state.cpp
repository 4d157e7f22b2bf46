/*
 * Plays animations for a character on one layer and offers two separate ways to slow them.
 * KinoraLayerPlayerState resolves its animation player when the actor enters, and Play then hands
 * the work to a KinoraPlayData, which tracks the running state. Named events go from that state
 * through the play data's onKinoraEvent to this player's own listeners.
 * KinoraLayerSlowMoEffectState only stores a multiplier on such a player, while KinoraLayer writes
 * the speed of the whole animation player and restores it from Update.
 */
#include "framework/animation/kinora_layer_player_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"

namespace kestrun {

void LayerSetup::Describe(engine::TypeBuilder<LayerSetup>& t) {
    t.Field<&LayerSetup::Layer>("Layer").Field<&LayerSetup::Mask>("Mask");
}

// --- KinoraLayerPlayerState

void KinoraLayerPlayerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Play and SetLayerWeight read kinora_.Value() without resolving it, so this has to run before
    // either is called.
    kinora_.Get(VariableBlackboard());
    slowMoTimer_.SetDuration(slowMoTimer_.ElapsedTime());
    currentSlowMoMultiplier_ = 1.0f;
    engine::AnimationPlayer* animation = kinora_.Value().get();
    if (animation == nullptr) return;
    // Listed layers go back to full weight at each actor enter, whatever SetLayerWeight wrote
    // before; a setup whose layer isn't found is skipped.
    for (const LayerSetup& setup : layerSetups_) {
        engine::AnimationLayer* layer = animation->Layer(setup.Layer);
        if (layer == nullptr) continue;
        layer->mask = setup.Mask;
        layer->weight = 1.0f;
    }
}

void KinoraLayerPlayerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    slowMoTimer_.SetDuration(slowMoTimer_.ElapsedTime());
    currentSlowMoMultiplier_ = 1.0f;
    // Silences the state but keeps currentPlayData_ and the relay; the next full Play or OnDestroy
    // takes the relay off.
    if (currentPlayData_) currentPlayData_->ClearEvents();
}

void KinoraLayerPlayerState::OnDestroy(bool applicationQuitting) {
    // The play data outlives this state (pools, variables): take the relay back.
    if (currentPlayData_) Unrelay(*currentPlayData_);
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void KinoraLayerPlayerState::Unrelay(KinoraPlayData& playData) {
    playData.onKinoraEvent.Unsubscribe(Action<std::string>(this, &KinoraLayerPlayerState::OnKinoraEvent));
}

void KinoraLayerPlayerState::Play(const std::shared_ptr<KinoraPlayData>& playData, bool useCustomLayers,
                                  const std::vector<int>* customLayers, bool swapBased, bool isSwap) {
    if (!playData) {
        engine::Debug::LogError(name() + ": no play data to play", this);
        return;
    }
    engine::AnimationPlayer* animation = kinora_.Value().get();
    // On this path the windows aren't reset and the relay stays. PlayOnKinora writes the plain
    // Speed, without the slow-motion multiplier.
    if (customLayers != nullptr && playData == currentPlayData_ && useCustomLayers) {
        playData->PlayOnKinora(layer_, animation, useCustomLayers, customLayers, swapBased, isSwap);
        return;
    }
    animationEventWindows_.clear();
    // The old play data is cleared before the new one registers: two play data with the same
    // transition key can share one state, and clearing later would wipe the new callbacks. The
    // relay comes off first so that replaying the same play data doesn't subscribe it twice.
    if (currentPlayData_) {
        Unrelay(*currentPlayData_);
        currentPlayData_->ClearEvents();
    }
    for (auto& entry : playData->EventWindows())
        for (const std::shared_ptr<AnimationEventWindow>& window : entry.second) {
            window->Reset();
            animationEventWindows_.push_back(window);
        }
    currentPlayData_ = playData;
    // This goes first because it picks the prime state that the next two calls act on, and it
    // writes the unscaled Speed. With Speed 1.5 and a multiplier of 0.5 the state ends up at 0.75.
    playData->PlayOnKinora(layer_, animation, useCustomLayers, customLayers, swapBased, isSwap);
    playData->RegisterEvents();
    playData->SetSpeedMultiplier(currentSlowMoMultiplier_);
    playData->onKinoraEvent.Subscribe(Action<std::string>(this, &KinoraLayerPlayerState::OnKinoraEvent));
    hasState_ = true;
}

void KinoraLayerPlayerState::Stop(const std::shared_ptr<KinoraPlayData>& playData) {
    if (playData) playData->Stop();
}

// Changes no running state; a full Play reads the multiplier later. Clamping turns 1.5 into 1 and
// -0.2 into 0, which freezes the next play.
void KinoraLayerPlayerState::ApplySlowMo(float duration, float multiplier) {
    currentSlowMoMultiplier_ = engine::Mathf::Clamp01(multiplier);
    slowMoTimer_.SetDuration(duration);
    slowMoTimer_.Reset();
}

// A state already slowed keeps its speed, as only the stored multiplier and the timer change here.
void KinoraLayerPlayerState::CancelSlowMo() {
    currentSlowMoMultiplier_ = 1.0f;
    slowMoTimer_.SetElapsedTime(slowMoTimer_.Duration());
}

void KinoraLayerPlayerState::SetLayerWeight(int layer, float weight) {
    engine::AnimationPlayer* animation = kinora_.Value().get();
    if (animation == nullptr) return;
    if (engine::AnimationLayer* found = animation->Layer(layer)) found->weight = weight;
}

engine::AnimationState* KinoraLayerPlayerState::CurrentPrimeState() const {
    return currentPlayData_ ? currentPlayData_->PrimeState() : nullptr;
}

// Listeners on this player can stay subscribed while play data come and go, since Play moves only
// this relay.
void KinoraLayerPlayerState::OnKinoraEvent(std::string name) {
    if (onKinoraEvent.HasSubscribers()) onKinoraEvent.Invoke(name);
}

void KinoraLayerPlayerState::Describe(engine::TypeBuilder<KinoraLayerPlayerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&KinoraLayerPlayerState::layer_>("_layer", FieldAccess::Private)
        .Field<&KinoraLayerPlayerState::layerSetups_>("_layerSetups", FieldAccess::Private)
        .Field<&KinoraLayerPlayerState::kinora_>("_kinora", FieldAccess::Private)
        .RuntimeField<&KinoraLayerPlayerState::hasState_>("_hasState")
        .RuntimeField<&KinoraLayerPlayerState::currentSlowMoMultiplier_>("_currentSlowMoMultiplier")
        .Field<&KinoraLayerPlayerState::slowMoTimer_>("_slowMoTimer", FieldAccess::Private);
}

// --- KinoraLayerSlowMoEffectState

void KinoraLayerSlowMoEffectState::OnBlackboardOwnerEnter() {
    EffectState::OnBlackboardOwnerEnter();
    slowMoDuration_.Get(this);
    slowMoMultiplier_.Get(this);
    layerPlayer_.Get(this);
    KinoraLayerPlayerState* player = layerPlayer_.Value().get();
    if (player == nullptr) {
        engine::Debug::LogError(name() + ": no layer player to slow");
        return;
    }
    player->ApplySlowMo(slowMoDuration_.Value(), slowMoMultiplier_.Value());
}

void KinoraLayerSlowMoEffectState::Describe(engine::TypeBuilder<KinoraLayerSlowMoEffectState>& t) {
    using engine::FieldAccess;
    t.Base<EffectState>()
        .Field<&KinoraLayerSlowMoEffectState::slowMoDuration_>("_slowMoDuration", FieldAccess::Private)
        .Field<&KinoraLayerSlowMoEffectState::slowMoMultiplier_>("_slowMoMultiplier", FieldAccess::Private)
        .Field<&KinoraLayerSlowMoEffectState::layerPlayer_>("_layerPlayer", FieldAccess::Private);
}

// --- KinoraLayer

void KinoraLayer::Start() {
    // Until ApplySlowMo resets the timer, Update returns at once and leaves the speed alone.
    slowMoTimer_.SetFinishedForward();
    kinora_ = sceneObject()->GetComponent<engine::AnimationPlayer>();
}

void KinoraLayer::Update() {
    if (slowMoTimer_.IsFinished()) return;
    slowMoTimer_.Tick(1.0f);
    // True only on the tick that ends the slow motion. The speed goes to 1, not to a value
    // remembered from before.
    if (slowMoTimer_.IsFinished())
        if (engine::AnimationPlayer* animation = kinora_.get()) animation->speed = 1.0f;
}

// Takes effect at once, and a call during slow motion replaces the multiplier and restarts the
// timer. A multiplier of 0 can still end, because Update ticks the timer and not the animation.
void KinoraLayer::ApplySlowMo(float duration, float multiplier) {
    currentSlowMoMultiplier_ = engine::Mathf::Clamp01(multiplier);
    slowMoTimer_.SetDuration(duration);
    slowMoTimer_.Reset();
    if (engine::AnimationPlayer* animation = kinora_.get()) animation->speed = currentSlowMoMultiplier_;
}

void KinoraLayer::Describe(engine::TypeBuilder<KinoraLayer>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&KinoraLayer::layerIndex_>("_layerIndex", FieldAccess::Private)
        .Field<&KinoraLayer::kinora_>("_kinora", FieldAccess::Private)
        .RuntimeField<&KinoraLayer::currentSlowMoMultiplier_>("_currentSlowMoMultiplier")
        .Field<&KinoraLayer::slowMoTimer_>("_slowMoTimer", FieldAccess::Private);
}

} // namespace kestrun
