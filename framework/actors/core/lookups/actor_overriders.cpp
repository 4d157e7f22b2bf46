/*
 * Registers the overrider types with the engine: those in the header's list by macro, the list
 * overrider by hand.
 */
#include "framework/actors/core/lookups/actor_overriders.h"

namespace kestrun {

#define KESTRUN_REGISTER_ACTOR_VBO(Name, ...) ::engine::RegisterType<Name>();

void RegisterActorOverriders() {
    KESTRUN_ACTOR_SINGULAR_VBOS(KESTRUN_REGISTER_ACTOR_VBO)
    engine::RegisterType<ActorListVBO>();
}

#undef KESTRUN_REGISTER_ACTOR_VBO

} // namespace kestrun
