#pragma once
// Towed characters. BasicMotionsTowing plays its motion set at the level's
// moments and, while towing, paces its motion by its speed: the walk's
// speed follows |velocity| / maxSpeed (at least MinAnimationSpeed, at most
// 1), or, with UseMixer, a linear mixer's parameter follows the local
// forward speed.
//
// TowingRagdollHuman also falls: pulled backward (local z) faster than
// _verticalSpeedToConvertRagdoll or sideways faster than
// _horizontalSpeedToConvertRagdoll, it becomes a ragdoll hanging from
// _joint, stops towing for good and no longer cheers at a win.
//
//   skier->_verticalSpeedToConvertRagdoll = 1;     // pulled back faster than 1 m/s: falls
//   skier->_horizontalSpeedToConvertRagdoll = 2;

#include <memory>

#include "engine/animation/animation_state.h"
#include "engine/physics/joint.h"
#include "framework/animation/kinora_play_data_setup.h"
#include "game/rope/characters/basic_motions.h"
#include "game/rope/mechanisms/tow_controller.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class BasicMotionsTowing : public TowController {
public:
    game::BasicMotions BasicMotions;
    float MinAnimationSpeed = 0.25f;
    bool UseMixer = false;
    engine::Ref<kestrun::KinoraPlayDataSetup> MixerTransition;

    // The state the tow paces, or null.
    engine::AnimationState* KinoraState() const { return kinoraState_.lock().get(); }
    engine::LinearMixerState* MixerState() const { return mixerState_; }

    void Start() override;
    void OnSimulationStarted(engine::Boxed payload) override;
    void TowFunction() override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnLevelFailed(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<BasicMotionsTowing>& t);

private:
    void Pace(engine::AnimationState* state);

    std::weak_ptr<engine::AnimationState> kinoraState_;
    engine::LinearMixerState* mixerState_ = nullptr; // valid while kinoraState_ is alive
};

class TowingRagdollHuman : public BasicMotionsTowing {
public:
    engine::Ref<velmor::RagdollController> _ragdollController;
    engine::Ref<engine::Joint> _joint;
    float _verticalSpeedToConvertRagdoll = 0.0f;
    float _horizontalSpeedToConvertRagdoll = 0.0f;

    bool ConvertedToRagdoll() const { return convertedToRagdoll_; }

    void TowFunction() override;
    void OnLevelSucceed(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<TowingRagdollHuman>& t);

private:
    void HangAsRagdoll();

    bool convertedToRagdoll_ = false;
};

} // namespace game
