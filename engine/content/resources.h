#pragma once
// The asset store over the content root (Application::dataPath() unless
// set). Each asset or template is loaded once per path and shared:
//
//   auto* rope = Resources::Load<RopeConfig>("configs/rope.asset.json");
//   auto levels = Resources::LoadAll<LevelData>("levels");   // sorted path order
//   SceneObject* enemy = Resources::LoadTemplate("templates/enemy.template.json");
//   SceneObject::Instantiate(*enemy);
//
// A path may leave out ".asset.json" or ".template.json". Scenes load by
// name through SceneManager once InstallSceneSource ran: "Level1" is
// "scenes/Level1.scene.json", else the first "Level1.scene.json" anywhere.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"

namespace engine {

class Resources {
public:
    // Sets the root, installs the scene source and the value form's asset
    // resolver, and reads "build.json" ({"scenes": [...]}) when present.
    static void Initialize(std::string root);

    // Changing the root forgets which paths were loaded.
    static void SetContentRoot(std::string root);
    static const std::string& contentRoot();

    // The file exists (with an extension filled in when left out).
    static bool Exists(std::string_view path);
    // An asset or a template; null (logged) when it can't be loaded.
    static Object* Load(std::string_view path);
    static DataAsset* LoadAsset(std::string_view path);
    // A template object: in no scene, never updated; Instantiate copies it.
    static SceneObject* LoadTemplate(std::string_view path);
    // Every asset under folder, in sorted path order.
    static std::vector<DataAsset*> LoadAllAssets(std::string_view folder);

    // T: a data asset type, SceneObject (a template) or a component type
    // (that component of a template's root).
    template <class T>
    static T* Load(std::string_view path);
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder);

    // The content path of a loaded asset or template; empty for others.
    static std::string PathOf(const Object& object);

    // The scene file for a scene name, if any.
    static std::optional<std::string> ScenePath(std::string_view name);
    static void InstallSceneSource();
    // Reads "build.json" into the scene manager's build order.
    static std::vector<std::string> LoadBuildSettings();

    // A reader for another kind of content file, chosen by the file name's
    // ending (".graph.json"); its objects are cached like assets. Loaded by
    // Load(path). The reader logs its own errors and answers null.
    using FileReader = Object* (*)(const std::string& root, const std::string& path);
    static void RegisterFileReader(std::string suffix, FileReader reader);

    // Forgets loaded paths; the objects themselves stay alive.
    static void ClearCache();

private:
    static void ReportWrongType(std::string_view path, const Object& found, std::string_view expected);
    template <class T>
    static std::string_view NameOf();
};

template <class T>
std::string_view Resources::NameOf() {
    const TypeInfo* type = TypeRegistry::Of<T>();
    return type != nullptr ? std::string_view(type->name) : std::string_view("the requested type");
}

template <class T>
T* Resources::Load(std::string_view path) {
    Object* found = nullptr;
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        found = LoadAsset(path);
    } else {
        static_assert(std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>,
                      "Load reads data assets, templates and components of templates");
        SceneObject* root = LoadTemplate(path);
        if constexpr (std::is_same_v<T, SceneObject>) return root;
        if (root != nullptr) {
            if (T* component = root->GetComponent<T>()) return component;
            ReportWrongType(path, *root, NameOf<T>());
        }
        return nullptr;
    }
    if (found == nullptr) return nullptr;
    if (T* typed = dynamic_cast<T*>(found)) return typed;
    ReportWrongType(path, *found, NameOf<T>());
    return nullptr;
}

template <class T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
    static_assert(std::is_base_of_v<DataAsset, T>, "LoadAll reads data assets");
    std::vector<T*> out;
    for (DataAsset* asset : LoadAllAssets(folder))
        if (T* typed = dynamic_cast<T*>(asset)) out.push_back(typed);
    return out;
}

} // namespace engine
