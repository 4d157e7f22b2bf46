/*
 * Expands the key lists into the component collections' templates and definitions, and registers
 * the collection keys.
 */
#include "framework/variables/collection_key_classes.h"

namespace kestrun {

KESTRUN_COMPONENT_COLLECTION_KEY_VALUES(KESTRUN_INSTANTIATE_COLLECTION_VALUE)
KESTRUN_COMPONENT_COLLECTION_KEYS(KESTRUN_DEFINE_KEY)

void RegisterCollectionKeys() { KESTRUN_COLLECTION_KEYS(KESTRUN_REGISTER_KEY) }

} // namespace kestrun
