/*
 * Loads a scene, a template or a data asset from one JSON file. Each loader parses the file, opens
 * a ContentReadContext for it and checks the top-level keys. Scenes and templates have their
 * template instances expanded before a HierarchyReader reads the objects and is finished; an asset
 * is created from its registered type and has its fields read directly. A file that cannot be
 * parsed stops the load, while many later problems are logged and loading goes on.
 */
#include "engine/content/content_loader.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_file.h"
#include "engine/content/content_json.h"
#include "engine/content/content_read_context.h"
#include "engine/content/hierarchy_reader.h"
#include "engine/content/object_factory.h"
#include "engine/content/template_instances.h"
#include "engine/core/scene/content_origin.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_registry.h"

namespace engine {
namespace {

// "configs/rope.asset.json" -> "rope"
std::string StemOf(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole path is kept.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
}

const TypeInfo* ReadAssetType(const nlohmann::json& document, ContentReadContext& context) {
    std::string typeName;
    ReadKey(document, "type", typeName, context);
    // Opened after ReadKey, which pushes "type" itself; opened earlier, that error would be placed
    // at type.type. A mistyped value leaves typeName empty, so it also gets the error below.
    PathScope scope(context, "type");
    if (typeName.empty()) {
        context.Error("an asset needs its \"type\"");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::FindByName(typeName);
    if (type == nullptr) {
        context.Error(TypeRegistry::UnknownTypeMessage(typeName));
        return nullptr;
    }
    // The static_cast to DataAsset in LoadAssetFile depends on this check.
    if (!type->isDataAsset) {
        context.Error("'" + typeName + "' is not a data asset type");
        return nullptr;
    }
    return type;
}

} // namespace

bool LoadSceneFile(const std::string& root, const std::string& path, Scene& scene) {
    nlohmann::json document;
    if (!ReadContentFile(root, path, document)) return false;
    // Set once the file has parsed, so a failed read leaves the scene's origin alone.
    SetSceneOrigin(scene, path);
    ContentReadContext context(path);
    CheckKeys(document, {"objects"}, context);
    ExpandTemplateInstances(root, document, "objects", context);
    HierarchyReader reader(context);
    if (const nlohmann::json* objects = ArrayAt(document, "objects", context)) {
        for (size_t i = 0; i < objects->size(); ++i) {
            PathScope scope(context, IndexPart("objects", i));
            reader.ReadObject((*objects)[i], &scene, nullptr);
        }
    }
    // Follows the whole loop, so each entry of the array has been through ReadObject by then.
    reader.Finish();
    // True means the file was parsed; content errors in it may still have been logged.
    return true;
}

SceneObject* LoadTemplateFile(const std::string& root, const std::string& path, const OnContentCreated& onCreated) {
    nlohmann::json document;
    if (!ReadContentFile(root, path, document)) return nullptr;
    ContentReadContext context(path);
    CheckKeys(document, {"root"}, context);
    auto it = document.find("root");
    if (it == document.end()) {
        context.Error("a template needs its \"root\" object");
        return nullptr;
    }
    ExpandTemplateInstances(root, document, "root", context);
    HierarchyReader reader(context);
    SceneObject* object = nullptr;
    {
        PathScope scope(context, "root");
        object = reader.ReadObject(*it, nullptr, nullptr);
    }
    if (object == nullptr) return nullptr;
    // Runs ahead of Finish, so a reference back to this template that is met there can find the
    // object.
    if (onCreated) onCreated(*object);
    reader.Finish();
    return object;
}

DataAsset* LoadAssetFile(const std::string& root, const std::string& path, const OnContentCreated& onCreated) {
    nlohmann::json document;
    if (!ReadContentFile(root, path, document)) return nullptr;
    ContentReadContext context(path);
    CheckKeys(document, {"type", "name", "fields"}, context);
    const TypeInfo* type = ReadAssetType(document, context);
    if (type == nullptr) return nullptr;
    std::string whyNot;
    Object* made = CreateObjectOfType(*type, whyNot);
    if (made == nullptr) {
        PathScope scope(context, "type");
        context.Error(whyNot);
        return nullptr;
    }
    auto* asset = static_cast<DataAsset*>(made);
    // The file stem is the default: ReadKey leaves it in place when "name" is absent or not a
    // string.
    std::string name = StemOf(path);
    ReadKey(document, "name", name, context);
    asset->SetName(name);
    asset->SetContentPath(path);
    if (onCreated) onCreated(*asset);
    if (auto it = document.find("fields"); it != document.end()) {
        if (it->is_object()) {
            // dynamic_cast<void*> gives the address of the most derived object, which is the one
            // *type describes; its DataAsset part need not start there.
            ReadFields(*type, dynamic_cast<void*>(asset), *it, context);
        } else {
            PathScope scope(context, "fields");
            context.Error("expected an object of field values");
        }
    }
    // Both calls come after the fields, so they see the loaded values; they also run when "fields"
    // is missing or not an object.
    NotifyAfterDeserialize(asset);
    asset->RunCreationHook();
    return asset;
}

} // namespace engine
