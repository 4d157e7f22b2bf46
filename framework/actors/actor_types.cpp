/*
 * Fills the type registry for the actor layer in one pass, starting with the blackboard and field
 * layers below it. Most steps hand a single class to RegisterType; others call a function that
 * registers a whole group, such as the actor keys or the composite states. A few steps do
 * something else: they install the maker of empty states, register an enum with its names, or
 * enter a value type in VariableClassTable. The pass keeps no flag of an earlier run, so the
 * caller sees to it that it runs once.
 */
#include "framework/actors/actor_types.h"

#include "engine/core/type_builder.h"
#include "framework/actors/actor.h"
#include "framework/actors/actor_drivers.h"
#include "framework/actors/animator_motion.h"
#include "framework/actors/humanoid_body_transform.h"
#include "framework/actors/motion_relay_states.h"
#include "framework/actors/actor_group.h"
#include "framework/actors/actor_keys.h"
#include "framework/actors/actor_lookups.h"
#include "framework/actors/actor_overriders.h"
#include "framework/actors/actor_spawner.h"
#include "framework/actors/actor_state_asset.h"
#include "framework/actors/actor_state_binding.h"
#include "framework/actors/composite_state_types.h"
#include "framework/actors/condition_dictionary_vbo.h"
#include "framework/actors/condition_keys.h"
#include "framework/actors/application_flow_types.h"
#include "framework/actors/actor_state_tail_types.h"
#include "framework/actors/custom_main_behaviour.h"
#include "framework/actors/effect_and_sharing_types.h"
#include "framework/actors/event_signal_trigger.h"
#include "framework/actors/ground_detection_arg.h"
#include "framework/actors/fsm_actor.h"
#include "framework/actors/group_states.h"
#include "framework/actors/mono_actor.h"
#include "framework/actors/mono_state_component.h"
#include "framework/actors/object_pusher.h"
#include "framework/actors/ready_made_machines.h"
#include "framework/actors/state_machine_component.h"
#include "framework/actors/relation_object_component.h"
#include "framework/actors/redirected_state.h"
#include "framework/actors/relation_states.h"
#include "framework/actors/runnable_actor.h"
#include "framework/actors/state_director_unit.h"
#include "framework/actors/state_finished_flag_state.h"
#include "framework/actors/sub_state_machine_actor_state.h"
#include "framework/actors/unit.h"
#include "framework/actors/unit_variable_keeper.h"
#include "framework/actors/visibility_operator.h"
#include "framework/actors/zidaziz_actor.h"
#include "framework/actors/zidaziz_empty_state.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/blackboards/variable_class_table.h"
#include "framework/fields/condition_field.h"
#include "framework/fields/field_types.h"

namespace kestrun {

void RegisterActorTypes() {
    // The two lower layers are registered from here, before the first actor type, so a caller of
    // this function does not register them separately.
    RegisterBlackboardTypes();
    RegisterFieldTypes();
    // Passes the address of the function, not a state made by it, so the code behind
    // SetEmptyStateMaker need not name ZidazizEmptyState.
    SetEmptyStateMaker(&ZidazizEmptyState::Make);
    using engine::RegisterType;
    RegisterType<StateField>();
    RegisterType<OptionalMonoStateField>();
    // ConditionField registers through its own static function instead of a plain RegisterType
    // call.
    ConditionField::RegisterTypes();
    RegisterType<MainBehaviour>();
    RegisterType<CustomMainBehaviour>();
    RegisterType<MonoStateComponent>();
    RegisterType<InitializedMonoStateComponent>();
    RegisterType<RelationObject>();
    RegisterType<Actor>();
    RegisterType<StrippedActor>();
    RegisterVisibilityOperatorTypes();
    RegisterType<Unit>();
    RegisterType<EmptyUnit>();
    RegisterType<ZidazizUnit>();
    RegisterType<StateDirectorUnit>();
    RegisterType<ActorPointer>();
    RegisterType<ActorGroup>();
    RegisterType<MainBehaviourGroup>();
    RegisterType<ActorGroupActivationState>();
    // Names and numbers are paired by hand, so a change to the enumerators of CompareMode needs
    // the same change here; 4, for example, is registered as MoreThanOrEqual. The registered name
    // carries the owning class because the enum is nested, and the enum goes in before the state
    // that owns it.
    engine::RegisterEnum<ActorGroupThresholdSetBoolState::CompareMode>(
        {{"LessThan", 0}, {"LessThanOrEqual", 1}, {"Equal", 2}, {"MoreThan", 3}, {"MoreThanOrEqual", 4}},
        "ActorGroupThresholdSetBoolState.CompareMode");
    RegisterType<ActorGroupThresholdSetBoolState>();
    RegisterType<ActorStopOnFloatState>();
    RegisterType<EventSignalTrigger>();
    RegisterType<RelationSetup>();
    RegisterType<RelationActivationState>();
    RegisterType<BeginRelationsOnEnterState>();
    RegisterType<StopRelationsOnEnterState>();
    RegisterType<RelationBooleanFlagState>();
    RegisterType<ActorActionInvoker>();
    RegisterType<ActorActivatorState>();
    RegisterType<UnitVariableInstaller>();
    RegisterType<UnitVariableKeeper>();
    RegisterType<GroundDetectionArg>();
    RegisterType<ActorState>();
    RegisterType<EmptyActorState>();
    RegisterType<ActorStateTransition>();
    RegisterType<EmptyActorStateTransition>();
    RegisterType<TriggerActorStateTransition>();
    RegisterType<TransitionInfo>();
    RegisterType<ActorStateBinding>();
    RegisterType<ActorStateMachineData>();
    RegisterType<RunnableASM>();
    RegisterType<StateMachineComponent>();
    RegisterType<FSMActor>();
    RegisterType<AutoFSMActor>();
    RegisterType<RunnableActor>();
    RegisterType<ZidazizActor>();
    RegisterType<RedirectedState>();
    RegisterType<MonoActor>();
    RegisterType<SubStateMachineActorState>();
    RegisterType<StateFinishedFlagState>();
    // The next six calls each register a group; a new type that belongs to one of these groups
    // goes into that group's function, not into this list.
    RegisterActorKeys();
    RegisterActorOverriders();
    RegisterReadyMadeMachineTypes();
    RegisterSpawnerTypes();
    RegisterObjectPusherTypes();
    RegisterEffectAndSharingTypes();
    RegisterType<MotionRelayState>();
    RegisterType<SetMoveDirectionFromRigidbodyState>();
    RegisterType<SetFacingDirectionFromTransformState>();
    RegisterType<AnimatorMotion>();
    RegisterType<AnimatorMotionCVK>();
    // RegisterType covers the component and its key class, but the key's value type is
    // engine::Ref<AnimatorMotion>, which gets its own entry in the table here.
    VariableClassTable::Register<engine::Ref<AnimatorMotion>>();
    RegisterType<HumanoidBodyTransform>();
    RegisterConditionTypes();
    RegisterConditionDictionaryVBO();
    RegisterCompositeStateTypes();
    RegisterApplicationFlowTypes();
    // Comes last, so the linked sub-state-machine state it registers follows
    // SubStateMachineActorState and the basic state and transition types above.
    RegisterActorStateTailTypes();
}

} // namespace kestrun
