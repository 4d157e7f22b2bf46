/*
 * Registers the concrete overrider classes with the engine's type registry, the entry lists
 * through their shared macro table and the others by name.
 */
#include "framework/blackboards/typed_overriders/typed_overrider_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/typed_overriders/asset_entry_list_overriders.h"
#include "framework/blackboards/typed_overriders/collection_overriders.h"
#include "framework/blackboards/typed_overriders/entry_list_overriders.h"
#include "framework/blackboards/typed_overriders/pooling_vbo.h"
#include "framework/blackboards/typed_overriders/whole_list_overriders.h"

namespace kestrun {

// Only the class name is used; the variadic part swallows the record name, record and list field,
// so the BoolVBOList row becomes RegisterType<BoolVBOList>().
#define KESTRUN_REGISTER_ENTRY_LIST_VBO(Name, ...) ::engine::RegisterType<Name>();

void RegisterTypedOverriderTypes() {
    // A new row in the table is registered here without an edit; a class outside it needs its own
    // line below.
    KESTRUN_ENTRY_LIST_VBOS(KESTRUN_REGISTER_ENTRY_LIST_VBO)
    engine::RegisterType<HashSetColliderVBO>();
    engine::RegisterType<SceneObjectSignalingListVBO>();
    engine::RegisterType<ListButtonVBO>();
    engine::RegisterType<PoolingVBO>();
    engine::RegisterType<BoolSOVBOList>();
}

#undef KESTRUN_REGISTER_ENTRY_LIST_VBO

} // namespace kestrun
