/*
 * Turns written content paths into their stored form, and finds, reads and lists files under a
 * root folder. NormalizeContentPath works on the text alone and never touches the disk; the other
 * functions join the path to the root as given. The file system queries use error codes, so a
 * failure there gives false or a shorter list.
 */
#include "engine/content/content_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/core/types/json_input.h"

namespace engine {
namespace fs = std::filesystem;

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::optional<std::string> NormalizeContentPath(std::string_view path) {
    std::string text(path);
    // Done before the checks, so that "\a" and "a\..\b" are judged like their "/" forms.
    std::replace(text.begin(), text.end(), '\\', '/');
    // A colon is refused anywhere, which covers drive forms such as "C:/a".
    if (text.empty() || text.front() == '/' || text.find(':') != std::string::npos) return std::nullopt;
    std::string out;
    size_t start = 0;
    // When start equals the size, the last part is empty and is skipped: "./a//b/" becomes "a/b".
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        std::string_view part(text.data() + start, end - start);
        // A ".." part is refused even in "a/../b", which would stay inside the root.
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

bool ContentFileExists(const std::string& root, const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::path(root) / path, error);
}

bool ReadContentFile(const std::string& root, const std::string& path, nlohmann::json& out) {
    std::ifstream in(fs::path(root) / path, std::ios::binary);
    if (!in) {
        LogContentError(path, {}, "file not found");
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Any failure of the JSON library (a number too large for a double
    // among them) is a content error of this file, never the end of the game.
    if (const std::string why = ParseJsonInput(text, out); !why.empty()) {
        LogContentError(path, {}, why);
        return false;
    }
    // Callers look up keys in the result straight away, so other valid JSON, such as an array, is
    // refused here.
    if (!out.is_object()) {
        LogContentError(path, {}, "expected a JSON object at the top");
        return false;
    }
    return true;
}

std::vector<std::string> ListContentFiles(const std::string& root, std::string_view folder, std::string_view suffix) {
    std::vector<std::string> out;
    const fs::path base = fs::path(root);
    std::error_code error;
    fs::path start = folder.empty() ? base : base / folder;
    if (!fs::is_directory(start, error)) return out;
    // An error while stepping ends the walk, and the files found so far are still returned.
    for (auto it = fs::recursive_directory_iterator(start, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Relative to the root, not to folder, so a result can be passed back to ReadContentFile.
        std::string relative = it->path().lexically_relative(base).generic_string();
        if (EndsWith(relative, suffix)) out.push_back(std::move(relative));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace engine
