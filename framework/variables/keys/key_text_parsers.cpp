/*
 * Reads bools, numbers and separated pieces out of text. The number readers trim, drop one leading
 * plus and pass the rest to ReadWhole, which accepts a text only when from_chars consumes it to
 * the end. SplitPieces neither trims nor rejects anything.
 */
#include "framework/variables/keys/key_text_parsers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/core/diagnostics/errors.h"

namespace kestrun {

namespace {

constexpr const char* kFormatError = "Input string was not in a correct format.";

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative char values, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// from_chars reads no leading '+'.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars rejects it instead of reading
    // -5. A lone "+" also stays and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class N>
N ReadWhole(std::string_view text) {
    N value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" yields 12 with stop at the x, so the end check rejects it; an out-of-range number sets
    // error.
    if (text.empty() || error != std::errc() || stop != end) throw engine::FormatError(kFormatError);
    return value;
}

} // namespace

bool ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    throw engine::FormatError("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

float ParseFloat(std::string_view text) {
    std::string digits(WithoutPlus(Trim(text)));
    // Commas go wherever they stand: "1,2,50" reads as 1250.
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return ReadWhole<float>(digits);
}

int ParseInt(std::string_view text) { return ReadWhole<int>(WithoutPlus(Trim(text))); }

std::vector<std::string> SplitPieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs one step past the last character to close the final piece, so an empty text gives one
    // empty piece.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

} // namespace kestrun
