/*
 * Writes and reads a flat text of name=value entries joined by '|', where a prefix in the name
 * tells the value's type. The Construct methods build one entry, leaving the joining to the
 * caller. Readers split the text anew on each call: GetSingle looks for one name, GetAll gathers a
 * whole type, and the map forms build on the list forms through ToDictionary. Nothing is escaped,
 * so names and values must not contain either separator.
 */
#include "framework/foundation/serialization/string_read.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

namespace {

constexpr char kEntrySeparator = '|';
constexpr char kValueSeparator = '=';

// Empty parts are kept, as the format's split keeps them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into text, which must outlive them. "a||b" gives "a", "" and "b", and an
    // empty text gives one empty part, so callers must cope with empty entries.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Drops each occurrence, not just a leading one. part must not be empty: the search would match at
// the same place for ever.
std::string RemoveAll(std::string_view text, std::string_view part) {
    std::string result;
    size_t start = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, start)) {
        result.append(text.substr(start, at - start));
        start = at + part.size();
    }
    result.append(text.substr(start));
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// These overloads let the templates below pick the parser from the type of value. Text is taken as
// it is, untrimmed, and cannot fail.
bool Parse(std::string_view text, float& value) { return StringRead::ParseFloat(text, value); }
bool Parse(std::string_view text, int32_t& value) { return StringRead::ParseInt(text, value); }
bool Parse(std::string_view text, bool& value) { return StringRead::ParseBool(text, value); }
bool Parse(std::string_view text, std::string& value) {
    value = std::string(text);
    return true;
}

void LogUnreadable(std::string_view name, std::string_view valueText) {
    engine::Debug::LogError("StringRead: the value \"" + std::string(valueText) + "\" of " + std::string(name) +
                            " cannot be read");
}

// The last entry holding prefix whose name part is name wins.
template <class T>
bool GetSingle(std::string_view text, std::string_view prefix, std::string_view name, T& value) {
    // Reset first, so a name that is not found leaves T{} and not the caller's old value.
    value = T{};
    bool matched = false;
    std::string_view found;
    for (std::string_view entry : Split(text, kEntrySeparator)) {
        if (!Contains(entry, prefix)) continue;
        std::vector<std::string_view> parts = Split(entry, kValueSeparator);
        // name is compared with everything before '=', so it must include the type prefix, as the
        // entries built by the Construct methods do. parts[1] ends at the next '=': "N=a=b" reads
        // as "a".
        if (parts.size() < 2 || parts[0] != name) continue;
        found = parts[1];
        matched = true;
    }
    // Parsing waits until the last match is known, so an unreadable earlier duplicate goes
    // unnoticed, while an unreadable last one gives T{} even if an earlier one was fine. The
    // result is still true then: it tells that the name was found, not that it was read.
    if (matched && !Parse(found, value)) {
        LogUnreadable(name, found);
        value = T{};
    }
    return matched;
}

template <class T>
void GetAll(std::string_view text, std::string_view prefix, std::vector<std::string>& names,
            std::vector<T>& values) {
    names.clear();
    values.clear();
    for (std::string_view entry : Split(text, kEntrySeparator)) {
        std::vector<std::string_view> parts = Split(entry, kValueSeparator);
        // The prefix is sought in the name part alone, so a value that happens to contain it does
        // not count.
        if (parts.size() < 2 || !Contains(parts[0], prefix)) continue;
        T value{};
        if (!Parse(parts[1], value)) {
            LogUnreadable(parts[0], parts[1]);
            // An unreadable entry is skipped whole, which keeps names and values the same length
            // and matching by index.
            continue;
        }
        // The names come back without their prefix, so they cannot be passed to GetSingle
        // unchanged.
        names.push_back(RemoveAll(parts[0], prefix));
        values.push_back(std::move(value));
    }
}

template <class T>
engine::OrderedMap<std::string, T> ToDictionary(const std::vector<std::string>& names,
                                                const std::vector<T>& values) {
    engine::OrderedMap<std::string, T> dictionary;
    for (size_t i = 0; i < names.size(); ++i) {
        // For "N=1|N=2" the map keeps 1 and logs the second, whereas GetSingle would answer 2.
        if (!dictionary.Insert(names[i], values[i]))
            engine::Debug::LogError("StringRead: the name " + names[i] + " appears twice; its first value is kept");
    }
    return dictionary;
}

} // namespace

std::string StringRead::ConstructFloat(std::string_view floatName, float value) {
    return std::string(kFloatPrefix) + std::string(floatName) + "=" + engine::detail::FormatNumber(value);
}

std::string StringRead::ConstructInt(std::string_view intName, int32_t value) {
    return std::string(kIntPrefix) + std::string(intName) + "=" + std::to_string(value);
}

