#pragma once
// Small checked reads of the loader's own keys, with errors on the context.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/types/field_json.h"
#include "engine/math/vector3.h"

namespace engine {

// Pushes one part of the field path for as long as it lives.
class PathScope {
public:
    PathScope(JsonReadContext& context, std::string part) : context_(context) {
        context_.path.push_back(std::move(part));
    }
    ~PathScope() { context_.path.pop_back(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    JsonReadContext& context_;
};

inline std::string IndexPart(std::string_view name, size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// Reports every key of object that is not one of known.
void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, JsonReadContext& context);

// value as an int, or nothing when it is no integer or beyond the int range
// (a wrapped 4294967297 would alias the id 1).
std::optional<int> IntOf(const nlohmann::json& value);

// These leave out unchanged when the key is absent or of the wrong type
// (an error names the key in that case).
void ReadKey(const nlohmann::json& object, std::string_view key, std::string& out, JsonReadContext& context);
void ReadKey(const nlohmann::json& object, std::string_view key, bool& out, JsonReadContext& context);
void ReadKey(const nlohmann::json& object, std::string_view key, int& out, JsonReadContext& context);
void ReadKey(const nlohmann::json& object, std::string_view key, Vector3& out, JsonReadContext& context);

// The array at key, or null (with an error when it is there but no array).
const nlohmann::json* ArrayAt(const nlohmann::json& object, std::string_view key, JsonReadContext& context);

nlohmann::json Vector3Json(const Vector3& value);

} // namespace engine
