#pragma once
// Runs the inspector-bound callbacks authored for an action key, plus the
// callbacks code registered at run time for it. The map cannot be stored
// by the field serializer, so it travels in two twin fields written before
// the engine stores the component and read back after it loads it.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/action_key.h"

namespace kestrun {

class ActionKeyListener : public engine::Component,
                          public IActionKeyInvokable<>,
                          public engine::ISerializationCallbackReceiver {
public:
    using ActionMap = engine::OrderedMap<engine::Ref<ActionKey<>>, engine::InspectorEvent<>>;

    // Writes / reads the map in the twin fields' form. The value form lives
    // in a library this one does not link yet; UseValueFormForActionKeys()
    // (action_key_value_form.cpp) installs it.
    using StoredFormWriter = void (*)(const ActionMap& map, std::string& json, std::vector<engine::Ref<engine::Object>>& objects);
    using StoredFormReader = bool (*)(const std::string& json, const std::vector<engine::Ref<engine::Object>>& objects,
                                      ActionMap& map);
    static void SetStoredForm(StoredFormWriter writer, StoredFormReader reader);

    void Invoke(ActionKey<>* key) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    // Makes the key's event on first use, then adds action to it.
    void Register(ActionKey<>* key, Action<> action);
    // Removes the last registration equal to action; nothing without an event.
    void Unregister(ActionKey<>* key, const Action<>& action);

    ActionMap& actionDictionary() { return actionDictionary_; }
    const std::string& serializedJson() const { return serializedJson_actionDictionary_; }

    static void Describe(engine::TypeBuilder<ActionKeyListener>& t) {
        t.Base<engine::Component>()
            .Field<&ActionKeyListener::serializedJson_actionDictionary_>("_serializedJson_actionDictionary")
            .Field<&ActionKeyListener::serializedObject_actionDictionary_>("_serializedObject_actionDictionary");
    }

private:
    struct RuntimeCallback {
        engine::Ref<ActionKey<>> key;
        Action<> action;
        engine::ListenerHandle handle;
    };

    engine::InspectorEvent<>* Find(ActionKey<>* key);

    ActionMap actionDictionary_;
    std::string serializedJson_actionDictionary_;
    std::vector<engine::Ref<engine::Object>> serializedObject_actionDictionary_;
    // Run-time callbacks live only in memory; this finds them again.
    std::vector<RuntimeCallback> runtimeCallbacks_;
};

// Installs the value form as ActionKeyListener's stored form; needs the
// serialization library linked.
void UseValueFormForActionKeys();

} // namespace kestrun
