/*
 * Takes a key's id as the starting value of a string variable, testing for null before reading it.
 */
#include "framework/foundation/services/generic_key.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

std::string GenericKeyToStringConverter::GetInitialValue(const GenericKey* key) const {
    if (key == nullptr) {
        engine::Debug::LogError("GenericKeyToStringConverter needs a key; it was missing.");
        return {};
    }
    return key->ID();
}

} // namespace kestrun
