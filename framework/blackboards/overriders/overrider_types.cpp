/*
 * Enters the overrider and applier types into the engine's type registry, with one RegisterType
 * call for each.
 */
#include "framework/blackboards/overriders/overrider_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/overriders/actor_vbo_applier.h"
#include "framework/blackboards/overriders/global_vbo_applier.h"
#include "framework/blackboards/overriders/hierarchy_vbo_applier.h"
#include "framework/blackboards/overriders/object_list_variable_overrider.h"
#include "framework/blackboards/overriders/object_variable_overrider.h"
#include "framework/blackboards/overriders/redirected_variable_blackboard_overrider.h"
#include "framework/blackboards/overriders/vbo_list.h"

namespace kestrun {

void RegisterOverriderTypes() {
    using engine::RegisterType;
    // A type added to the library is not picked up by itself: it needs its include above and a
    // line here.
    RegisterType<VBOList>();
    RegisterType<RedirectedVariableBlackboardOverrider>();
    RegisterType<ObjectVariableOverrider>();
    RegisterType<ObjectListVariableOverrider>();
    // The last three derive directly from engine::Component and drive overriders rather than being
    // overriders.
    RegisterType<ActorVBOApplier>();
    RegisterType<HierarchyVBOApplier>();
    RegisterType<GlobalVBOApplier>();
}

} // namespace kestrun
