// The save folder's files: the same bytes as a save-game store file and as
// the stored settings, every key they hold read as each stored type, then a
// write to each (which copies what was read), and the bytes stored as JSON
// text of their own.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/json_input.h"
#include "engine/save/preferences.h"
#include "engine/save/save_game_store.h"
#include "fuzz_input.h"
#include "fuzz_types.h"

namespace {

using engine::Preferences;
using engine::SaveGameStore;

constexpr std::string_view kFile = "fuzz.save";
constexpr size_t kMostKeys = 16;

std::string& Folder() {
    static std::string folder;
    return folder;
}

// The keys the file holds, and one it does not.
std::vector<std::string> KeysOf(std::string_view text) {
    std::vector<std::string> keys{"absent"};
    nlohmann::ordered_json root;
    if (!engine::ParseJsonInput(text, root).empty() || !root.is_object()) return keys;
    for (auto it = root.begin(); it != root.end() && keys.size() < kMostKeys; ++it) keys.push_back(it.key());
    return keys;
}

void ReadStore(const std::string& key) {
    SaveGameStore::HasKey(key, kFile);
    SaveGameStore::Load(key, kFile, false);
    SaveGameStore::Load(key, kFile, 0);
    SaveGameStore::Load(key, kFile, std::int64_t{0});
    SaveGameStore::Load(key, kFile, 0.0f);
    SaveGameStore::Load(key, kFile, 0.0);
    SaveGameStore::Load(key, kFile, std::string_view{});
    SaveGameStore::LoadJson(key, kFile);
}

void ReadSettings(const std::string& key) {
    Preferences::HasKey(key);
    Preferences::GetInt(key);
    Preferences::GetFloat(key);
    Preferences::GetString(key);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterFuzzTypes();
    Folder() = fuzz::ScratchFolder("save_files");
    SaveGameStore::SetFolder(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteInputFile(Folder() + "/" + std::string(kFile), data, size);
    fuzz::WriteInputFile(Folder() + "/" + std::string(Preferences::kFileName), data, size);

    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());
    SaveGameStore::ClearCache();
    Preferences::Reset();
    for (const std::string& key : KeysOf(text)) {
        ReadStore(key);
        ReadSettings(key);
    }
    SaveGameStore::Save("written", 1, kFile);
    Preferences::SetInt("written", 1);
    Preferences::Save();
    SaveGameStore::SaveJson("echo", text, "echo.save");
    SaveGameStore::LoadJson("echo", "echo.save");
    return 0;
}
