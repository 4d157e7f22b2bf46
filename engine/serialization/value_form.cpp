/*
 * Writes a boxed value as an object holding "$type" and "value", and rebuilds a value from such
 * text. Engine objects met while writing go through SideListWriter, which emits a content path or
 * a position in the side list; SideListReader turns these back into objects, so the list must keep
 * its order between the two. Reading settles the type before it builds anything, and assigns out
 * only when a result is ready.
 */
#include "engine/serialization/value_form.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/field_json.h"
#include "engine/core/types/json_input.h"
#include "engine/serialization/asset_resolver.h"

namespace engine {
namespace {

using json = nlohmann::json;

constexpr const char* kType = "$type";
constexpr const char* kValue = "value";
constexpr const char* kRef = "$ref";
constexpr const char* kAsset = "$asset";

// Assets by content path, so that a later read finds the same asset; other
// objects by their position in the side list, once each.
class SideListWriter final : public JsonWriteContext {
public:
    // Keeps a reference and appends to the caller's list, which must outlive the writer.
    explicit SideListWriter(std::vector<Ref<Object>>& objects) : objects_(objects) {}

    json WriteObjectReference(const Object* object) override {
        if (object == nullptr) return nullptr;
        // A data asset with an empty content path could not be found again by path, so it goes to
        // the side list like other objects.
        if (const auto* asset = dynamic_cast<const DataAsset*>(object); asset != nullptr && !asset->contentPath().empty())
            return {{kAsset, asset->contentPath()}};
        // The size is taken before the append, so a new object gets the index it is about to fill.
        // A repeat leaves the map as it is and yields the first position: objects A, B, A are
        // written as 0, 1, 0.
        auto [it, added] = positions_.emplace(object, objects_.size());
        if (added) objects_.emplace_back(const_cast<Object*>(object));
        return {{kRef, it->second}};
    }

private:
    std::vector<Ref<Object>>& objects_;
    std::unordered_map<const Object*, size_t> positions_;
};

class SideListReader final : public JsonReadContext {
public:
    explicit SideListReader(const std::vector<Ref<Object>>& objects) : objects_(objects) {}

    // "$ref" is tried first and must be an integer; otherwise "$asset" must be a string. JSON null
    // is no object and would be reported as an error, which is why DeserializeValue handles a null
    // root value before calling this.
    Object* ReadObjectReference(const json& value, const TypeInfo&) override {
        if (value.is_object()) {
            auto ref = value.find(kRef);
            if (ref != value.end() && ref->is_number_integer()) return AtPosition(ref->get<int64_t>());
            auto asset = value.find(kAsset);
            if (asset != value.end() && asset->is_string()) return Asset(asset->get<std::string>());
        }
        Error("expected an object reference, got " + JsonPreview(value));
        return nullptr;
    }

    // A reference at the root has no field path, and its message then stands without a prefix.
    void Error(const std::string& message) override {
        std::string where = FieldPathText(path);
        Debug::LogWarning("Value form: " + (where.empty() ? "" : where + ": ") + message);
    }

private:
    Object* AtPosition(int64_t position) {
        // The sign is tested before the cast to unsigned. With two objects in the list, 0 and 1
        // pass, while -1 and 2 are reported and read as null.
        if (position < 0 || static_cast<uint64_t>(position) >= objects_.size()) {
            Error("side-list position " + std::to_string(position) + " is out of range (the list holds " +
                  std::to_string(objects_.size()) + ")");
            return nullptr;
        }
        Object* object = objects_[static_cast<size_t>(position)].get();
        if (object == nullptr) Error("the object at side-list position " + std::to_string(position) + " is gone");
        return object;
    }

    Object* Asset(const std::string& contentPath) {
        Object* object = ResolveAsset(contentPath);
        if (object == nullptr) Error("asset '" + contentPath + "' could not be found");
        return object;
    }

    const std::vector<Ref<Object>>& objects_;
};

// Returns false so that a caller can log and leave in one statement; Skip does the same at warning
// level.
bool Refuse(const std::string& why) {
    Debug::LogError("Value form: " + why);
    return false;
}

// A readable value of the wrong type is an entry skipped, not a damaged file.
bool Skip(const std::string& why) {
    Debug::LogWarning("Value form: " + why);
    return false;
}

} // namespace

SerializedValue SerializeValue(const Boxed& value) {
    SerializedValue form;
    // A null box is written as bare null, without a type name; on reading, the type comes from
    // expected, if given.
    if (value.IsNull()) {
        form.json = "null";
        return form;
    }
    SideListWriter writer(form.objects);
    // The JSON library reads a list of pairs that each start with a string as an object. The null
    // is a placeholder that the next statement fills.
    json root = {{kType, value.type()->fullName}, {kValue, nullptr}};
    if (value.IsEngineObject()) root[kValue] = writer.WriteObjectReference(value.object());
    else WriteJson(*value.type(), value.address(), root[kValue], writer);
    form.json = root.dump();
    return form;
}

bool DeserializeValue(std::string_view text, const std::vector<Ref<Object>>& objects, Boxed& out,
                      const TypeInfo* expected) {
    json root;
    // An empty reason means the text was parsed. A reason starting with "malformed" is replaced by
    // a plain message; others complete the sentence "the text is ...".
    if (const std::string why = ParseJsonInput(text, root); !why.empty())
        return Refuse(why.starts_with("malformed") ? "the text is not valid JSON" : "the text is " + why);
    if (root.is_null()) {
        out = expected != nullptr ? Boxed::Null(*expected) : Boxed();
        return true;
    }
    // For a root that is not an object, end() stands for "not found", and the order of the tests
    // below keeps it from being dereferenced.
    auto name = root.is_object() ? root.find(kType) : root.end();
    if (name == root.end() || !name->is_string() || !root.contains(kValue))
        return Refuse("the text holds no \"$type\" and \"value\"");
    const auto& typeName = name->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::FindByFullName(typeName);
    if (type == nullptr) return Refuse("'" + typeName + "' is not a registered type");
    // Checked before any object is created, so the text cannot choose a registered type outside
    // what the caller expects.
    if (expected != nullptr && !expected->IsAssignableFrom(*type))
        return Skip("type '" + typeName + "' is not assignable to '" + expected->fullName + "'");

    SideListReader reader(objects);
    // The key is known to exist, so the lookup inserts nothing, and typeName, which refers into
    // root, stays valid.
    const json& value = root[kValue];
    if (type->isEngineObject) {
        // Two cases give a null object: a written null, which succeeds as a typed null, and a
        // reference that could not be resolved, which fails.
        Object* object = value.is_null() ? nullptr : reader.ReadObjectReference(value, *type);
        if (object == nullptr) {
            if (!value.is_null()) return false; // the reader has said why
            out = Boxed::Null(*type);
            return true;
        }
        // A position or path says nothing about the type of what it leads to, so the run-time type
        // of the object found is compared with the type named in the text.
        const TypeInfo* actual = TypeRegistry::Find(typeid(*object));
        if (actual == nullptr || !type->IsAssignableFrom(*actual))
            return Refuse("the object '" + object->name() + "' is not a " + type->fullName);
        out = Boxed::FromObject(object);
        return true;
    }
    if (type->isAbstract || type->createShared == nullptr) return Refuse("'" + typeName + "' cannot be created");
    // The value is filled apart from out and moved over afterwards, so out never holds a half-read
    // value.
    std::shared_ptr<void> made = type->createShared();
    ReadJson(*type, made.get(), value, reader);
    out = Boxed::Adopt(*type, std::move(made));
    return true;
}

} // namespace engine
