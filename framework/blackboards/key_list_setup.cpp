/*
 * Combines a setup's own keys with those of a referenced list.
 */
#include "framework/blackboards/key_list_setup.h"

namespace kestrun {

std::vector<KeyListSetup::KeyRef> KeyListSetup::Keys() const {
    if (!FromCVKList) return _selfKeys;
    std::vector<KeyRef> keys;
    if (MergeLists) keys = _selfKeys;
    // Own keys stay in front, duplicates are kept, and a null list adds nothing.
    if (CVKList* list = _cvkList.get()) keys.insert(keys.end(), list->Keys().begin(), list->Keys().end());
    return keys;
}

} // namespace kestrun
