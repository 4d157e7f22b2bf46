#pragma once
// Whole-file reads and writes for stored data. A write goes to "<file>.tmp",
// is flushed to the device and then renamed over the file, so a crash leaves
// either the old file or the new one, never half of one.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::save_detail {

// An empty result means success; otherwise it says what went wrong.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

struct FileContents {
    bool exists = false;
    std::string text;
    std::string error; // set when the file exists but could not be read
};

FileContents ReadWholeFile(const std::filesystem::path& path);

} // namespace engine::save_detail
