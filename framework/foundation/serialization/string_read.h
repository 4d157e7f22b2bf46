#pragma once
// Reader and writer of a small key-value text format that packs typed,
// named values and flags into one string:
//
//   f*speed=1.5|i*lives=3|b*boss=True|s*title=Deep|flag*Mini
//
// Entries are split at every "|" and each entry at every "=", so neither
// character can be part of a name or a value. A value entry is a type
// prefix ("f*", "i*", "b*", "s*"), a name, "=" and the value text; a flag
// entry is any entry holding "flag*". The constructors write one entry;
// callers join entries with "|".
//
// The single-value getters compare the whole name part, prefix included
// (GetFloat(text, "f*speed", v)), and the last matching entry wins; the
// list readers strip the prefix from the names they return.
//
// Numbers are written and read in one fixed form (shortest round-trip text,
// "." as decimal mark) whatever the machine's locale, so text written on
// one device reads the same on another.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/containers/ordered_map.h"

namespace kestrun {

struct StringRead final {
    StringRead() = delete;

    static constexpr std::string_view kFloatPrefix = "f*";
    static constexpr std::string_view kIntPrefix = "i*";
    static constexpr std::string_view kBoolPrefix = "b*";
    static constexpr std::string_view kStringPrefix = "s*";
    static constexpr std::string_view kFlagMarker = "flag*";

    static std::string ConstructFloat(std::string_view floatName, float value);
    static std::string ConstructInt(std::string_view intName, int32_t value);
    static std::string ConstructBool(std::string_view boolName, bool value);
    static std::string ConstructString(std::string_view stringName, std::string_view value);

    // True when an entry's name part equals name. A matched text that does
    // not parse logs an error and leaves the neutral value (0, false); no
    // match leaves it too.
    static bool GetFloat(std::string_view text, std::string_view name, float& value);
    static bool GetInt(std::string_view text, std::string_view name, int32_t& value);
    static bool GetBool(std::string_view text, std::string_view name, bool& value);
    // Empty text when nothing matched.
    static bool GetString(std::string_view text, std::string_view name, std::string& value);

    // Every entry of the type, in entry order, prefix removed from the
    // names. Entries without "=" carry no value and are left out; a value
    // that does not parse is logged and left out with its name.
    static void GetAllFloats(std::string_view text, std::vector<std::string>& names, std::vector<float>& values);
    static void GetAllInts(std::string_view text, std::vector<std::string>& names, std::vector<int32_t>& values);
    static void GetAllBools(std::string_view text, std::vector<std::string>& names, std::vector<bool>& values);
    static void GetAllStrings(std::string_view text, std::vector<std::string>& names,
                              std::vector<std::string>& values);
    // Every entry with a value, name part kept whole, unfiltered.
    static void GetAllTyped(std::string_view text, std::vector<std::string>& names,
                            std::vector<std::string>& values);

    // The same as dictionaries in entry order. A name met twice is logged
    // and keeps its first value.
    static engine::OrderedMap<std::string, float> GetAllFloats(std::string_view text);
    static engine::OrderedMap<std::string, int32_t> GetAllInts(std::string_view text);
    static engine::OrderedMap<std::string, bool> GetAllBools(std::string_view text);
    static engine::OrderedMap<std::string, std::string> GetAllStrings(std::string_view text);
    static engine::OrderedMap<std::string, std::string> GetAllTyped(std::string_view text);

    // The flag names, in entry order: the text between an entry's first and
    // second "*" (or after the first when there is no second).
    static std::vector<std::string> GetFlags(std::string_view text);
    static bool ContainsFlag(std::string_view text, std::string_view flag);

    // The value parsers of the format; false for text that does not parse.
    static bool ParseFloat(std::string_view text, float& value);
    static bool ParseInt(std::string_view text, int32_t& value);
    static bool ParseBool(std::string_view text, bool& value);
};

} // namespace kestrun
