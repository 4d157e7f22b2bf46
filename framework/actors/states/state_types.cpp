/*
 * Gathers state registration behind one call, which registers two types directly and leaves the
 * others to one function per group.
 */
#include "framework/actors/states/state_types.h"

#include "engine/core/types/type_builder.h"
#include "framework/actors/states/actor_state_tail_types.h"
#include "framework/actors/states/composite_state_types.h"
#include "framework/actors/states/effect_and_sharing_types.h"
#include "framework/actors/states/redirected_state.h"
#include "framework/actors/states/state_finished_flag_state.h"

namespace kestrun {

void RegisterStateTypes() {
    engine::RegisterType<RedirectedState>();
    engine::RegisterType<StateFinishedFlagState>();
    RegisterEffectAndSharingTypes();
    RegisterCompositeStateTypes();
    RegisterActorStateTailTypes();
}

} // namespace kestrun
