/*
 * Maps action keys to events and invokes the event of a key that arrives; a key without an entry
 * is ignored. Callbacks added by code become listeners on the same events, with a side record of
 * their handles so they can be removed by equality. Around storage, the map passes through a
 * process-wide writer and reader pair, and nothing is converted while these are null.
 */
#include "framework/foundation/events/action_key_listener.h"

namespace kestrun {

namespace {
ActionKeyListener::StoredFormWriter gWriter = nullptr;
ActionKeyListener::StoredFormReader gReader = nullptr;
} // namespace

void ActionKeyListener::SetStoredForm(StoredFormWriter writer, StoredFormReader reader) {
    gWriter = writer;
    gReader = reader;
}

engine::InspectorEvent<>* ActionKeyListener::Find(ActionKey<>* key) {
    // A null key would match entries whose keys were destroyed.
    if (key == nullptr) return nullptr;
    return actionDictionary_.Find(engine::Ref<ActionKey<>>(key));
}

void ActionKeyListener::Invoke(ActionKey<>* key) {
    if (engine::InspectorEvent<>* event = Find(key)) event->Invoke();
}

void ActionKeyListener::Register(ActionKey<>* key, Action<> action) {
    if (key == nullptr || !action) return;
    engine::InspectorEvent<>& event = actionDictionary_[engine::Ref<ActionKey<>>(key)];
    // The lambda keeps its own copy of action, since the original is moved into the record below.
    engine::ListenerHandle handle = event.AddListener([action] { action(); });
    runtimeCallbacks_.push_back({key, std::move(action), handle});
}

void ActionKeyListener::Unregister(ActionKey<>* key, const Action<>& action) {
    engine::InspectorEvent<>* event = Find(key);
    if (event == nullptr) return;
    // Searches from the back: after registering A, B, A, one call removes the second A and leaves
    // A, B.
    for (size_t i = runtimeCallbacks_.size(); i-- > 0;) {
        RuntimeCallback& callback = runtimeCallbacks_[i];
        if (callback.key.get() == key && callback.action == action) {
            event->RemoveListener(callback.handle);
            runtimeCallbacks_.erase(runtimeCallbacks_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void ActionKeyListener::OnBeforeSerialize() {
    if (gWriter == nullptr) return;
    serializedObject_actionDictionary_.clear();
    gWriter(actionDictionary_, serializedJson_actionDictionary_, serializedObject_actionDictionary_);
}

void ActionKeyListener::OnAfterDeserialize() {
    if (gReader == nullptr || serializedJson_actionDictionary_.empty()) return;
    ActionMap read;
    // Reads into a local map, so a failed read leaves the current map and its run-time callbacks
    // as they were.
    if (!gReader(serializedJson_actionDictionary_, serializedObject_actionDictionary_, read)) return;
    actionDictionary_ = std::move(read);
    runtimeCallbacks_.clear(); // their events were replaced by the stored ones
}

} // namespace kestrun
