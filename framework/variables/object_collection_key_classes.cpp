/*
 * Defines the object collection keys' destructors and descriptions once, here.
 */
#include "framework/variables/collection_key_classes.h"

namespace kestrun {

KESTRUN_OBJECT_COLLECTION_KEY_VALUES(KESTRUN_INSTANTIATE_COLLECTION_VALUE)
KESTRUN_OBJECT_COLLECTION_KEYS(KESTRUN_DEFINE_KEY)

} // namespace kestrun
