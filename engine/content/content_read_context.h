#pragma once
// Reads the fields of one content file: references to assets are their
// content path (a JSON string), references inside the same file are the
// local id of a scene object or component ({"ref": 12}), null is null.
// Every problem is a content error naming the file and the field path.

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types/field_json.h"

namespace engine {

class Object;
struct TypeInfo;

class ContentReadContext final : public JsonReadContext {
public:
    explicit ContentReadContext(std::string file) : file_(std::move(file)) {}

    Object* ReadObjectReference(const nlohmann::json& value, const TypeInfo& expected) override;
    void Error(const std::string& message) override;

    // Registers a local id; false (and an error) when the id is taken.
    bool AddLocal(int id, Object* object);

    const std::string& file() const { return file_; }
    int errorCount() const { return errors_; }

private:
    Object* ReadAssetReference(const std::string& path);
    Object* ReadLocalReference(const nlohmann::json& id);
    // Null stays null; a found object of the wrong type is an error.
    Object* Conform(Object* found, const TypeInfo& expected, const nlohmann::json& written);

    std::string file_;
    std::unordered_map<int, Object*> locals_;
    int errors_ = 0;
};

// The registered type of object's most derived class, or null.
const TypeInfo* RegisteredTypeOf(const Object& object);
// object is a registered expected, or expected is Object itself.
bool IsInstanceOf(const Object& object, const TypeInfo& expected);

} // namespace engine
