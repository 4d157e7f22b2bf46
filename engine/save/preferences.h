#pragma once
// The stored settings: int, float and string values by key, in the one file
// "preferences.json" in the save folder (SaveGameStore::SetFolder chooses
// it). The file is read on first use; changes stay in memory until Save(),
// which writes the whole file atomically. Getting a key that holds another
// type gives the default, without a message.

#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when something changed since it was read or last saved.
    static void Save();
    // Forgets the in-memory settings, unsaved changes included, as a restart
    // would; the file stays.
    static void Reset();
};

} // namespace engine
