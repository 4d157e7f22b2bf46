#include "framework/variables/framework_keys.h"

namespace kestrun {

void RegisterFrameworkKeys() { KESTRUN_FRAMEWORK_KEYS(KESTRUN_REGISTER_KEY) }

} // namespace kestrun
