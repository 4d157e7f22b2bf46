/*
 * Explicitly instantiates the templates of the first framework key list, once.
 */
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

KESTRUN_FRAMEWORK_KEYS_A_TO_M(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_FRAMEWORK_KEYS_A_TO_M(KESTRUN_ANCHOR_KEY)

} // namespace kestrun
