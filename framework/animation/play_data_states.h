#pragma once
// Small states that start, watch and end animation playback for an actor:
// two that play a play data through the actor's layer player on enter (the
// second a 2D mixer toward a direction), one that plays a bare clip, two
// that stop the actor (at an animation's end, or after a time), and a
// component that plays a setup's transition once when the scene starts.
//
//   BeginPlayDataOnEnterState  (_finishKey "Done", _finishOnAnimationEnd)
//     enter -> layer player Play(play data) ... window "Done" starts -> FinishIfNot
//
// Window registrations are kept with the play data they were made on, so an
// exit takes them back from that play data even when the variable has
// changed since.

#include <memory>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/animation/kinora_play_data_setup.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BeginPlayDataOnEnterState : public MonoStateComponent {
public:
    void Play();
    void OnEndStart(AnimationEventWindow* window);

    RelationVariableField<KinoraLayerPlayerStateCVK>& KinoraPlayerState() { return kinoraPlayerState_; }
    RelationVariableField<KinoraPlayDataCVK>& PlayDataField() { return playData_; }
    bool IsSwap() const { return isSwap_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<BeginPlayDataOnEnterState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    RelationVariableField<KinoraLayerPlayerStateCVK> kinoraPlayerState_;
    RelationVariableField<KinoraPlayDataCVK> playData_;
    bool finishOnAnimationEnd_ = false;
    bool finishMeansStopMain_ = false;
    engine::Ref<GenericKey> finishKey_;
    bool useCustomLayers_ = false;
    std::vector<int> layers_;
    bool stopPlayingOnExit_ = false;
    bool useSwap_ = false;
    bool isSwap_ = false;
    std::weak_ptr<KinoraPlayData> watched_;
};

class BeginDirectionalPlayDataOnEnterState : public MonoStateComponent {
public:
    void Play();
    void OnEndStart(AnimationEventWindow* window);
    bool IsSwap() const { return isSwap_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<BeginDirectionalPlayDataOnEnterState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void SetMixer(const engine::Vector3& direction, bool log);

    bool relativeToFacingDefiner_ = false;
    VariableField<Vector3CVK> direction_;
    VariableField<TransformCVK> facingDefiner_;
    VariableField<KinoraLayerPlayerStateCVK> kinoraPlayerState_;
    VariableField<KinoraPlayDataCVK> playData_;
    bool finishOnAnimationEnd_ = false;
    bool finishMeansStopMain_ = false;
    engine::Ref<GenericKey> finishKey_;
    bool resetNormalizedTimeAtStart_ = false;
    bool isSwap_ = false;
    std::weak_ptr<KinoraPlayData> watched_;
};

class GenericAnimationPlayerState : public MonoStateComponent {
public:
    MulticastAction<> onAnimationEnded;

    engine::AnimationState* PlayedState() const { return state_.lock().get(); }

    static void Describe(engine::TypeBuilder<GenericAnimationPlayerState>& t);

protected:
    void OnActorEnter() override;
    void OnNonMainEnter() override;

private:
    void OnEnd();

    engine::Ref<boolCVK> isBusyAnimatingCVK_;
    std::shared_ptr<IVariable<bool>> isBusyAnimating_;
    float fadeDuration_ = 0.25f;
    VariableField<AnimationClipCVK> clip_;
    engine::Ref<KinoraComponentCVK> kinoraCVK_;
    std::shared_ptr<IVariable<KinoraComponentRef>> kinora_;
    std::weak_ptr<engine::AnimationState> state_;
    bool noTransition_ = false;
    bool finishStateOnAnimationEnd_ = false;
};

class StopActorOnAnimationFinishState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<StopActorOnAnimationFinishState>& t);
    void OnDestroy(bool applicationQuitting) override;

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnEnd();
    void Release();

    RelationVariableField<KinoraPlayDataCVK> playData_;
    std::weak_ptr<engine::AnimationState> watched_;
};

class StopActorAfterTimerState : public MonoStateComponent {
public:
    Timer& GetTimer() { return timer_; }

    static void Describe(engine::TypeBuilder<StopActorAfterTimerState>& t);
    void OnDestroy(bool applicationQuitting) override;

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();
    void Release();

    Timer timer_;
    engine::InterfaceRef<IUpdateBehaviour> provider_;
    bool subscribed_ = false;
};

class PlayAnimationAtStart : public engine::Component {
public:
    void Start() override;

    static void Describe(engine::TypeBuilder<PlayAnimationAtStart>& t);

private:
    engine::Ref<engine::AvatarMask> avatarMask_;
    int layer_ = 0;
    engine::Ref<engine::AnimationPlayer> kinora_;
    engine::Ref<KinoraPlayDataSetup> setup_;
};

} // namespace kestrun