std::string StringRead::ConstructBool(std::string_view boolName, bool value) {
    // ParseBool ignores case, so these capitalised words read back.
    return std::string(kBoolPrefix) + std::string(boolName) + "=" + (value ? "True" : "False");
}

std::string StringRead::ConstructString(std::string_view stringName, std::string_view value) {
    return std::string(kStringPrefix) + std::string(stringName) + "=" + std::string(value);
}

bool StringRead::GetFloat(std::string_view text, std::string_view name, float& value) {
    return GetSingle(text, kFloatPrefix, name, value);
}
bool StringRead::GetInt(std::string_view text, std::string_view name, int32_t& value) {
    return GetSingle(text, kIntPrefix, name, value);
}
bool StringRead::GetBool(std::string_view text, std::string_view name, bool& value) {
    return GetSingle(text, kBoolPrefix, name, value);
}
bool StringRead::GetString(std::string_view text, std::string_view name, std::string& value) {
    return GetSingle(text, kStringPrefix, name, value);
}

void StringRead::GetAllFloats(std::string_view text, std::vector<std::string>& names, std::vector<float>& values) {
    GetAll(text, kFloatPrefix, names, values);
}
void StringRead::GetAllInts(std::string_view text, std::vector<std::string>& names, std::vector<int32_t>& values) {
    GetAll(text, kIntPrefix, names, values);
}
void StringRead::GetAllBools(std::string_view text, std::vector<std::string>& names, std::vector<bool>& values) {
    GetAll(text, kBoolPrefix, names, values);
}
void StringRead::GetAllStrings(std::string_view text, std::vector<std::string>& names,
                               std::vector<std::string>& values) {
    GetAll(text, kStringPrefix, names, values);
}

// Takes entries of whatever type as raw text. The prefix stays in the name, since without it the
// value's type would be lost and names of different types could clash.
void StringRead::GetAllTyped(std::string_view text, std::vector<std::string>& names,
                             std::vector<std::string>& values) {
    names.clear();
    values.clear();
    for (std::string_view entry : Split(text, kEntrySeparator)) {
        std::vector<std::string_view> parts = Split(entry, kValueSeparator);
        if (parts.size() < 2) continue;
        names.emplace_back(parts[0]);
        values.emplace_back(parts[1]);
    }
}

// The map forms inherit the list forms' handling of bad entries and add the check for repeated
// names.
engine::OrderedMap<std::string, float> StringRead::GetAllFloats(std::string_view text) {
    std::vector<std::string> names;
    std::vector<float> values;
    GetAllFloats(text, names, values);
    return ToDictionary(names, values);
}
engine::OrderedMap<std::string, int32_t> StringRead::GetAllInts(std::string_view text) {
    std::vector<std::string> names;
    std::vector<int32_t> values;
    GetAllInts(text, names, values);
    return ToDictionary(names, values);
}
engine::OrderedMap<std::string, bool> StringRead::GetAllBools(std::string_view text) {
    std::vector<std::string> names;
    std::vector<bool> values;
    GetAllBools(text, names, values);
    return ToDictionary(names, values);
}
engine::OrderedMap<std::string, std::string> StringRead::GetAllStrings(std::string_view text) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    GetAllStrings(text, names, values);
    return ToDictionary(names, values);
}
engine::OrderedMap<std::string, std::string> StringRead::GetAllTyped(std::string_view text) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    GetAllTyped(text, names, values);
    return ToDictionary(names, values);
}

std::vector<std::string> StringRead::GetFlags(std::string_view text) {
    std::vector<std::string> flags;
    for (std::string_view entry : Split(text, kEntrySeparator)) {
        if (!Contains(entry, kFlagMarker)) continue;
        const size_t first = entry.find('*');
        const size_t second = entry.find('*', first + 1);
        // Takes what lies between the first two stars, or the rest of the entry when there is no
        // second: "*boss*" and "*boss" both give "boss".
        flags.emplace_back(entry.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                     : second - first - 1));
    }
    return flags;
}

// The whole flag must match, case included: "bos" does not find "boss".
bool StringRead::ContainsFlag(std::string_view text, std::string_view flag) {
    for (const std::string& found : GetFlags(text))
        if (found == flag) return true;
    return false;
}

bool StringRead::ParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so it is removed here and in ParseInt.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text == "NaN") {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        value = text.front() == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    // from_chars would also take spellings such as "inf" and "nan"; refusing a trailing letter
    // leaves the exact words above as the way to write them.
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text.back()))) return false;
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // All of the text must be used up, so "1.5x2" fails, and so does a number out of range such as
    // "1e50". value is written on success alone.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool StringRead::ParseInt(std::string_view text, int32_t& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Refuses leftovers and overflow alike: "12.5" stops at the dot, and "2147483648" is one past
    // the int32_t maximum.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

// Accepts the two words in any case and with surrounding spaces; "1", "0" and empty text are
// refused, with value left as it was.
bool StringRead::ParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

} // namespace kestrun
