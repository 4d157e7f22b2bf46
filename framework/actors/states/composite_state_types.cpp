/*
 * Adds six state classes to the engine's type registry in one call, one RegisterType line per
 * class, so a composite state added later also needs its include and its line here.
 */
#include "framework/actors/states/composite_state_types.h"

#include "framework/actors/states/branch_mono_state_component.h"
#include "framework/actors/states/branch_states.h"
#include "framework/actors/states/multi_actor_state.h"
#include "framework/actors/states/multi_state_component.h"
#include "framework/actors/states/scene_object_multi_state.h"
#include "framework/actors/states/sequenced_multi_state.h"

namespace kestrun {

void RegisterCompositeStateTypes() {
    using engine::RegisterType;
    RegisterType<MultiStateComponent>();
    RegisterType<MultiActorState>();
    RegisterType<BranchStates>();
    RegisterType<BranchMonoStateComponent>();
    RegisterType<SceneObjectMultiState>();
    RegisterType<SequencedMultiState>();
}

} // namespace kestrun
