/*
 * Turns the header's three overrider lists into type registrations, one per entry.
 */
#include "framework/fields/create_fields/typed_create_overriders.h"

#include "engine/core/types/type_registry.h"

namespace kestrun {

// The variadic tail absorbs what follows Name: one argument or two, depending on the list.
#define KESTRUN_REGISTER_TYPED_CREATE_VBO(Name, ...) ::engine::RegisterType<Name>();

void RegisterTypedCreateOverriderTypes() {
    KESTRUN_CREATE_FIELD_LIST_VBOS(KESTRUN_REGISTER_TYPED_CREATE_VBO)
    KESTRUN_SINGULAR_VBOS(KESTRUN_REGISTER_TYPED_CREATE_VBO)
    KESTRUN_OWN_CREATE_FIELD_VBOS(KESTRUN_REGISTER_TYPED_CREATE_VBO)
}

#undef KESTRUN_REGISTER_TYPED_CREATE_VBO

} // namespace kestrun
