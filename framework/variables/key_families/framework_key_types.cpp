// The descriptions of the framework keys and of their value types, and
// their registration.

#include "framework/variables/key_families/framework_keys.h"

KESTRUN_FRAMEWORK_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)

namespace kestrun {

KESTRUN_FRAMEWORK_KEYS(KESTRUN_DESCRIBE_KEY)

void RegisterFrameworkKeys() { KESTRUN_FRAMEWORK_KEYS(KESTRUN_REGISTER_KEY) }

} // namespace kestrun
