#pragma once
// One form for every problem found in content, so that an author can find
// the spot:
//   "Content error in scenes/level1.scene.json at objects[3].components[1].speed: expected a number"
//   "Content error in configs/rope.asset.json: file not found"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Joins path parts: names with ".", indices ("[3]", or a bare "3") and
// template marks ("(levels/templates/Pin)") directly.
std::string JoinFieldPath(const std::vector<std::string>& path);

std::string FormatContentError(std::string_view file, std::string_view fieldPath, std::string_view message);

void LogContentError(std::string_view file, std::string_view fieldPath, std::string_view message);

} // namespace engine
