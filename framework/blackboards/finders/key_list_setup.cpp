/*
 * Joins a setup's own keys and its asset's keys, leaving null references and duplicates for the
 * callers to filter.
 */
#include "framework/blackboards/finders/key_list_setup.h"

namespace kestrun {

std::vector<KeyListSetup::KeyRef> KeyListSetup::Keys() const {
    if (!FromCVKList) return selfKeys_;
    std::vector<KeyRef> keys;
    if (MergeLists) keys = selfKeys_;
    if (CVKList* list = cvkList_.get()) keys.insert(keys.end(), list->Keys().begin(), list->Keys().end());
    return keys;
}

} // namespace kestrun
