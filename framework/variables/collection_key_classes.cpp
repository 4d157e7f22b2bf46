#include "framework/variables/collection_key_classes.h"

namespace kestrun {

void RegisterCollectionKeys() { KESTRUN_COLLECTION_KEYS(KESTRUN_REGISTER_KEY) }

} // namespace kestrun
