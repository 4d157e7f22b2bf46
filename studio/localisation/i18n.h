#pragma once
// The translation engine: one shared instance over static state, loading
// one locale file at a time ("Locales/" + code, a JSON object under the
// content root) and answering look-ups by key, with plural forms "zero",
// "one" and "other" chosen by the first argument.
//
//   I18n::Configure("", "en", {}, {"en", "cn"});
//   std::string text = I18n::Instance().__("{0} stars", {FormatArgument(2)});

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/localisation/format_argument.h"

namespace velmor {

class I18n {
public:
    static I18n& Instance();

    // Each given (non-empty) argument replaces its setting; then the current locale loads.
    static void Configure(std::string_view localePath, std::string_view newLocale, std::optional<bool> logMissing,
                          const std::vector<std::string>& locales);
    static void SetLocale(std::string_view locale);
    static void SetPath(std::string_view localePath);
    static const std::string& GetLocale();
    static const std::vector<std::string>& Locales();
    // Loads the current locale's file when it is a supported code.
    static void InitConfig();

    // The translation; a missing key answers the key itself, unformatted.
    std::string __(const std::string& key, const FormatArguments& arguments = {}) const;
    std::string FindSingularOrPlural(const std::string& key, const FormatArguments& arguments) const;
    // 0, 1 or the count that picks "other" (2 and up).
    int GetCountAmount(const FormatArguments& arguments) const;
    bool IsNumeric(const FormatArgument& value) const { return value.IsNumeric(); }

    // Back to the start state: "cn", "Locales/", {"en", "cn"}, no table.
    static void ResetState();

private:
    I18n() = default;
};

} // namespace velmor
