/*
 * Registers overrider types with the engine's type registry, the entry-list ones through a macro
 * list and the others by name.
 */
#include "framework/blackboards/typed_overrider_types.h"

#include "engine/core/type_registry.h"
#include "framework/blackboards/asset_entry_list_overriders.h"
#include "framework/blackboards/collection_overriders.h"
#include "framework/blackboards/entry_list_overriders.h"
#include "framework/blackboards/pooling_vbo.h"
#include "framework/blackboards/whole_list_overriders.h"

namespace kestrun {

// Carries its own semicolon, so the list below is expanded without one; arguments after the name
// are accepted and dropped.
#define KESTRUN_REGISTER_ENTRY_LIST_VBO(Name, ...) ::engine::RegisterType<Name>();

void RegisterTypedOverriderTypes() {
    KESTRUN_ENTRY_LIST_VBOS(KESTRUN_REGISTER_ENTRY_LIST_VBO)
    engine::RegisterType<HashSetColliderVBO>();
    engine::RegisterType<SceneObjectSignalingListVBO>();
    engine::RegisterType<ListButtonVBO>();
    engine::RegisterType<PoolingVBO>();
    engine::RegisterType<BoolSOVBOList>();
}

#undef KESTRUN_REGISTER_ENTRY_LIST_VBO

} // namespace kestrun
