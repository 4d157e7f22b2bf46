#pragma once
// The argument of a translated text: one of the value kinds the texts are
// filled from, with the tests the plural choice needs.
//
//   I18n::Instance().__("{0} coins", {FormatArgument(3)});

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velmor {

class FormatArgument {
public:
    using Value = std::variant<std::monostate, bool, int16_t, int32_t, int64_t, float, double, std::string>;

    FormatArgument() = default;
    FormatArgument(bool value) : value_(value) {}
    FormatArgument(int16_t value) : value_(value) {}
    FormatArgument(int32_t value) : value_(value) {}
    FormatArgument(int64_t value) : value_(value) {}
    FormatArgument(float value) : value_(value) {}
    FormatArgument(double value) : value_(value) {}
    FormatArgument(std::string value) : value_(std::move(value)) {}
    FormatArgument(const char* value) : value_(std::string(value)) {}

    const Value& value() const { return value_; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    // Integers, floating-point numbers and booleans; never texts or an empty value.
    bool IsNumeric() const;
    // The numeric value (booleans as 1 and 0); 0 for others.
    double ToDouble() const;
    // The default text form: "True"/"False", decimal integers, shortest floats, "" for none.
    std::string ToString() const;

private:
    Value value_;
};

using FormatArguments = std::vector<FormatArgument>;

// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for
// braces. Formats: D (digits), F and N (decimals, N grouped), X (hex), E,
// P, G. A malformed pattern, an index out of range or an unknown format is
// logged and the pattern comes back unfilled.
std::string CompositeFormat(const std::string& pattern, const FormatArguments& arguments);

// Nearest integer, halves to even, in double precision.
double RoundHalfToEven(double value);

} // namespace velmor
