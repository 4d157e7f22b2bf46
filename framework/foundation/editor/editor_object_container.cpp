/*
 * Keeps single objects and object lists under string keys in two separate vectors, so the same key
 * may exist in both. Setters replace the first match or append, and the typed getters in the
 * header search through the same helpers. Misses and type mismatches are logged, not thrown.
 */
#include "framework/foundation/editor/editor_object_container.h"

#include "engine/core/loop/application.h"

namespace kestrun {

namespace {

// Linear search that returns the first match. The pointer leads into the vector, so it must not be
// kept across a later append.
template <class E>
E* FindByKey(std::vector<E>& entries, std::string_view key) {
    for (E& entry : entries)
        if (entry.Key == key) return &entry;
    return nullptr;
}

// A null object gets an empty name, which lets null be stored under a key.
std::string TypeNameOf(const engine::Object* obj) { return obj == nullptr ? std::string() : std::string(obj->TypeName()); }

} // namespace

void EditorObjectContainer::Awake() {
    if (engine::Application::isPlaying()) engine::Object::Destroy(this);
}

void EditorObjectContainer::SetValue(std::string_view key, engine::Object* obj) {
    Entry entry{TypeNameOf(obj), std::string(key), obj};
    if (Entry* existing = FindByKey(Values, key)) {
        *existing = std::move(entry);
    } else {
        Values.push_back(std::move(entry));
    }
}

void EditorObjectContainer::SetListValueUser(std::string_view key, const std::vector<engine::Object*>& list) {
    // Lists record the shared list name, not their element type, so a wrong element type shows up
    // as null elements on reading, not as a logged mismatch.
    ListEntry entry{std::string(kListTypeName), std::string(key), {}};
    entry.Value.assign(list.begin(), list.end());
    if (ListEntry* existing = FindListEntry(key)) {
        *existing = std::move(entry);
    } else {
        ListValues.push_back(std::move(entry));
    }
}

void EditorObjectContainer::AddListValueUser(std::string_view key, engine::Object* obj) {
    if (ListEntry* entry = FindListEntry(key)) entry->Value.emplace_back(obj);
}

const EditorObjectContainer::Entry* EditorObjectContainer::FindEntry(std::string_view key) const {
    // The cast lets one template serve const callers too; FindByKey changes nothing and the result
    // is returned as pointer to const.
    return FindByKey(const_cast<std::vector<Entry>&>(Values), key);
}

const EditorObjectContainer::ListEntry* EditorObjectContainer::FindListEntry(std::string_view key) const {
    return FindByKey(const_cast<std::vector<ListEntry>&>(ListValues), key);
}

EditorObjectContainer::ListEntry* EditorObjectContainer::FindListEntry(std::string_view key) {
    return FindByKey(ListValues, key);
}

void EditorObjectContainer::LogMissing(std::string_view key) {
    engine::Debug::LogError(std::string(key) + " doesn't exist!");
}

// Compares names as exact text and only logs; the getters return their cast result either way.
void EditorObjectContainer::CheckTypeName(std::string_view key, const std::string& stored, const std::string& requested,
                                          const std::string& requestedName) {
    if (stored == requested) return;
    engine::Debug::LogError("Object type mismatch with " + std::string(key) + " being a " + stored +
                            " but requested is " + requestedName);
}

} // namespace kestrun
