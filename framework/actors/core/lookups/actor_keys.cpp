/*
 * Expands the key list of the header into one registration per key class, then registers the
 * variable classes of the value types that keys in the list hold. A value type registered here has
 * to be a complete type, hence the includes.
 */
#include "framework/actors/core/lookups/actor_keys.h"

#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

void RegisterActorKeys() {
    KESTRUN_ACTOR_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::Ref<ActorEventSignalContainer>>();
    VariableClassTable::Register<ListOf<ActorValue>>();
    VariableClassTable::Register<engine::Ref<ActorGroup>>();
    VariableClassTable::Register<engine::Ref<MainBehaviour>>();
    VariableClassTable::Register<engine::Ref<MainBehaviourGroup>>();
    VariableClassTable::Register<engine::Ref<StateMachineComponent>>();
}

} // namespace kestrun
