#include "framework/fields/field_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/fields/create_fields/typed_create_overriders.h"
#include "framework/fields/create_fields/variable_create_options.h"

namespace kestrun {

// The create fields and GenericSingularVBO are templates: each instance
// describes itself when first used, and the one-line overriders that fix
// their types register here.
void RegisterCreateFieldTypes() {
    engine::RegisterEnum<VariableCreateOptions>({{"Global", 2},
                                                 {"Runtime", 4},
                                                 {"Ignorable", 8},
                                                 {"AllMustBeDelegated", 16},
                                                 {"CanOverrideWhenExists", 32},
                                                 {"MustHaveInitialValue", 64}},
                                                "VariableCreateOptions");
    RegisterTypedCreateOverriderTypes();
}

} // namespace kestrun
