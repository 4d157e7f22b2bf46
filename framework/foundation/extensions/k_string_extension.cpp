/*
 * Capitalises single words and joins lists of strings, building a new string each time and leaving
 * the input untouched.
 */
#include "framework/foundation/extensions/k_string_extension.h"

#include "engine/core/diagnostics/errors.h"

namespace kestrun {

namespace {
// Not std::toupper: its answer depends on the process locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string KStringExtension::GetFriendlyWord(const std::optional<std::string>& input) {
    if (!input) throw engine::ArgumentNullError("input");
    // Must come before word[0] is changed below, which needs at least one character.
    if (input->empty()) throw engine::ArgumentError("input cannot be empty");
    std::string word = *input;
    word[0] = Upper(word[0]);
    for (size_t i = 1; i < word.size(); ++i) word[i] = Lower(word[i]);
    return word;
}

std::string KStringExtension::CombineWithSeparator(const std::vector<std::string>& array,
                                                   std::string_view separator) {
    std::string combined;
    for (size_t i = 0; i < array.size(); ++i) {
        // Empty elements still get their separators: "a", "" and "b" joined with "-" give "a--b".
        if (i > 0) combined += separator;
        combined += array[i];
    }
    return combined;
}

} // namespace kestrun
