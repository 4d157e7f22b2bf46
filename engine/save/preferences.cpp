/*
 * Keeps the settings in one process-wide document that is loaded on first access and written only
 * on Save. Getters and setters reach it through Root(), which does the loading, while the dirty
 * flag records whether memory has moved ahead of the file. Values are stored as typed entries, so
 * each getter checks the stored type name before decoding. There is no locking here, so calls from
 * several threads need outside synchronization.
 */
#include "engine/save/preferences.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/save/document_file.h"
#include "engine/save/save_game_store.h"

namespace engine {
namespace {

using save_detail::Document;
using save_detail::DocumentFile;
using save_detail::StoredType;

constexpr std::string_view kOwner = "Preferences";

struct PreferencesState {
    bool loaded = false;
    bool dirty = false;
    DocumentFile file;
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

std::filesystem::path FilePath() { return SaveGameStore::Folder() / std::filesystem::path(Preferences::kFileName); }

// The path is worked out at load time, so the save folder has to be chosen before the first
// access. A missing or damaged file also counts as loaded and is not read again until Reset.
Document& Root() {
    PreferencesState& state = State();
    if (!state.loaded) {
        state.file = save_detail::ReadDocumentFile(FilePath(), kOwner);
        state.loaded = true;
    }
    return state.file.root;
}

template <class T, class Value>
void Set(std::string_view key, const Value& value) {
    // One invalid key would make serializing the whole document fail, so it is refused before it
    // gets in.
    if (!save_detail::IsWritableText(key)) {
        Debug::LogError("Preferences: refused a key that is not valid UTF-8");
        return;
    }
    Root()[std::string(key)] = save_detail::MakeEntry<T>(value);
    State().dirty = true;
}

// The value when the key holds a T; otherwise the default, silently.
template <class T>
T Get(std::string_view key, T defaultValue) {
    const Document& root = Root();
    const auto it = root.find(std::string(key));
    // The match is exact: a key set with SetInt to 5 is stored as "int", so GetFloat returns its
    // default rather than 5.0.
    if (it == root.end() || save_detail::EntryTypeName(*it) != StoredType<T>::kName) return defaultValue;
    auto value = StoredType<T>::Decode(save_detail::EntryValue(*it));
    return value ? std::move(*value) : std::move(defaultValue);
}

} // namespace

void Preferences::SetInt(std::string_view key, int value) { Set<int>(key, value); }
int Preferences::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }

void Preferences::SetFloat(std::string_view key, float value) { Set<float>(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!save_detail::IsWritableText(value)) {
        Debug::LogError("Preferences: refused text that is not valid UTF-8 for key " + std::string(key));
        return;
    }
    Set<std::string>(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

bool Preferences::HasKey(std::string_view key) { return Root().contains(std::string(key)); }

void Preferences::DeleteKey(std::string_view key) {
    // Erasing an absent key changes nothing, so it does not cause a write.
    if (Root().erase(std::string(key)) > 0) State().dirty = true;
}

void Preferences::DeleteAll() {
    Document& root = Root();
    // A damaged file also reads as empty, so this returns without marking a change and the file
    // stays in place.
    if (root.empty()) return;
    root = Document::object();
    State().dirty = true;
}

void Preferences::Save() {
    PreferencesState& state = State();
    // Settings that were never loaded are not dirty either, so this does not read the file.
    if (!state.dirty) return;
    // After a failed write the flag stays set, and the next Save tries again.
    if (save_detail::WriteDocumentFile(FilePath(), state.file, kOwner)) state.dirty = false;
}

void Preferences::Reset() { State() = PreferencesState{}; }

} // namespace engine
