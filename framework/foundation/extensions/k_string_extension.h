#pragma once
// Small text helpers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

struct KStringExtension final {
    KStringExtension() = delete;

    // "hELLO" gives "Hello". Only the basic Latin letters change case. A
    // missing text raises ArgumentNullError, an empty one ArgumentError.
    static std::string GetFriendlyWord(const std::optional<std::string>& input);
    // Separator between neighbours only; an empty array gives "".
    static std::string CombineWithSeparator(const std::vector<std::string>& array, std::string_view separator);
};

struct KBooleanExtensions final {
    KBooleanExtensions() = delete;
    static constexpr bool Not(bool value) { return !value; }
};

} // namespace kestrun
