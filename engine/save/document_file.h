#pragma once
// One stored file: a JSON object read whole and written whole. A file that
// does not read (malformed, not an object, unreadable) is logged, reads as
// empty and stays on disk untouched; the first write to it keeps it as
// "<file>.corrupt" before the new file takes its place.

#include <filesystem>
#include <string_view>

#include "engine/save/stored_value.h"

namespace engine::save_detail {

struct DocumentFile {
    Document root = Document::object();
    bool damaged = false; // the file on disk did not read and is not saved over yet
};

// owner names the reader in log lines ("SaveGameStore", "Preferences").
DocumentFile ReadDocumentFile(const std::filesystem::path& path, std::string_view owner);

// Writes atomically, creating the folder when needed. False (with an error
// logged) when nothing was written.
bool WriteDocumentFile(const std::filesystem::path& path, DocumentFile& file, std::string_view owner);

} // namespace engine::save_detail
