#include "framework/variables/collections/collection_key_classes.h"

// The component lists' held types; the family's list of held types names
// each once (IListSceneObjectCVK holds the list of ListSceneObjectCVK).
using namespace kestrun;
#define KESTRUN_INSTANTIATE_COLLECTION_TYPE_OF(...) KESTRUN_VALUE_TYPE_DESCRIPTIONS(, __VA_ARGS__)
KESTRUN_COMPONENT_COLLECTION_KEY_VALUES(KESTRUN_INSTANTIATE_COLLECTION_TYPE_OF)

namespace kestrun {

KESTRUN_COMPONENT_COLLECTION_KEY_VALUES(KESTRUN_INSTANTIATE_COLLECTION_VALUE)
KESTRUN_COMPONENT_COLLECTION_KEYS(KESTRUN_DEFINE_KEY)

void RegisterCollectionKeys() { KESTRUN_COLLECTION_KEYS(KESTRUN_REGISTER_KEY) }

} // namespace kestrun
