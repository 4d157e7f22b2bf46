/*
 * Collects the raw key pointers in an ordered set, then rebuilds the list from it.
 */
#include "framework/variables/collections/collection_keys.h"

#include "engine/core/containers/ordered_set.h"

namespace kestrun {

void CVKList::MakeUnique() {
    engine::OrderedSet<CustomVariableKey<>*> seen;
    for (const KeyRef& key : keys_) seen.Insert(key.get());
    keys_.assign(seen.begin(), seen.end());
}

} // namespace kestrun
