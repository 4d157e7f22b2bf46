#include "engine/save/stored_value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::save_detail {
namespace {

// JSON has no NaN or infinities; they are stored as these texts.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

template <class Real>
Document EncodeReal(Real value) {
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    return value;
}

template <class Real>
std::optional<Real> DecodeNonFinite(const Document& value) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == kNaN) return std::numeric_limits<Real>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<Real>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<Real>::infinity();
    return std::nullopt;
}

std::optional<double> DecodeNumber(const Document& value) {
    if (value.is_number_unsigned()) return static_cast<double>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<double>(value.get<std::int64_t>());
    if (value.is_number_float()) return value.get<double>();
    return std::nullopt;
}

std::optional<std::int64_t> DecodeInteger(const Document& value) {
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

} // namespace

std::optional<bool> StoredType<bool>::Decode(const Document& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<int> StoredType<int>::Decode(const Document& value) {
    const std::optional<std::int64_t> wide = DecodeInteger(value);
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<std::int64_t> StoredType<std::int64_t>::Decode(const Document& value) { return DecodeInteger(value); }

// A float widened to double prints as 0.10000000149011612; going through the
// float's own shortest text first stores 0.1, which reads back to the same float.
// For a few floats that text, read as a double, rounds to a neighbouring float
// (double rounding); those are stored widened, which is always exact.
Document StoredType<float>::Encode(float value) {
    if (!std::isfinite(value)) return EncodeReal(value);
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, printed.ptr, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::optional<float> StoredType<float>::Decode(const Document& value) {
    if (value.is_string()) return DecodeNonFinite<float>(value);
    const std::optional<double> number = DecodeNumber(value);
    if (!number) return std::nullopt;
    // Texts just above the largest float (its own shortest text among them)
    // round down to it; beyond half a step above, the number does not fit.
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr double kHalfStepAboveMax = 0x1p103;
    const double magnitude = std::fabs(*number);
    if (magnitude >= static_cast<double>(kMax) + kHalfStepAboveMax) return std::nullopt;
    if (magnitude > static_cast<double>(kMax)) return *number > 0 ? kMax : -kMax;
    return static_cast<float>(*number);
}

Document StoredType<double>::Encode(double value) { return EncodeReal(value); }

std::optional<double> StoredType<double>::Decode(const Document& value) {
    if (value.is_string()) return DecodeNonFinite<double>(value);
    return DecodeNumber(value);
}

std::optional<std::string> StoredType<std::string>::Decode(const Document& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<std::string> StoredType<JsonText>::Decode(const Document& value) { return value.dump(); }

std::string_view EntryTypeName(const Document& entry) {
    if (!entry.is_object()) return {};
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string() || !entry.contains("value")) return {};
    return type->get_ref<const std::string&>();
}

const Document& EntryValue(const Document& entry) { return entry.at("value"); }

bool IsWritableText(std::string_view text) {
    try {
        (void)Document(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

} // namespace engine::save_detail
