#pragma once
// The names an author probably meant, for "unknown ..." errors:
//
//   NearestNames("SetActiv", {"SetActive", "SetEnabled"})   // {"SetActive"}
//   "unknown operation 'SetActiv'" + NearestSuffix(...)      // " (nearest: 'SetActive')"
//
// Case is ignored; about a third of the name may differ, and a candidate
// that contains the name counts as near. Far names would be noise.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::string> NearestNames(std::string_view name, const std::vector<std::string>& candidates, size_t count = 3);

// " (nearest: 'a', 'b')", or "" when nothing is near.
std::string NearestSuffix(const std::vector<std::string>& nearest);

} // namespace engine
