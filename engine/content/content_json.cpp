/*
 * Reads single keys out of a JSON object with type checks, reporting problems on the
 * JsonReadContext. The ReadKey overloads share one pattern: look the key up, return when it is
 * absent, then open a PathScope so that an error names the key. A default that the caller puts in
 * out beforehand therefore survives both a missing and a mistyped value.
 */
#include "engine/content/content_json.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// The pointer leads into object, so it holds only while that JSON is alive and unchanged.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, JsonReadContext& context) {
    // One call can report several keys; each error stands at the object's own path, and the
    // message names the key.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            context.Error("unknown key '" + it.key() + "'");
}

std::optional<int> IntOf(const nlohmann::json& value) {
    // Unsigned is tested first because is_number_integer is true for unsigned values too, and
    // 18446744073709551615 read as int64_t would turn into -1. A float such as 3.0 matches neither
    // branch and gives nothing.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (std::in_range<int>(number)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (std::in_range<int>(number)) return static_cast<int>(number);
    }
    return std::nullopt;
}

void ReadKey(const nlohmann::json& object, std::string_view key, std::string& out, JsonReadContext& context) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return;
    PathScope scope(context, std::string(key));
    if (value->is_string()) {
        out = value->get<std::string>();
    } else {
        context.Error("expected a string");
    }
}

void ReadKey(const nlohmann::json& object, std::string_view key, bool& out, JsonReadContext& context) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return;
    PathScope scope(context, std::string(key));
    if (value->is_boolean()) {
        out = value->get<bool>();
    } else {
        context.Error("expected true or false");
    }
}

void ReadKey(const nlohmann::json& object, std::string_view key, int& out, JsonReadContext& context) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return;
    PathScope scope(context, std::string(key));
    if (const std::optional<int> number = IntOf(*value)) {
        out = *number;
    } else {
        context.Error("expected an integer");
    }
}

void ReadKey(const nlohmann::json& object, std::string_view key, Vector3& out, JsonReadContext& context) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return;
    PathScope scope(context, std::string(key));
    if (!value->is_object()) {
        context.Error("expected a vector {\"x\", \"y\", \"z\"}");
        return;
    }
    CheckKeys(*value, {"x", "y", "z"}, context);
    // Works on a copy, so a bad part leaves out wholly unchanged, while a missing part keeps its
    // old value: {"y": 2} over (0, 0, -10) gives (0, 2, -10).
    Vector3 read = out;
    float* parts[] = {&read.x, &read.y, &read.z};
    const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json* part = Find(*value, names[i]);
        if (part == nullptr) continue;
        if (!part->is_number()) {
            PathScope inner(context, names[i]);
            context.Error("expected a number");
            return;
        }
        *parts[i] = part->get<float>();
    }
    out = read;
}

const nlohmann::json* ArrayAt(const nlohmann::json& object, std::string_view key, JsonReadContext& context) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return nullptr;
    if (!value->is_array()) {
        // The scope is opened just for the error; a caller that walks the array pushes its own
        // parts, such as objects[3].
        PathScope scope(context, std::string(key));
        context.Error("expected an array");
        return nullptr;
    }
    return value;
}

nlohmann::json Vector3Json(const Vector3& value) { return {{"x", value.x}, {"y", value.y}, {"z", value.z}}; }

} // namespace engine
