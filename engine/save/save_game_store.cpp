/*
 * Stores typed values under text keys in named files, with a process-wide cache of parsed
 * documents in front of the disk. Each access goes through OpenFile, which vets the name and reads
 * the file once; saves and key deletions change the cached document and then rewrite the whole
 * file at once. Loads check the entry's type name before decoding and fall back to the caller's
 * default. The folder and the cache belong together, so changing the folder empties the cache.
 * Nothing here locks, so concurrent callers must synchronize themselves.
 */
#include "engine/save/save_game_store.h"

#include <map>
#include <system_error>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/json_input.h"
#include "engine/save/document_file.h"
#include "engine/save/preferences.h"
#include "engine/save/save_file_name.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using save_detail::Document;
using save_detail::DocumentFile;
using save_detail::JsonText;
using save_detail::StoredType;

constexpr std::string_view kOwner = "SaveGameStore";

// The std::less<> comparator lets the map be searched with a string_view without building a
// std::string.
struct StoreState {
    fs::path folder{SaveGameStore::kDefaultFolder};
    std::map<std::string, DocumentFile, std::less<>> files;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Does no checking of its own; callers pass names that IsAllowedFileName has accepted.
fs::path PathOf(std::string_view file) { return State().folder / fs::path(std::string(file)); }

bool IsAllowedFileName(std::string_view file) {
    if (!save_detail::IsFileNameInsideFolder(file)) {
        Debug::LogError("SaveGameStore: refused file name outside the save folder: " + std::string(file));
        return false;
    }
    // Preferences keeps its own in-memory copy of this file, so writing it through this cache as
    // well would let each side overwrite the other's changes.
    if (file == Preferences::kFileName) {
        Debug::LogError("SaveGameStore: refused file name reserved for the preferences: " + std::string(file));
        return false;
    }
    return true;
}

// The cached file, read on first use; null for a refused name.
DocumentFile* OpenFile(std::string_view file) {
    if (!IsAllowedFileName(file)) return nullptr;
    auto& files = State().files;
    auto it = files.find(file);
    // Absent and damaged files are cached too, as empty documents, so later changes made on disk
    // by others go unseen until the cache is cleared. Map nodes do not move, so the returned
    // pointer survives later insertions but not the erasing or clearing of its entry.
    if (it == files.end())
        it = files.emplace(std::string(file), save_detail::ReadDocumentFile(PathOf(file), kOwner)).first;
    return &it->second;
}

// The result points into the cached document. Adding or erasing keys can move the entries of an
// ordered JSON object, so use the pointer before the next change.
const Document* FindEntry(std::string_view key, std::string_view file) {
    const DocumentFile* document = OpenFile(file);
    if (document == nullptr) return nullptr;
    const auto it = document->root.find(std::string(key));
    return it == document->root.end() ? nullptr : &*it;
}

void Store(std::string_view key, Document entry, std::string_view file) {
    DocumentFile* document = OpenFile(file);
    if (document == nullptr) return;
    // Checked before the document changes, because a bad key left in the cache would make each
    // later write of this file fail.
    if (!save_detail::IsWritableText(key)) {
        Debug::LogError("SaveGameStore: refused a key that is not valid UTF-8 in " + std::string(file));
        return;
    }
    // Overwriting an existing key keeps its place in the file; a new key goes to the end.
    document->root[std::string(key)] = std::move(entry);
    // A failed write is logged but not undone: the cache keeps the new value, and the next
    // successful write of this file includes it.
    save_detail::WriteDocumentFile(PathOf(file), *document, kOwner);
}

template <class T, class Value>
void StoreValue(std::string_view key, const Value& value, std::string_view file) {
    Store(key, save_detail::MakeEntry<T>(value), file);
}

void WarnUnreadable(std::string_view key, std::string_view file) {
    Debug::LogWarning("SaveGameStore: key " + std::string(key) + " in " + std::string(file) +
                      " has an unreadable value; using the default");
}

// The decoded value of the entry when it holds a T; absent keys stay silent.
template <class T>
auto LoadStored(std::string_view key, std::string_view file) -> decltype(StoredType<T>::Decode(Document())) {
    // The return type follows Decode rather than T, because a JsonText entry decodes to an
    // optional std::string.
    const Document* entry = FindEntry(key, file);
    if (entry == nullptr) return std::nullopt;
    const std::string_view stored = save_detail::EntryTypeName(*entry);
    // An empty name means the entry lacks the typed form, for example a bare 5 instead of an
    // object with "type" and "value". EntryValue must not be called on it.
    if (stored.empty()) {
        WarnUnreadable(key, file);
        return std::nullopt;
    }
    // No conversion between types is attempted: an entry saved as "int" is refused when loaded as
    // "double", even though the number would fit.
    if (stored != StoredType<T>::kName) {
        Debug::LogWarning("SaveGameStore: key " + std::string(key) + " in " + std::string(file) +
                          " holds a value of type " + std::string(stored) + ", not " +
                          std::string(StoredType<T>::kName) + "; using the default");
        return std::nullopt;
    }
    auto value = StoredType<T>::Decode(save_detail::EntryValue(*entry));
    // The type name can match while the value does not fit: an "int" entry edited to hold
    // 3000000000 fails to decode where int has 32 bits.
    if (!value) WarnUnreadable(key, file);
    return value;
}

// Suits types whose Decode yields the type itself; JsonText goes through LoadStored directly
// because it yields text.
template <class T>
T LoadOr(std::string_view key, std::string_view file, T defaultValue) {
    auto value = LoadStored<T>(key, file);
    return value ? std::move(*value) : std::move(defaultValue);
}

} // namespace

