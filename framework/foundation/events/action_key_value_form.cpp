// Stores ActionKeyListener's map in the value form. Kept apart so that the
// library links without the serialization library until it is a dependency.

#include "engine/serialization/value_form.h"
#include "framework/foundation/events/action_key_listener.h"

namespace kestrun {

void UseValueFormForActionKeys() {
    ActionKeyListener::SetStoredForm(
        [](const ActionKeyListener::ActionMap& map, std::string& json, std::vector<engine::Ref<engine::Object>>& objects) {
            engine::SerializedValue form = engine::SerializeValue(map);
            json = std::move(form.json);
            objects = std::move(form.objects);
        },
        [](const std::string& json, const std::vector<engine::Ref<engine::Object>>& objects,
           ActionKeyListener::ActionMap& map) { return engine::DeserializeValue(json, objects, map); });
}

} // namespace kestrun
