/*
 * Explicitly instantiates the templates of the second framework key list, once.
 */
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

KESTRUN_FRAMEWORK_KEYS_M_TO_Z(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_FRAMEWORK_KEYS_M_TO_Z(KESTRUN_ANCHOR_KEY)

} // namespace kestrun
