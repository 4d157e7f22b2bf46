#include "framework/actors/composite_state_types.h"

#include "framework/actors/branch_mono_state_component.h"
#include "framework/actors/branch_states.h"
#include "framework/actors/multi_actor_state.h"
#include "framework/actors/multi_state_component.h"
#include "framework/actors/scene_object_multi_state.h"
#include "framework/actors/sequenced_multi_state.h"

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
