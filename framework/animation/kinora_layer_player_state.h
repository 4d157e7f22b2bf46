#pragma once
// The state through which a character plays its animations on one layer
// of its animation player: it plays play data one at a time, keeps the
// current one's event windows, relays the named events of what it plays to
// its own listeners, and slows what it plays next.
//
//   player->ApplySlowMo(2.0f, 0.5f);             // the next play runs at half speed
//   player->Play(play, false, nullptr, false, false);
//   player->onKinoraEvent.Subscribe({this, &Steps::OnFootstep});
//
// A play of another play data (or the same one, by the full path) resets
// the windows, silences the previous play data's named events and binds
// the new ones; the replay path (same play data, custom layers asked for
// and given) only plays again. The slow-motion multiplier takes effect at
// the next full play and its duration ends nothing by itself.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/avatar_mask.h"
#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/states/effect_states.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/animation_keys.h"
#include "framework/fields/switch_fields/effect_relation_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

struct LayerSetup {
    int Layer = 0;
    engine::Ref<engine::AvatarMask> Mask;

    static void Describe(engine::TypeBuilder<LayerSetup>& t);
};

class KinoraLayerPlayerState : public MonoStateComponent {
public:
    void Play(const std::shared_ptr<KinoraPlayData>& playData, bool useCustomLayers,
              const std::vector<int>* customLayers, bool swapBased, bool isSwap);
    void Stop(const std::shared_ptr<KinoraPlayData>& playData);
    void ApplySlowMo(float duration, float multiplier);
    void CancelSlowMo();
    void SetLayerWeight(int layer, float weight);
    const std::shared_ptr<KinoraPlayData>& CurrentPlayData() const { return currentPlayData_; }
    // Null before anything was played.
    engine::AnimationState* CurrentPrimeState() const;
    void OnKinoraEvent(std::string name);

    MulticastAction<std::string> onKinoraEvent;

    int LayerIndex() const { return layer_; }
    void SetLayerIndex(int layer) { layer_ = layer; }
    std::vector<LayerSetup>& LayerSetups() { return layerSetups_; }
    VariableField<KinoraComponentCVK>& KinoraField() { return kinora_; }
    const std::vector<std::shared_ptr<AnimationEventWindow>>& AnimationEventWindows() const {
        return animationEventWindows_;
    }
    bool HasState() const { return hasState_; }
    float CurrentSlowMoMultiplier() const { return currentSlowMoMultiplier_; }
    const Timer& SlowMoTimer() const { return slowMoTimer_; }

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<KinoraLayerPlayerState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Unrelay(KinoraPlayData& playData);

    int layer_ = 0;
    std::vector<LayerSetup> layerSetups_;
    VariableField<KinoraComponentCVK> kinora_;
    std::vector<std::shared_ptr<AnimationEventWindow>> animationEventWindows_;
    bool hasState_ = false;
    std::shared_ptr<KinoraPlayData> currentPlayData_;
    float currentSlowMoMultiplier_ = 1.0f;
    Timer slowMoTimer_;
};

KESTRUN_DECLARE_KEY(KinoraLayerPlayerStateCVK, PLAIN, engine::Ref<KinoraLayerPlayerState>)

// Asks a layer player for slow motion when the effect begins.
class KinoraLayerSlowMoEffectState : public EffectState {
public:
    EffectRelationVariableField<floatCVK>& SlowMoDuration() { return slowMoDuration_; }
    EffectRelationVariableField<floatCVK>& SlowMoMultiplier() { return slowMoMultiplier_; }
    EffectRelationVariableField<KinoraLayerPlayerStateCVK>& LayerPlayer() { return layerPlayer_; }

    static void Describe(engine::TypeBuilder<KinoraLayerSlowMoEffectState>& t);

protected:
    void OnBlackboardOwnerEnter() override;

private:
    EffectRelationVariableField<floatCVK> slowMoDuration_;
    EffectRelationVariableField<floatCVK> slowMoMultiplier_;
    EffectRelationVariableField<KinoraLayerPlayerStateCVK> layerPlayer_;
};

// Slows the whole animation player on its object for a time of scaled frames.
class KinoraLayer : public engine::Component {
public:
    void ApplySlowMo(float duration, float multiplier);
    void SetCurrentPlayData(std::shared_ptr<KinoraPlayData> playData) { currentPlayData_ = std::move(playData); }
    const std::shared_ptr<KinoraPlayData>& CurrentPlayData() const { return currentPlayData_; }
    int LayerIndex() const { return layerIndex_; }

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<KinoraLayer>& t);

private:
    int layerIndex_ = 0;
    engine::Ref<engine::AnimationPlayer> kinora_;
    std::shared_ptr<KinoraPlayData> currentPlayData_;
    float currentSlowMoMultiplier_ = 1.0f;
    Timer slowMoTimer_;
};

} // namespace kestrun