void SaveGameStore::SetFolder(const fs::path& folder) {
    // The folder changes first and the cache is dropped after it, so the next access reads from
    // the new folder. Values whose write had failed exist only in the cache and are lost here.
    State().folder = folder;
    State().files.clear();
    // The preferences path is derived from Folder(), so settings loaded from the old folder must
    // not be saved into the new one. Unsaved changes are discarded; call Preferences::Save first
    // to keep them.
    Preferences::Reset();
}

const fs::path& SaveGameStore::Folder() { return State().folder; }

// Looks only for the key, so it can be true for an entry whose type or value makes Load give the
// default.
bool SaveGameStore::HasKey(std::string_view key, std::string_view file) { return FindEntry(key, file) != nullptr; }

void SaveGameStore::Save(std::string_view key, bool value, std::string_view file) { StoreValue<bool>(key, value, file); }
void SaveGameStore::Save(std::string_view key, int value, std::string_view file) { StoreValue<int>(key, value, file); }
void SaveGameStore::Save(std::string_view key, std::int64_t value, std::string_view file) {
    StoreValue<std::int64_t>(key, value, file);
}
void SaveGameStore::Save(std::string_view key, float value, std::string_view file) { StoreValue<float>(key, value, file); }
void SaveGameStore::Save(std::string_view key, double value, std::string_view file) {
    StoreValue<double>(key, value, file);
}

void SaveGameStore::Save(std::string_view key, std::string_view value, std::string_view file) {
    // MakeEntry and the cache would accept the bytes; the failure would come only when the whole
    // file is serialized, so the text is refused first.
    if (!save_detail::IsWritableText(value)) {
        Debug::LogError("SaveGameStore: refused text that is not valid UTF-8 for key " + std::string(key) + " in " +
                        std::string(file));
        return;
    }
    StoreValue<std::string>(key, value, file);
}

void SaveGameStore::Save(std::string_view key, const char* value, std::string_view file) {
    // A null pointer is saved as empty text, since a string_view cannot be built from null.
    Save(key, std::string_view(value == nullptr ? "" : value), file);
}

bool SaveGameStore::Load(std::string_view key, std::string_view file, bool defaultValue) {
    return LoadOr<bool>(key, file, defaultValue);
}
int SaveGameStore::Load(std::string_view key, std::string_view file, int defaultValue) {
    return LoadOr<int>(key, file, defaultValue);
}
std::int64_t SaveGameStore::Load(std::string_view key, std::string_view file, std::int64_t defaultValue) {
    return LoadOr<std::int64_t>(key, file, defaultValue);
}
float SaveGameStore::Load(std::string_view key, std::string_view file, float defaultValue) {
    return LoadOr<float>(key, file, defaultValue);
}
double SaveGameStore::Load(std::string_view key, std::string_view file, double defaultValue) {
    return LoadOr<double>(key, file, defaultValue);
}
std::string SaveGameStore::Load(std::string_view key, std::string_view file, std::string_view defaultValue) {
    return LoadOr<std::string>(key, file, std::string(defaultValue));
}
// Without this overload a literal default would choose the bool version: pointer to bool is a
// standard conversion and is preferred over the user-defined one to string_view.
std::string SaveGameStore::Load(std::string_view key, std::string_view file, const char* defaultValue) {
    return Load(key, file, std::string_view(defaultValue == nullptr ? "" : defaultValue));
}

// The text is parsed and stored as nested JSON rather than as a quoted string, so its original
// spacing is not kept: { "a": 1 } loads as {"a":1}.
void SaveGameStore::SaveJson(std::string_view key, std::string_view jsonText, std::string_view file) {
    JsonText text;
    if (const std::string why = ParseJsonInput(jsonText, text.value); !why.empty()) {
        // Rewords the parser's reason to fit the sentence: one starting with "malformed" becomes
        // "does not parse", and others follow "is".
        const std::string what = why.starts_with("malformed") ? "does not parse" : "is " + why;
        Debug::LogError("SaveGameStore: refused JSON text that " + what + " for key " + std::string(key) + " in " +
                        std::string(file));
        return;
    }
    StoreValue<JsonText>(key, text, file);
}

std::optional<std::string> SaveGameStore::LoadJson(std::string_view key, std::string_view file) {
    return LoadStored<JsonText>(key, file);
}

void SaveGameStore::DeleteKey(std::string_view key, std::string_view file) {
    DocumentFile* document = OpenFile(file);
    // When the key is absent nothing is written, so deleting from a file that does not exist does
    // not create it.
    if (document == nullptr || document->root.erase(std::string(key)) == 0) return;
    save_detail::WriteDocumentFile(PathOf(file), *document, kOwner);
}

void SaveGameStore::DeleteFile(std::string_view file) {
    if (!IsAllowedFileName(file)) return;
    auto& files = State().files;
    // The cached document goes even if the removal below fails; the next access then reads the
    // disk again.
    if (const auto it = files.find(file); it != files.end()) files.erase(it);
    std::error_code error;
    fs::remove(PathOf(file), error);
    // Removing a file that is already gone sets no error, so only real failures are logged.
    if (error) Debug::LogError("SaveGameStore: could not delete " + PathOf(file).string() + ": " + error.message());
}

// Asks the disk, not the cache: after a failed first write HasKey can be true while this is false.
// An error during the check counts as false.
bool SaveGameStore::FileExists(std::string_view file) {
    if (!IsAllowedFileName(file)) return false;
    std::error_code error;
    return fs::is_regular_file(PathOf(file), error);
}

void SaveGameStore::ClearCache() { State().files.clear(); }

// Unlike SetFolder, this leaves the preferences loaded; ResetSaveState resets both.
void SaveGameStore::Reset() {
    State().folder = fs::path(kDefaultFolder);
    State().files.clear();
}

} // namespace engine
