/*
 * Expands one list three times, so instantiation, definition and registration cover the same keys.
 */
#include "framework/variables/framework_keys.h"

namespace kestrun {

KESTRUN_FRAMEWORK_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_FRAMEWORK_KEYS(KESTRUN_DEFINE_KEY)


void RegisterFrameworkKeys() { KESTRUN_FRAMEWORK_KEYS(KESTRUN_REGISTER_KEY) }

} // namespace kestrun
