#pragma once
// The text readers of the parsing keys. A text that does not read as the
// wanted value raises FormatError; blanks around it are ignored.
//
//   ParseBool(" True ")   true          (any letter case)
//   ParseFloat("1,250.5") 1250.5f       (sign, group separators, exponent)
//   ParseInt("-12")       -12
//   SplitPieces("1;2;")   {"1", "2", ""}  (an empty piece is a piece)

#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

bool ParseBool(std::string_view text);
float ParseFloat(std::string_view text);
int ParseInt(std::string_view text);
std::vector<std::string> SplitPieces(std::string_view text, char separator = ';');

} // namespace kestrun
