/*
 * Makes the animation layer's types, keys and named methods known to the engine's type registry.
 * RegisterAnimationLayerTypes is the way in: it registers what the layer builds on, then the
 * layer's own data, states and overriders, then runs one helper per feature area, and last adds
 * the methods that can be called by name. Keys and the one-field overriders are registered by
 * expanding lists, so a new row there needs no change here, while a class written by hand needs
 * its own line.
 */
#include "framework/animation/animation_types.h"

#include "engine/animation/animation_types.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "framework/actors/registration/actor_types.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/animation_overriders.h"
#include "framework/animation/cameras/camera_rig_states.h"
#include "framework/animation/cameras/explosion_camera_rumble.h"
#include "framework/animation/ik/ik_data.h"
#include "framework/animation/ik/ik_keys.h"
#include "framework/animation/ik/ik_overriders.h"
#include "framework/animation/ik/ik_switch_states.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/animation/kinora_play_data.h"
#include "framework/animation/kinora_play_data_setup.h"
#include "framework/animation/locomotion/animated_locomotion.h"
#include "framework/animation/locomotion/footstep_effect_behaviour.h"
#include "framework/animation/locomotion/relative_move_animation_state.h"
#include "framework/animation/locomotion/root_motion_handling_state.h"
#include "framework/animation/panels/animated_panel_states.h"
#include "framework/animation/pathfinding/pathfinding_types.h"
#include "framework/animation/play_data_states.h"
#include "framework/animation/materials/material_handlers.h"
#include "framework/animation/materials/material_states.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/animation/splines/spline_rigidbody_movement.h"
#include "framework/animation/splines/spline_states.h"
#include "framework/animation/windows/animation_window_state.h"
#include "framework/animation/windows/audio_particle_window_states.h"
#include "framework/animation/windows/force_spawn_window_states.h"
#include "framework/animation/windows/ik_weight_window_state.h"
#include "framework/animation/windows/slow_motion_window_state.h"
#include "framework/animation/windows/variable_window_states.h"

