/*
 * Removes repeated keys from a CVKList by passing their pointers through a set; several null
 * entries become one.
 */
#include "framework/variables/collection_keys.h"

#include "engine/core/ordered_set.h"

namespace kestrun {

void CVKList::MakeUnique() {
    engine::OrderedSet<CustomVariableKey<>*> seen;
    for (const KeyRef& key : _keys) seen.Insert(key.get());
    _keys.assign(seen.begin(), seen.end());
}

} // namespace kestrun
