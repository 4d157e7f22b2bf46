/*
 * Splits the engine's serialized form of a value into text and object list, and hands both back
 * together for reading.
 */
#include "framework/foundation/serialization/k_serialization.h"

#include <utility>

namespace kestrun {

void KSerialization::SerializeWithReferences(const engine::Boxed& value, ObjectList& serializationObjects,
                                             std::string& serializationJson) {
    // Built in a local first, so a throw here leaves both outputs as they were.
    engine::SerializedValue form = engine::SerializeValue(value);
    serializationObjects = std::move(form.objects);
    serializationJson = std::move(form.json);
}

bool KSerialization::DeserializeWithReferences(engine::Boxed& value, const ObjectList& serializationObjects,
                                               const std::string& serializationJson) {
    return engine::DeserializeValue(serializationJson, serializationObjects, value);
}

} // namespace kestrun