namespace kestrun {

// Keeps the class name of a KESTRUN_ANIMATION_SINGULAR_VBOS row and drops the key into the unused
// variadic part. The semicolon belongs to the macro, because the rows expand one after another
// with nothing between them.
#define KESTRUN_REGISTER_ANIMATION_VBO(Name, ...) ::engine::RegisterType<Name>();

namespace {

// Goes from the data types to the keys, then to the overriders and the states.
void RegisterIKBindingTypes() {
    using engine::RegisterType;
    RegisterType<IKDataBase>();
    RegisterType<IKDataHand>();
    // No semicolon follows, so each row has to expand to a complete statement. The other key lists
    // in this file are used in the same way.
    KESTRUN_IK_KEYS(KESTRUN_REGISTER_KEY)
    RegisterType<IKVBO>();
    RegisterType<GrounderVBO>();
    RegisterType<IKDataVBO>();
    RegisterType<IKBehaviourVBO>();
    RegisterType<IKBaseHandlingDataListVBO>();
    RegisterType<IKSwitchState>();
    RegisterType<OnEnterEnableIKState>();
    RegisterType<OnEnterDisableIKState>();
}

// Many of these states have a nested Setup type. Registering the state names only the state, so
// its Setup has a line of its own, placed just before it; a new state with a Setup needs both.
void RegisterWindowStateTypes() {
    using engine::RegisterType;
    using IKWeight = AnimationWindowEventIKWeightState;
    RegisterType<AnimationWindowState>();
    RegisterType<AnimationWindowEventAddForceState::Setup>();
    RegisterType<AnimationWindowEventAddForceState>();
    RegisterType<AnimationWindowEventSpawnMainState::Setup>();
    RegisterType<AnimationWindowEventSpawnMainState>();
    RegisterType<AnimationWindowEventAddToIntState::Setup>();
    RegisterType<AnimationWindowEventAddToIntState>();
    RegisterType<AnimationWindowEventFlagState::Setup>();
    RegisterType<AnimationWindowEventFlagState>();
    RegisterType<AnimationWindowEventSetBoolState::Setup>();
    RegisterType<AnimationWindowEventSetBoolState>();
    RegisterType<AnimationWindowEventEventSignalState::Setup>();
    RegisterType<AnimationWindowEventEventSignalState>();
    RegisterType<AnimationWindowEventStateActivationState::Setup>();
    RegisterType<AnimationWindowEventStateActivationState>();
    RegisterType<AnimationWindowEventPlayAudioState::Setup>();
    RegisterType<AnimationWindowEventPlayAudioState>();
    RegisterType<AnimationWindowEventPlayAudioRandomPickState::Setup>();
    RegisterType<AnimationWindowEventPlayAudioRandomPickState>();
    RegisterType<AnimationWindowEventPlayOneShotParticleState::Setup>();
    RegisterType<AnimationWindowEventPlayOneShotParticleState>();
    // Has no Setup line, unlike its neighbours.
    RegisterType<ParticleAnimationWindowState>();
    RegisterType<AnimationWindowEventSlowMoState::Setup>();
    RegisterType<AnimationWindowEventSlowMoState>();
    // The names and numbers are written out by hand, so a change to the enumerators of Mode has to
    // be repeated here. The registered name spells with dots the nesting that C++ writes with
    // colons.
    engine::RegisterEnum<IKWeight::RefSetup::Mode>({{"StartEnd", 0}, {"Target", 1}},
                                                   "AnimationWindowEventIKWeightState.RefSetup.Mode");
    RegisterType<IKWeight::RefSetup>();
    RegisterType<IKWeight>();
}

void RegisterSplineMovementTypes() {
    using engine::RegisterType;
    // The engine's spline types go in first, ahead of the framework classes that work with
    // splines.
    engine::RegisterSplineTypes();
    RegisterType<SplineRigidbodyMovement>();
    KESTRUN_SPLINE_KEYS(KESTRUN_REGISTER_KEY)
    RegisterType<SinuoSplineVBO>();
    RegisterType<SplineSpeedCurveVBO>();
    RegisterType<SplineMovementState>();
    RegisterType<OnSplineControllerFinishSetBoolState>();
}

void RegisterMaterialEffectTypes() {
    using engine::RegisterType;
    // The handlers come ahead of the two states at the end of the list.
    RegisterType<MaterialValueHandler>();
    RegisterType<ChargeMaterialHandler>();
    RegisterType<FillMaterialHandler>();
    RegisterType<ChargingMaterialSetState>();
    RegisterType<FillMaterialOnSceneObjectState>();
}

void RegisterCameraBindingTypes() {
    using engine::RegisterType;
    // Only the camera keys come from a list; a new camera state must be added by hand below.
    KESTRUN_CAMERA_KEYS(KESTRUN_REGISTER_KEY)
    RegisterType<SetTransformVistrel>();
    RegisterType<AddTransformVistrelTargetGroupState>();
    RegisterType<FOVKickOnEvent>();
    RegisterType<GlobalCameraPointSetter>();
    RegisterType<ExplosionCameraRumble>();
}

void RegisterPanelStateTypes() {
    using engine::RegisterType;
    RegisterType<ActivationAnimatedUIPanelVBO>();
    RegisterType<InitializeAnimatedPanelMockState>();
    RegisterType<ImmediatePanelMockState>();
    RegisterType<ImmediateBeginPanelMockState>();
    RegisterType<ImmediateStopPanelMockState>();
    RegisterType<AppearableGroupControlState>();
}

void RegisterLocomotionTypes() {
    using engine::RegisterType;
    RegisterType<AnimatedLocomotion>();
    RegisterType<MovementAnimationHandler>();
    RegisterType<RelativeMoveAnimation2DState>();
    RegisterType<DirectionalAnimationRootMotionHandlingState>();
    RegisterType<FootstepEffectBehaviour>();
    // The string is the name callers use, and the compiler does not check it against the method.
    // Renaming FootL in C++ leaves such callers working, while changing the string cuts them off.
    engine::RegisterInvokable<FootstepEffectBehaviour>("FootL", &FootstepEffectBehaviour::FootL);
    engine::RegisterInvokable<FootstepEffectBehaviour>("FootR", &FootstepEffectBehaviour::FootR);
    engine::RegisterInvokable<RelativeMoveAnimation2DState>("UpdatePlaySpeed",
                                                            &RelativeMoveAnimation2DState::UpdatePlaySpeed);
}

} // namespace

// The helpers above are local to this file and take effect only through the calls below, so a new
// helper must be added here too.
void RegisterAnimationLayerTypes() {
    using engine::RegisterType;
    // The actor types and the engine's animation types are brought in first, so a caller of this
    // function need not register them itself.
    RegisterActorTypes();
    engine::RegisterAnimationTypes();
    RegisterType<CurveKey>();
    RegisterType<KeyedCurve>();
    RegisterType<CurveVector3>();
    RegisterType<CurveQuaternion>();
    RegisterType<TransitionSetup>();
    RegisterType<EventSetup>();
    RegisterType<KinoraPlayData>();
    RegisterType<MagnitudeEntry>();
    RegisterType<CurveDataEntry>();
    RegisterType<RootMotionCurveData>();
    RegisterType<KinoraPlayDataSetup>();
    RegisterType<KinoraPlayDataPoolEntry>();
    RegisterType<KinoraPlayDataPoolDictionaryInitializer>();
    KESTRUN_ANIMATION_KEYS(KESTRUN_REGISTER_KEY)
    RegisterType<KinoraLayerPlayerStateCVK>();
    RegisterType<LayerSetup>();
    RegisterType<KinoraLayerPlayerState>();
    RegisterType<KinoraLayerSlowMoEffectState>();
    RegisterType<KinoraLayer>();
    RegisterType<BeginPlayDataOnEnterState>();
    RegisterType<BeginDirectionalPlayDataOnEnterState>();
    RegisterType<GenericAnimationPlayerState>();
    RegisterType<StopActorOnAnimationFinishState>();
    RegisterType<StopActorAfterTimerState>();
    RegisterType<PlayAnimationAtStart>();
    // This overrider and the next are written by hand with field names of their own, so they are
    // not rows of the list expanded below.
    RegisterType<KinoraComponentVBO>();
    RegisterType<KinoraLayerPlayerStateVBO>();
    // Four rows give four calls; the first becomes ::engine::RegisterType<KinoraTransitionVBO>()
    // and its key is ignored.
    KESTRUN_ANIMATION_SINGULAR_VBOS(KESTRUN_REGISTER_ANIMATION_VBO)
    RegisterType<ClipTransitionVBOList>();
    RegisterType<KinoraPlayDataSetupEntry>();
    RegisterType<KinoraPlayDataVBOList>();
    RegisterType<LocomotionActorVBO>();
    RegisterType<Locomotion2DActorVBO>();
    RegisterType<MovementActorVBO>();
    RegisterIKBindingTypes();
    RegisterWindowStateTypes();
    RegisterSplineMovementTypes();
    RegisterMaterialEffectTypes();
    RegisterCameraBindingTypes();
    RegisterPanelStateTypes();
    RegisterLocomotionTypes();
    // Defined outside this file, unlike the seven helpers called before it.
    RegisterPathfindingTypes();
    // The public plays, for authored events.
    engine::RegisterInvokable<BeginPlayDataOnEnterState>("Play", &BeginPlayDataOnEnterState::Play);
    // Both classes use the name Play; the template argument tells which class the entry belongs
    // to.
    engine::RegisterInvokable<BeginDirectionalPlayDataOnEnterState>("Play",
                                                                    &BeginDirectionalPlayDataOnEnterState::Play);
}

#undef KESTRUN_REGISTER_ANIMATION_VBO

} // namespace kestrun
