/*
 * Keeps one translation table and its settings in static state and answers look-ups from it.
 * Configure changes the settings and loads the locale file through InitConfig; __ loads on demand
 * while no table is there, then picks a plain text or a plural form and fills in the arguments.
 * Because the state lies outside the instance, a locale change reaches every holder of the shared
 * I18n at once.
 */
#include "studio/localisation/i18n.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/content/content_file.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"

namespace velmor {

namespace {

struct State {
    // Null until a load succeeds, and after that a JSON object: InitConfig stores nothing else. __
    // takes null as the sign to try a load.
    nlohmann::json translationData;
    std::vector<std::string> locales{"en", "cn"};
    std::string currentLocale = "cn";
    std::string localePath = "Locales/";
    bool isLoggingMissing = true;
};

State& S() {
    static State state;
    return state;
}

void LogMissing(const std::string& line) {
    if (S().isLoggingMissing) engine::Debug::Log(line);
}

std::string TextOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The text resource for a resource name: the file itself, or the name + ".json".
std::string ResourcePath(const std::string& name) {
    const std::string& root = engine::Resources::contentRoot();
    return engine::ContentFileExists(root, name) ? name : name + ".json";
}

} // namespace

I18n& I18n::Instance() {
    static I18n instance;
    return instance;
}

void I18n::Configure(std::string_view localePath, std::string_view newLocale, std::optional<bool> logMissing,
                     const std::vector<std::string>& locales) {
    State& s = S();
    if (!localePath.empty()) s.localePath = std::string(localePath);
    // The view may point into the state itself, as in SetLocale(GetLocale()); building the string
    // first copies the text before the old one is overwritten.
    if (!newLocale.empty()) s.currentLocale = std::string(newLocale);
    if (logMissing) s.isLoggingMissing = *logMissing;
    if (!locales.empty()) s.locales = locales;
    InitConfig();
}

void I18n::SetLocale(std::string_view locale) { Configure({}, locale, std::nullopt, {}); }
void I18n::SetPath(std::string_view localePath) { Configure(localePath, {}, std::nullopt, {}); }
const std::string& I18n::GetLocale() { return S().currentLocale; }
const std::vector<std::string>& I18n::Locales() { return S().locales; }

void I18n::InitConfig() {
    State& s = S();
    // Only listed codes become paths: the code is never taken from stored settings.
    if (std::find(s.locales.begin(), s.locales.end(), s.currentLocale) == s.locales.end()) {
        LogMissing("Missing: locale [" + s.currentLocale + "] not found in supported list");
        return;
    }
    nlohmann::json loaded;
    const std::string path = ResourcePath(s.localePath + s.currentLocale);
    if (!engine::ReadContentFile(engine::Resources::contentRoot(), path, loaded)) return;
    if (!loaded.is_object()) {
        engine::Debug::LogError("Locale file " + path + " is not a JSON object; the translations stay as they were");
        return;
    }
    // The table is replaced only after the read and the object check, so a failed load leaves the
    // earlier one in use, even though currentLocale is already the new code.
    s.translationData = std::move(loaded);
}

std::string I18n::__(const std::string& key, const FormatArguments& arguments) const {
    if (S().translationData.is_null()) InitConfig();
    const nlohmann::json& data = S().translationData;
    const auto member = data.is_object() ? data.find(key) : data.end();
    if (!data.is_object() || member == data.end() || member->is_null()) {
        LogMissing("Missing translation for: " + key);
        return key;
    }
    // An object holds plural forms, and an empty one gives an empty text. With {"one": "{0} coin"}
    // under "{0} coins", 1 gives "1 coin"; 0 finds no "zero", gets the key back and still ends as
    // "0 coins", since the result is formatted below.
    const std::string result = member->is_object() && !member->empty() ? FindSingularOrPlural(key, arguments)
                               : member->is_object()                    ? std::string()
                                                                        : TextOf(*member);
    return arguments.empty() ? result : CompositeFormat(result, arguments);
}

std::string I18n::FindSingularOrPlural(const std::string& key, const FormatArguments& arguments) const {
    const nlohmann::json& data = S().translationData;
    const int count = GetCountAmount(arguments);
    const char* form = count == 0 ? "zero" : count == 1 ? "one" : "other";
    if (data.is_object()) {
        const auto entry = data.find(key);
        if (entry != data.end() && entry->is_object()) {
            const auto chosen = entry->find(form);
            if (chosen != entry->end() && !chosen->is_null()) return TextOf(*chosen);
        }
    }
    LogMissing(std::string("Missing singPlurKey:") + form + " for:" + key);
    return key;
}

int I18n::GetCountAmount(const FormatArguments& arguments) const {
    // No number to count by reads as 0, which selects "zero".
    if (arguments.empty() || !arguments.front().IsNumeric()) return 0;
    const double value = arguments.front().ToDouble();
    const double rounded = std::abs(RoundHalfToEven(value));
    // Beyond the 32-bit range (or not a number) it is simply "many".
    if (!(rounded <= static_cast<double>(std::numeric_limits<int32_t>::max()))) return 2;
    const int n = static_cast<int>(rounded);
    // Rounding alone must not make a zero or a singular: 0.5 rounds to 0 and 1.4 to 1, yet both
    // answer 2, while -1 counts as one.
    if (n == 0) return value == 0.0 ? 0 : 2;
    if (n == 1) return std::abs(value) == 1.0 ? 1 : 2;
    return n;
}

void I18n::ResetState() { S() = State{}; }

} // namespace velmor
