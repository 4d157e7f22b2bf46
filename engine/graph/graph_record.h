#pragma once
// Reading one record of a graph file without trusting its shape:
//
//   bool ok = true;
//   const std::string id = GraphText(record, "id", file, "nodes[2]", ok);   // "" when absent
//   if (!ok) continue;   // present but not a string: logged, the record is skipped
//
// Graph files are outside input, so a field of the wrong JSON kind is a
// logged error naming the file and the record, never a thrown type error.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The text under key; "" when the record is not an object or has no such
// key. A value of another kind is logged and clears ok.
std::string GraphText(const nlohmann::json& record, const char* key, std::string_view file, const std::string& where,
                      bool& ok);

// The array under key, or an empty one; a value of another kind is logged.
const nlohmann::json& GraphArray(const nlohmann::json& record, const char* key, std::string_view file,
                                 const std::string& where);

} // namespace engine
