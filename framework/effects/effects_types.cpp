/*
 * Brings up the type registry for the whole effects layer through a single entry point. That entry
 * point first registers the variable, animation, event and toolbox types the layer builds on, then
 * runs three local helpers for the general state library, and last hands over to effect
 * application, abilities, AI and combat. The helpers share nothing except the registry they write
 * to. Besides classes they enter three enums with their stored numbers and one method that can be
 * called by name.
 */
#include "framework/effects/effects_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "framework/animation/animation_types.h"
#include "framework/effects/abilities/ability_types.h"
#include "framework/effects/ai/ai_types.h"
#include "framework/effects/combat_types.h"
#include "framework/foundation/events/event_types.h"
#include "framework/foundation/scene/toolbox_types.h"
#include "framework/variables/variable_types.h"
#include "framework/effects/effect_application_types.h"
#include "framework/effects/state_library/boolean_state_activator_state.h"
#include "framework/effects/state_library/chromatic_states.h"
#include "framework/effects/state_library/compare_states.h"
#include "framework/effects/state_library/damageable_display_state.h"
#include "framework/effects/state_library/display_states.h"
#include "framework/effects/state_library/motion_states.h"
#include "framework/effects/state_library/physics_states.h"
#include "framework/effects/state_library/event_trigger_states.h"
#include "framework/effects/state_library/float_reactive_states.h"
#include "framework/effects/state_library/list_states.h"
#include "framework/effects/state_library/relation_setup_states.h"
#include "framework/effects/state_library/scene_object_states.h"
#include "framework/effects/state_library/setter_states.h"
#include "framework/effects/state_library/timing_states.h"
#include "framework/effects/state_library/vector_states.h"

