/*
 * Picks the folder for saves from an explicit choice or from two environment variables, and clears
 * a folder of its save files. Neither function creates a folder.
 */
#include "game/app/save_location.h"

#include <system_error>
#include <vector>

#include "engine/core/diagnostics/debug.h"

namespace game {

namespace fs = std::filesystem;

fs::path SaveFolder(const std::string& saveDir, const std::function<const char*(const char*)>& environment) {
    if (!saveDir.empty()) return fs::path(saveDir);
    // A relative XDG_DATA_HOME is invalid by the convention and ignored.
    const char* data = environment("XDG_DATA_HOME");
    // Null and "" both count as unset. "/data" gives "/data/rope_game", while the relative "data"
    // falls through to HOME.
    if (data != nullptr && *data != '\0' && fs::path(data).is_absolute()) return fs::path(data) / kGameFolderName;
    const char* home = environment("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / kGameFolderName;
    return {};
}

int ResetProgress(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> saves;
    // The paths are gathered first and removed afterwards, as it is unspecified whether a running
    // directory iterator still shows removed entries. A folder that cannot be opened gives an
    // empty range, so the result is 0.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".save") saves.push_back(entry.path());
    int removed = 0;
    for (const fs::path& file : saves) {
        // False without an error means the file was already gone: neither counted nor logged.
        if (fs::remove(file, error)) {
            ++removed;
        } else if (error) {
            engine::Debug::LogError("Cannot remove the save file " + file.string() + ": " + error.message());
        }
    }
    return removed;
}

} // namespace game
