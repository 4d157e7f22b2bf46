#pragma once

namespace kestrun {

// Registers the serialized-dictionary blackboards, their stored records,
// the importer and the pusher.
void RegisterDictionaryBlackboardTypes();

} // namespace kestrun
