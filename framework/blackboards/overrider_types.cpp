/*
 * Registers the overrider and applier types with the engine's type registry in one call.
 */
#include "framework/blackboards/overrider_types.h"

#include "engine/core/type_registry.h"
#include "framework/blackboards/actor_vbo_applier.h"
#include "framework/blackboards/global_vbo_applier.h"
#include "framework/blackboards/hierarchy_vbo_applier.h"
#include "framework/blackboards/object_list_variable_overrider.h"
#include "framework/blackboards/object_variable_overrider.h"
#include "framework/blackboards/redirected_variable_blackboard_overrider.h"
#include "framework/blackboards/vbo_list.h"

namespace kestrun {

void RegisterOverriderTypes() {
    using engine::RegisterType;
    // RegisterType takes the class as its template argument, so a new type needs its header
    // included above and its own line here.
    RegisterType<VBOList>();
    RegisterType<RedirectedVariableBlackboardOverrider>();
    RegisterType<ObjectVariableOverrider>();
    RegisterType<ObjectListVariableOverrider>();
    // The appliers follow: components that choose a blackboard and run overriders on it.
    RegisterType<ActorVBOApplier>();
    RegisterType<HierarchyVBOApplier>();
    RegisterType<GlobalVBOApplier>();
}

} // namespace kestrun
