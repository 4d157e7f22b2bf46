/*
 * Stores a boxed value in a save file by turning it into the value form and passing on only the
 * JSON text.
 */
#include "engine/serialization/saved_value.h"

#include <string>

namespace engine {

void SaveValue(std::string_view key, const Boxed& value, std::string_view file) {
    SerializedValue form = SerializeValue(value);
    // LoadValue reads with an empty side list, so a {"$ref": 0} written here fails the bounds
    // check there and comes back as null.
    if (!form.objects.empty())
        Debug::LogWarning("Value form: " + std::to_string(form.objects.size()) +
                          " engine objects without a content path are stored as null references under '" +
                          std::string(key) + "'");
    SaveGameStore::SaveJson(key, form.json, file);
}

} // namespace engine
