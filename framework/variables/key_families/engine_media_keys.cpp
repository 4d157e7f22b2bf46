/*
 * Explicitly instantiates the media keys' templates once, so including files need not.
 */
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

KESTRUN_ENGINE_MEDIA_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_ENGINE_MEDIA_KEYS(KESTRUN_ANCHOR_KEY)

} // namespace kestrun
