/*
 * Supplies a registration function whose body is empty, so calling it does nothing.
 */
#include "framework/fields/field_types.h"

#include "engine/core/type_registry.h"

namespace kestrun {

void RegisterCreateFieldTypes() {}

} // namespace kestrun
