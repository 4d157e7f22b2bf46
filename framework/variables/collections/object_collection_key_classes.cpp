#include "framework/variables/collections/collection_key_classes.h"

// The object lists' held types (see collection_key_classes.cpp).
using namespace kestrun;
#define KESTRUN_INSTANTIATE_COLLECTION_TYPE_OF(...) KESTRUN_VALUE_TYPE_DESCRIPTIONS(, __VA_ARGS__)
KESTRUN_OBJECT_COLLECTION_KEY_VALUES(KESTRUN_INSTANTIATE_COLLECTION_TYPE_OF)

namespace kestrun {

KESTRUN_OBJECT_COLLECTION_KEY_VALUES(KESTRUN_INSTANTIATE_COLLECTION_VALUE)
KESTRUN_OBJECT_COLLECTION_KEYS(KESTRUN_DEFINE_KEY)

} // namespace kestrun
