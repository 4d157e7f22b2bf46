#pragma once
// The JSON form of described values, shared by authored content and the
// value form of saved data. Engine-object references are written and read
// by the caller's context, in the caller's own form.
//
//   numbers, bools, strings   JSON scalars (a null string reads as empty)
//   enumerations              the value's name (a number is accepted too)
//   Vector3, Quaternion, ...  {"x":..,"y":..,"z":..}, Color {"r","g","b","a"}
//   classes and structs       an object of their serialized fields by name
//   std::shared_ptr<Base>     {"$type": "ClassName", ...fields}; null for none
//   lists, arrays, sets       JSON arrays
//   dictionaries              [[key, value], ...] in insertion order
//   Ref<T>                    whatever the context writes
//
// Reading goes on past bad values: each one is reported to ctx.Error with
// ctx.path naming where it is, and the target keeps its value.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types/type_info.h"

namespace engine {

class Object;

class JsonReadContext { // supplied by the caller: content loader or value form
public:
    virtual ~JsonReadContext() = default;
    // Resolves an engine-object reference written in the caller's own form; null (and the caller logs) when it can't.
    virtual Object* ReadObjectReference(const nlohmann::json& value, const TypeInfo& expected) = 0;
    // Reports a problem with the value at the current field path; reading goes on.
    virtual void Error(const std::string& message) = 0;
    // Field path for messages, e.g. "components[2].speed"; push/pop maintained by the traits.
    std::vector<std::string> path;
};

class JsonWriteContext {
public:
    virtual ~JsonWriteContext() = default;
    virtual nlohmann::json WriteObjectReference(const Object* object) = 0;
};

// Read/write a value of a described type at address (the field's address).
bool ReadJson(const TypeInfo& type, void* address, const nlohmann::json& value, JsonReadContext& ctx);
void WriteJson(const TypeInfo& type, const void* address, nlohmann::json& out, JsonWriteContext& ctx);
// Whole objects: every serialized field by name; unknown field names -> ctx.Error("unknown field 'x'"); a wrong value type -> ctx.Error naming the field, the field keeps its value; the rest still reads.
bool ReadFields(const TypeInfo& type, void* object, const nlohmann::json& fields, JsonReadContext& ctx);
void WriteFields(const TypeInfo& type, const void* object, nlohmann::json& out, JsonWriteContext& ctx);

// ctx.path as text: "components[2].speed".
std::string FieldPathText(const std::vector<std::string>& path);

} // namespace engine
