/*
 * Expands patterns with numbered items, such as "{0,8:F2}", into text. CompositeFormat copies
 * literal characters and hands an opened item to FormatItem, which parses index, alignment and
 * format, then passes the argument through FormatWith and Aligned. The position i is shared by
 * reference, so the parsers move the main loop forward. Errors in the pattern travel as
 * FormatFault and end in CompositeFormat, which logs them. RoundHalfToEven stands apart as a
 * numeric helper.
 */
#include "studio/localisation/format_argument.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"

namespace velmor {

namespace {

// The only exception type CompositeFormat catches, so helpers must report pattern errors with it.
struct FormatFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A bool is not an integer here, although IsNumeric accepts it.
bool IsInteger(const FormatArgument::Value& v) {
    return std::holds_alternative<int16_t>(v) || std::holds_alternative<int32_t>(v) ||
           std::holds_alternative<int64_t>(v);
}

// Call only after IsInteger: for another type the final std::get throws an exception that is not a
// FormatFault.
int64_t IntegerOf(const FormatArgument::Value& v) {
    if (const auto* i = std::get_if<int16_t>(&v)) return *i;
    if (const auto* i = std::get_if<int32_t>(&v)) return *i;
    return std::get<int64_t>(v);
}

std::string Printf(const char* format, double value, int precision) {
    // Large enough for the longest case: the greatest double has 309 integer digits, and the
    // precision is at most 99.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

// Expects fixed notation, with the sign and fraction left out of the grouping: "-1234567.50"
// becomes "-1,234,567.50".
std::string Grouped(const std::string& fixed) {
    // Inserts "," every three digits of the integer part.
    const size_t start = fixed.empty() || fixed[0] != '-' ? 0 : 1;
    size_t end = fixed.find('.');
    if (end == std::string::npos) end = fixed.size();
    std::string out = fixed.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        out += fixed[i];
        // Digits still to come before the point. A comma goes in when they form whole groups, and
        // none follows the last digit.
        const size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + fixed.substr(end);
}

std::string FormatWith(const FormatArgument& argument, const std::string& format) {
    if (format.empty()) return argument.ToString();
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    std::optional<int> precision;
    if (format.size() > 1) {
        const std::string digits = format.substr(1);
        // At most two digits are allowed, which caps the precision at 99 and means std::stoi
        // cannot fail.
        if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
            throw FormatFault("format '" + format + "' is not supported");
        precision = std::stoi(digits);
    }
    const FormatArgument::Value& v = argument.value();
    // Text, empty values and bools ignore the format letter. The precision was checked before
    // this, so "F123" is a fault even for text, while an unknown letter is not.
    if (!argument.IsNumeric() || std::holds_alternative<bool>(v)) return argument.ToString();
    const double number = argument.ToDouble();
    switch (kind) {
    case 'D': {
        if (!IsInteger(v)) throw FormatFault("format 'D' needs an integer");
        const int64_t i = IntegerOf(v);
        // The magnitude as unsigned: negating the least integer overflows.
        const uint64_t magnitude = i < 0 ? uint64_t{0} - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
        // Padding is applied to the digits before the sign is added, so -42 with "D5" gives
        // "-00042".
        std::string digits = std::to_string(magnitude);
        while (static_cast<int>(digits.size()) < precision.value_or(0)) digits.insert(0, "0");
        return (i < 0 ? "-" : "") + digits;
    }
    case 'F': return Printf("%.*f", number, precision.value_or(2));
    case 'N': return Grouped(Printf("%.*f", number, precision.value_or(2)));
    // The value is scaled before rounding: 0.256 with "P1" gives "25.6 %".
    case 'P': return Grouped(Printf("%.*f", number * 100.0, precision.value_or(2))) + " %";
    case 'E': return Printf("%.*E", number, precision.value_or(6));
    case 'X': {
        if (!IsInteger(v)) throw FormatFault("format 'X' needs an integer");
        char buffer[32];
        // kind was raised to upper case, so the original letter is consulted to choose between
        // "ff" and "FF" for 255.
        std::snprintf(buffer, sizeof buffer, format[0] == 'x' ? "%llx" : "%llX",
                      static_cast<unsigned long long>(IntegerOf(v)));
        std::string digits = buffer;
        while (static_cast<int>(digits.size()) < precision.value_or(0)) digits.insert(0, "0");
        return digits;
    }
    case 'G': return precision ? Printf("%.*G", number, *precision) : argument.ToString();
    default: throw FormatFault("format '" + format + "' is not supported");
    }
}

// A positive alignment pads on the left and a negative one on the right: "ab" with 5 becomes "
// ab", with -5 "ab   ". Longer text is never cut. The width counts bytes, not characters.
std::string Aligned(std::string text, int alignment) {
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() >= width) return text;
    const std::string pad(width - text.size(), ' ');
    return alignment < 0 ? text + pad : pad + text;
}

int ParseNumber(const std::string& text, size_t& i, bool allowSign) {
    bool negative = false;
    if (allowSign && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    const size_t start = i;
    long value = 0;
    // Stopping once the value reaches a million keeps it from overflowing; the check below then
    // rejects it, so 999999 is the largest number accepted.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 1000000) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == start || value >= 1000000) throw FormatFault("expected a number");
    return static_cast<int>(negative ? -value : value);
}

// One "{...}" item starting after the '{' at i; i ends after the '}'.
std::string FormatItem(const std::string& pattern, size_t& i, const FormatArguments& arguments) {
    // For "{1,-6:N0}" this reads index 1, then alignment -6, then format "N0". Spaces are not
    // skipped, so "{ 1}" is a fault.
    const int index = ParseNumber(pattern, i, false);
    int alignment = 0;
    if (i < pattern.size() && pattern[i] == ',') {
        ++i;
        alignment = ParseNumber(pattern, i, true);
    }
    std::string format;
    if (i < pattern.size() && pattern[i] == ':') {
        ++i;
        while (i < pattern.size() && pattern[i] != '}') format += pattern[i++];
    }
    // Reached at the end of the pattern or at an unexpected character, as in "{0" or "{0x}".
    if (i >= pattern.size() || pattern[i] != '}') throw FormatFault("an item is not closed");
    ++i;
    if (index >= static_cast<int>(arguments.size()))
        throw FormatFault("index " + std::to_string(index) + " is out of range");
    return Aligned(FormatWith(arguments[static_cast<size_t>(index)], format), alignment);
}

} // namespace

bool FormatArgument::IsNumeric() const {
    return !IsEmpty() && !std::holds_alternative<std::string>(value_);
}

// Text and empty values give 0, so ask IsNumeric first where that differs from a real zero.
double FormatArgument::ToDouble() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1.0 : 0.0;
    if (IsInteger(value_)) return static_cast<double>(IntegerOf(value_));
    if (const auto* f = std::get_if<float>(&value_)) return *f;
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    return 0.0;
}

std::string FormatArgument::ToString() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    if (IsInteger(value_)) return std::to_string(IntegerOf(value_));
    // Floats and doubles use the engine's own boxed text form, which is also what an item without
    // a format shows.
    if (const auto* f = std::get_if<float>(&value_)) return engine::Boxed::Of(*f).ToString();
    if (const auto* d = std::get_if<double>(&value_)) return engine::Boxed::Of(*d).ToString();
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    return {};
}

std::string CompositeFormat(const std::string& pattern, const FormatArguments& arguments) {
    std::string out;
    try {
        for (size_t i = 0; i < pattern.size();) {
            const char c = pattern[i];
            // Doubled braces are tested before single ones, otherwise "{{" would be read as the
            // start of an item. "{{0}}" therefore yields "{0}" without using an argument.
            if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
                out += '{';
                i += 2;
            } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
            } else if (c == '{') {
                ++i;
                out += FormatItem(pattern, i, arguments);
            } else if (c == '}') {
                throw FormatFault("a closing brace stands alone");
            } else {
                out += c;
                ++i;
            }
        }
    } catch (const FormatFault& fault) {
        engine::Debug::LogError("Format error in \"" + pattern + "\": " + fault.what());
        // Partial output is dropped and the caller gets the raw pattern, so a bad pattern stays
        // visible instead of throwing.
        return pattern;
    }
    return out;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Infinities and NaN
// come back unchanged.
double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // std::floor rounds down for negatives too, so the fraction is never negative: -2.5 has floor
    // -3 and fraction 0.5. The remainder of an odd negative floor is -1, hence the test against
    // zero instead of one.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    return rounded;
}

} // namespace velmor
