#pragma once
// The save-game store: typed values by text key in named files. Each file is
// one JSON object in the save folder, read once and cached; every write goes
// to disk whole and atomically. Loading a key that is absent gives the
// default; a key that holds another type logs a warning and gives the default.
// File names are confined to the save folder: a name with a separator, "..",
// an absolute path or a NUL, or an empty one, is refused with a logged error.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveGameStore {
public:
    static constexpr std::string_view kDefaultFolder = "saves"; // under the current directory

    // Also forgets the cache and the in-memory preferences: both belong to the folder.
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    static bool HasKey(std::string_view key, std::string_view file);

    static void Save(std::string_view key, bool value, std::string_view file);
    static void Save(std::string_view key, int value, std::string_view file);
    static void Save(std::string_view key, std::int64_t value, std::string_view file);
    static void Save(std::string_view key, float value, std::string_view file);
    static void Save(std::string_view key, double value, std::string_view file);
    static void Save(std::string_view key, std::string_view value, std::string_view file);
    // Keeps a string literal from turning into a bool.
    static void Save(std::string_view key, const char* value, std::string_view file);

    static bool Load(std::string_view key, std::string_view file, bool defaultValue);
    static int Load(std::string_view key, std::string_view file, int defaultValue);
    static std::int64_t Load(std::string_view key, std::string_view file, std::int64_t defaultValue);
    static float Load(std::string_view key, std::string_view file, float defaultValue);
    static double Load(std::string_view key, std::string_view file, double defaultValue);
    static std::string Load(std::string_view key, std::string_view file, std::string_view defaultValue);
    static std::string Load(std::string_view key, std::string_view file, const char* defaultValue);

    // A value that is itself JSON text; text that does not parse is refused
    // with a logged error. LoadJson gives the text back in compact form, or
    // nothing when the key is absent or holds another type.
    static void SaveJson(std::string_view key, std::string_view jsonText, std::string_view file);
    static std::optional<std::string> LoadJson(std::string_view key, std::string_view file);

    static void DeleteKey(std::string_view key, std::string_view file);
    static void DeleteFile(std::string_view file);
    static bool FileExists(std::string_view file);

    // Forgets what was read, as a restart would; the files stay.
    static void ClearCache();
    // Back to the default folder with an empty cache.
    static void Reset();
};

} // namespace engine
