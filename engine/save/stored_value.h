#pragma once
// The typed form of one stored value: {"type": "int", "value": 5}. The type
// name travels with the value, so a load can tell a value of another type
// from a missing one. Internal to the save folder (it shows the JSON library).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::save_detail {

// Ordered, so that a file keeps its entries (and stored JSON text its members)
// in the order they were written.
using Document = nlohmann::ordered_json;

// Raw JSON text stored as a value (the value form of the serializer).
struct JsonText {
    Document value;
};

template <class T>
struct StoredType;

template <>
struct StoredType<bool> {
    static constexpr std::string_view kName = "bool";
    static Document Encode(bool value) { return value; }
    static std::optional<bool> Decode(const Document& value);
};

template <>
struct StoredType<int> {
    static constexpr std::string_view kName = "int";
    static Document Encode(int value) { return value; }
    static std::optional<int> Decode(const Document& value);
};

template <>
struct StoredType<std::int64_t> {
    static constexpr std::string_view kName = "long";
    static Document Encode(std::int64_t value) { return value; }
    static std::optional<std::int64_t> Decode(const Document& value);
};

template <>
struct StoredType<float> {
    static constexpr std::string_view kName = "float";
    static Document Encode(float value);
    static std::optional<float> Decode(const Document& value);
};

template <>
struct StoredType<double> {
    static constexpr std::string_view kName = "double";
    static Document Encode(double value);
    static std::optional<double> Decode(const Document& value);
};

template <>
struct StoredType<std::string> {
    static constexpr std::string_view kName = "string";
    static Document Encode(std::string_view value) { return std::string(value); }
    static std::optional<std::string> Decode(const Document& value);
};

template <>
struct StoredType<JsonText> {
    static constexpr std::string_view kName = "json";
    static Document Encode(const JsonText& text) { return text.value; }
    // The stored value written back as compact JSON text.
    static std::optional<std::string> Decode(const Document& value);
};

template <class T, class Value>
Document MakeEntry(const Value& value) {
    return Document{{"type", std::string(StoredType<T>::kName)}, {"value", StoredType<T>::Encode(value)}};
}

// The entry's type name; empty when the entry is not in the typed form.
std::string_view EntryTypeName(const Document& entry);
// The entry's value; call only after EntryTypeName gave a name.
const Document& EntryValue(const Document& entry);

// Whether text can be written into a file: the JSON writer takes UTF-8 only.
bool IsWritableText(std::string_view text);

} // namespace engine::save_detail
