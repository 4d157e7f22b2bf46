#pragma once
// Content files: paths under the content root and reading them as JSON.
// Paths use "/" and stay inside the root; "configs/rope.asset.json".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The path in its stored form ("a/b.asset.json"), or nothing when it is
// empty, absolute or climbs out of the root.
std::optional<std::string> NormalizeContentPath(std::string_view path);

bool ContentFileExists(const std::string& root, const std::string& path);

// Parses root/path; logs a content error naming the file and returns
// false when it is missing or malformed.
bool ReadContentFile(const std::string& root, const std::string& path, nlohmann::json& out);

// Every file under root/folder whose name ends with suffix, as content
// paths in sorted order.
std::vector<std::string> ListContentFiles(const std::string& root, std::string_view folder, std::string_view suffix);

bool EndsWith(std::string_view text, std::string_view suffix);

} // namespace engine
