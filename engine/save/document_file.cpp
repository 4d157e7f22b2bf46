/*
 * Turns a file into a JSON object in memory and back, on top of the atomic file helpers. Reading
 * sorts files into absent, good and damaged; the damaged flag travels in the DocumentFile to the
 * next write, which moves the old file aside first. Callers therefore have to pass the same
 * DocumentFile they read back to the write.
 */
#include "engine/save/document_file.h"

#include <string>
#include <system_error>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/json_input.h"
#include "engine/save/atomic_file.h"

namespace engine::save_detail {
namespace {

namespace fs = std::filesystem;

DocumentFile Damaged(const fs::path& path, std::string_view owner, std::string_view reason) {
    Debug::LogError(std::string(owner) + ": damaged file " + path.string() + " reads as empty (" +
                    std::string(reason) + ")");
    DocumentFile file;
    file.damaged = true;
    return file;
}

// Moves the damaged file aside so that the coming write loses nothing.
bool KeepDamagedCopy(const fs::path& path, std::string_view owner) {
    fs::path corrupt = path;
    corrupt += ".corrupt";
    std::error_code error;
    fs::rename(path, corrupt, error);
    // A failed rename matters only while the file is still there; if it has vanished, nothing is
    // left to keep and the write may go on.
    if (error && fs::exists(path)) {
        Debug::LogError(std::string(owner) + ": could not keep the damaged file " + path.string() + " as " +
                        corrupt.string() + ": " + error.message() + "; not saving over it");
        return false;
    }
    if (!error) Debug::LogWarning(std::string(owner) + ": kept the damaged file as " + corrupt.string());
    return true;
}

bool CreateFolder(const fs::path& folder, std::string_view owner) {
    // An empty folder means a bare file name in the current directory, so there is nothing to
    // create.
    if (folder.empty()) return true;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return true;
    Debug::LogError(std::string(owner) + ": could not create the folder " + folder.string() + ": " +
                    error.message());
    return false;
}

} // namespace

DocumentFile ReadDocumentFile(const fs::path& path, std::string_view owner) {
    const FileContents contents = ReadWholeFile(path);
    // An absent file is not an error: it gives an empty object with damaged left false.
    if (!contents.exists) return {};
    if (!contents.error.empty()) return Damaged(path, owner, contents.error);

    DocumentFile file;
    if (const std::string why = ParseJsonInput(contents.text, file.root); !why.empty())
        return Damaged(path, owner, why);
    if (!file.root.is_object()) return Damaged(path, owner, "not a JSON object");
    return file;
}

bool WriteDocumentFile(const fs::path& path, DocumentFile& file, std::string_view owner) {
    if (!CreateFolder(path.parent_path(), owner)) return false;
    if (file.damaged) {
        if (!KeepDamagedCopy(path, owner)) return false;
        // Cleared as soon as the old file is out of the way, so a retry after a failed write does
        // not try to move it again.
        file.damaged = false;
    }
    std::string text;
    // dump throws on strings that are not valid UTF-8. Serializing before the file is opened keeps
    // such a failure from touching the target.
    try {
        text = file.root.dump(2);
    } catch (const nlohmann::json::exception& error) {
        Debug::LogError(std::string(owner) + ": could not write " + path.string() + ": " + error.what());
        return false;
    }
    text += '\n';
    if (const std::string error = WriteFileAtomically(path, text); !error.empty()) {
        Debug::LogError(std::string(owner) + ": could not write " + path.string() + ": " + error);
        return false;
    }
    return true;
}

} // namespace engine::save_detail
