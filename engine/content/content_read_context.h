#pragma once
// Reads the fields of one content file: references to assets are their
// content path (a JSON string), references inside the same file are the
// local id of a scene object or component ({"ref": 12}), or an object path
// under one ({"ref": 12, "at": "RopeRig.RopeController"}), null is null.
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
    // The object or component made from a form of the (expanded) file, for
    // references with "at".
    void NoteMade(const nlohmann::json& form, Object& made);
    // How messages show an id the file does not write as such (an id of a
    // template instance's objects).
    void NameId(int id, std::string shown);
    // The path part that marks a form as a template instance's root.
    void MarkInstance(const nlohmann::json& form, std::string part);
    const std::string* InstanceMark(const nlohmann::json& form) const;

    const std::string& file() const { return file_; }
    int errorCount() const { return errors_; }

private:
    Object* ReadAssetReference(const std::string& path);
    Object* ReadLocalReference(const nlohmann::json& reference);
    Object* ReadPathReference(Object* start, const nlohmann::json& at);
    std::string ShownId(int id) const;
    // Null stays null; a found object of the wrong type is an error.
    Object* Conform(Object* found, const TypeInfo& expected, const nlohmann::json& written);

    std::string file_;
    std::unordered_map<int, Object*> locals_;
    std::unordered_map<const nlohmann::json*, Object*> made_;
    std::unordered_map<const Object*, const nlohmann::json*> forms_;
    std::unordered_map<int, std::string> shownIds_;
    std::unordered_map<const nlohmann::json*, std::string> instanceMarks_;
    int errors_ = 0;
};

// The registered type of object's most derived class, or null.
const TypeInfo* RegisteredTypeOf(const Object& object);
// object is a registered expected, or expected is Object itself.
bool IsInstanceOf(const Object& object, const TypeInfo& expected);

} // namespace engine