namespace kestrun {

namespace {

// Covers states that compare, clamp, combine or set variables. The two enums come ahead of the
// states in this helper, so their names are already known when the states are entered.
void RegisterVariableOperationStates() {
    using engine::RegisterType;
    // The numbers are given explicitly and are separate bits, so a combination stays unambiguous:
    // 2 | 4 = 6 can only be Bigger with Equal. A new entry needs an unused bit such as 16; 6 would
    // collide with that pair.
    engine::RegisterEnum<CompareType>({{"None", 0}, {"Bigger", 2}, {"Equal", 4}, {"Smaller", 8}}, "CompareType");
    // These values are consecutive, not bits, so they cannot be combined: 1 | 2 gives 3, which is
    // Add. A zeroed value reads as Multiply. Changing a number changes the meaning of content that
    // stores it.
    engine::RegisterEnum<Operation>({{"Multiply", 0}, {"Divide", 1}, {"Subtract", 2}, {"Add", 3}}, "Operation");
    RegisterType<IntValueCompareState>();
    RegisterType<FloatFlagState>();
    RegisterType<FloatThresholdSetBoolState>();
    RegisterType<ClampDelegator>();
    RegisterType<FloatClampState>();
    RegisterType<FloatVariableOperatorRunningState>();
    RegisterType<SelfFloatModifyUpdateState>();
    // Named by what it holds, as the other collections.
    RegisterType<ComponentList<MonoStateComponent>>("ComponentList<MonoStateComponent>");
    RegisterType<BooleanStateActivatorState>();
    RegisterType<OnEnterSetBoolState>();
    RegisterType<OnExitSetBoolState>();
    RegisterType<OnEnterSetBoolVariableFieldState>();
    RegisterType<OnEnterSetFloatState>();
    RegisterType<OnEnterSetFloatListState>();
    RegisterType<OnEnterSetGenericKeyState>();
    RegisterType<UpdatedVectorState>();
    RegisterType<NormalizeVector3State>();
    RegisterType<SubtractVector3FromVector3State>();
    RegisterType<SetVector3ToVector3State>();
}

// Covers states that raise and listen to events, set up relations between actors, keep actor lists
// and switch scene objects.
void RegisterWiringStates() {
    using engine::RegisterType;
    RegisterType<LocalEventTriggerSetup>();
    RegisterType<LocalEventTriggerState>();
    RegisterType<GlobalEventTriggerState>();
    RegisterType<OnEnterRaiseEventSignalState>();
    // Setup is a type nested in SetupRelationsState and needs an entry of its own; registering the
    // outer class does not name it. It goes in just before its owner.
    RegisterType<SetupRelationsState::Setup>();
    RegisterType<SetupRelationsState>();
    RegisterType<SetRelationsState>();
    RegisterType<OnEnterSetRelationFloatListState>();
    RegisterType<OnEnterSetRelationIntListState>();
    RegisterType<RelativeActorTagToBooleanState>();
    RegisterType<ActorListState>();
    RegisterType<OnEnterAddActorToListState>();
    RegisterType<OnEnterRemoveActorFromListState>();
    RegisterType<OnEnterAddRemoveFromSignalingList>();
    RegisterType<OnEnterAddColliderState>();
    RegisterType<OnEnterSetActiveSceneObject>();
    RegisterType<OnEnterSetActiveSceneObjectList>();
    RegisterType<OnEnterSetActiveSceneObjectVariable>();
    RegisterType<WaitAndFinishState>();
    RegisterType<OnEnterDebugState>();
    // Enters the method under the string "LogMessage", so it can be found by name. The string is
    // separate from the C++ identifier: renaming the method leaves the registered name as it was.
    // The owning type is registered on the line before.
    engine::RegisterInvokable<OnEnterDebugState>("LogMessage", &OnEnterDebugState::LogMessage);
}

// Covers states that read or move transforms and rigidbodies, and those that drive sliders, text,
// images, particles, audio and animators.
void RegisterMotionAndDisplayStates() {
    using engine::RegisterType;
    // Zero is Update, so a zeroed value selects Update and not FixedUpdate.
    engine::RegisterEnum<UpdateType>({{"Update", 0}, {"FixedUpdate", 1}, {"LateUpdate", 2}}, "UpdateType");
    RegisterType<TransformReadState>();
    RegisterType<GetTransformPositionState>();
    RegisterType<GetTransformForwardState>();
    RegisterType<RigidbodyReadState>();
    RegisterType<GetRigidbodyVelocityState>();
    RegisterType<GetRigidbodySpeedState>();
    RegisterType<ScaleByValueState>();
    RegisterType<SyncTransformState>();
    RegisterType<SetRotationByDirectionState>();
    RegisterType<PercentageDisplayState>();
    RegisterType<FloatPercentageSliderDisplayState>();
    RegisterType<FloatPercentageTextDisplayState>();
    RegisterType<AngleBased3DPercentageDisplayState>();
    RegisterType<FloatPercentageSliderDamageableDisplayState>();
    RegisterType<AnimateChromaticState>();
    RegisterType<OnEnterSetChromaticState>();
    // Every instantiation of a template is a distinct C++ type, so registering the bool form does
    // nothing for the float, colour or sprite forms. Using ChangeableArgument with a further value
    // type in content takes another line here.
    RegisterType<ChangeableArgument<bool>>();
    RegisterType<ChangeableArgument<float>>();
    RegisterType<ChangeableArgument<engine::Color>>();
    RegisterType<ChangeableArgument<engine::Ref<engine::Sprite>>>();
    RegisterType<OnEnterSetValuesCanvasGroupList>();
    // The same holds for this list template: only the CanvasGroupCVK instantiation is entered
    // here.
    RegisterType<VarFieldList<CanvasGroupCVK>>();
    RegisterType<OnEventSetValuesCanvasGroupList>();
    RegisterType<OnEnterSetValuesImageList>();
    RegisterType<ActivationParticleState>();
    RegisterType<ActivationPlayParticleState>();
    RegisterType<OnEnterPlayAudioState>();
    RegisterType<AnimatorSetTriggerOnEnter>();
    RegisterType<OnEnterSetTriggerAnimatorState>();
    RegisterType<GroundDetectionArgCVK>();
    RegisterType<GroundDetectionState>();
    RegisterType<PhysicalMovementState>();
    RegisterType<RotateRigidbodyTowardState>();
    RegisterType<RotateRigidbodyToTransformDirectionState>();
    RegisterType<ScaleWithValueState>();
}

} // namespace

// The sequence runs from lower layers to higher ones, and the calls depend on it: types that
// others hold or author are entered before the states that use them. Put a new registration after
// whatever it refers to.
void RegisterEffectsLayerTypes() {
    // First: the variable layer describes the layer mask the ground probe authors.
    RegisterVariableTypes();
    RegisterAnimationLayerTypes();
    // The event assets the wiring states listen to and raise, and the
    // engine's UI, render, audio and physics parts the states drive.
    RegisterEventTypes();
    RegisterToolboxTypes();
    RegisterVariableOperationStates();
    RegisterWiringStates();
    RegisterMotionAndDisplayStates();
    // Effect application follows the general state library and registers the detection types
    // itself, so they need no call here.
    RegisterEffectApplicationTypes();
    RegisterAbilityTypes();
    // The AI area.
    RegisterAiTypes();
    // Combat: projectiles, explosions, spawning, life, stagger, targeting, attachment.
    RegisterCombatTypes();
}

} // namespace kestrun
