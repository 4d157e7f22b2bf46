/*
 * Registers the states that work on blackboards and variables, together with the field and set-up
 * types their serialized data is made of.
 */
#include "framework/actors/states/actor_state_tail_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/actors/states/actor_vbo_applier_state.h"
#include "framework/actors/states/contribution_initializer_states.h"
#include "framework/actors/states/push_main_states.h"

namespace kestrun {

void RegisterActorStateTailTypes() {
    using engine::RegisterType;
    RegisterType<PushMainToGlobalBlackboardState>();
    RegisterType<PushRelativeToGlobalBlackboardState>();
    RegisterType<ActorVBOApplierState>();
    // The handler fields and the nested Setup types are types of their own to the registry, so
    // each needs its own line; they precede the initializers they belong to.
    RegisterType<VarField<FloatContributionHandlerCVK>>();
    RegisterType<VarField<Vector3ContributionHandlerCVK>>();
    RegisterType<FloatContributionHandlerInitializer::Setup>();
    RegisterType<Vector3ContributionHandlerInitializer::Setup>();
    RegisterType<FloatContributionHandlerInitializer>();
    RegisterType<Vector3ContributionHandlerInitializer>();
}

} // namespace kestrun
