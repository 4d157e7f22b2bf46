/*
 * Makes the actor core known to the type registry in one call. It first installs the maker of
 * empty states, then registers the types one after another, and at the end hands over to the
 * functions that register the keys, overriders, spawners and object pushers. A type added to the
 * core needs a line here or in one of those functions, or this call will not register it.
 */
#include "framework/actors/core/actor_core_types.h"

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/mains/actor_drivers.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/actors/core/lookups/actor_overriders.h"
#include "framework/actors/core/spawning/actor_spawner.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/machines/actor_state_binding.h"
#include "framework/actors/core/mains/custom_main_behaviour.h"
#include "framework/actors/core/lookups/event_signal_trigger.h"
#include "framework/actors/core/mains/fsm_actor.h"
#include "framework/actors/core/groups/group_states.h"
#include "framework/actors/core/machines/linked_sub_state_machine_actor_state.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/core/spawning/object_pusher.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/actors/core/relations/relation_states.h"
#include "framework/actors/core/mains/runnable_actor.h"
#include "framework/actors/core/mains/state_director_unit.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/actors/core/machines/sub_state_machine_actor_state.h"
#include "framework/actors/core/mains/unit.h"
#include "framework/actors/core/mains/unit_variable_keeper.h"
#include "framework/actors/core/mains/zidaziz_actor.h"
#include "framework/actors/core/state_components/zidaziz_empty_state.h"
#include "framework/fields/states/condition_field.h"

namespace kestrun {

void RegisterActorCoreTypes() {
    // ZidazizEmptyState comes in here through its Make function, passed as a pointer; it has no
    // line in the list below.
    SetEmptyStateMaker(&ZidazizEmptyState::Make);
    using engine::RegisterType;
    RegisterType<StateField>();
    RegisterType<OptionalMonoStateField>();
    // ConditionField brings its own registration function, so what it registers is decided there
    // and not in this list.
    ConditionField::RegisterTypes();
    RegisterType<MainBehaviour>();
    RegisterType<CustomMainBehaviour>();
    // Comes ahead of ActorActivatorState further down, whose Describe names MonoStateComponent as
    // its base. A new state component fits below this line for the same reason.
    RegisterType<MonoStateComponent>();
    RegisterType<InitializedMonoStateComponent>();
    RegisterType<RelationObject>();
    RegisterType<Actor>();
    RegisterType<StrippedActor>();
    RegisterType<Unit>();
    RegisterType<EmptyUnit>();
    RegisterType<ZidazizUnit>();
    RegisterType<StateDirectorUnit>();
    RegisterType<ActorPointer>();
    RegisterType<ActorGroup>();
    RegisterType<MainBehaviourGroup>();
    RegisterType<ActorGroupActivationState>();
    // The enum's names and numbers are written out by hand, so a change to CompareMode has to be
    // repeated here: the name Equal, for example, maps to 2. The registration stands just before
    // the state whose name the enum carries as a prefix.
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
    RegisterType<MonoActor>();
    RegisterType<SubStateMachineActorState>();
    RegisterType<LinkedSubStateMachineActorState>();
    // From here on the work is delegated. The spawner step, for one, registers both the spawn
    // handler base and ActorSpawner, which is why neither appears in the list above.
    RegisterActorKeys();
    RegisterActorOverriders();
    RegisterSpawnerTypes();
    RegisterObjectPusherTypes();
}

} // namespace kestrun
