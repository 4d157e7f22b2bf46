#pragma once
// JSON from outside the program (content files, save files, value forms):
// nesting is bounded before the text is parsed, every failure of the JSON
// library becomes an error text, and values reach log lines only as a
// short prefix.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Deeper input is refused: every later walk of a value (reads, copies,
// dumps, comparisons, destruction) recurses once per level.
inline constexpr size_t kMaxJsonNesting = 256;

// Parses text into out. Empty when it did; otherwise why not ("malformed
// JSON: ...", "nested deeper than 256 levels"), with out left as it was.
std::string ParseJsonInput(std::string_view text, nlohmann::json& out);
std::string ParseJsonInput(std::string_view text, nlohmann::ordered_json& out);

// value as compact JSON for a log line, cut to a short prefix ending "...".
std::string JsonPreview(const nlohmann::json& value);

} // namespace engine
