/*
 * Turns content paths into shared engine objects. A path is normalized and given its extension,
 * then looked up in one static store; on a miss it goes to the loader for its kind of file, and
 * the new object is stored under the resolved path. Load picks the loader by extension, with
 * registered readers taking the other .json kinds. Scene names go another way: ScenePath finds the
 * file and a builder handed to SceneManager reads it, so scenes never enter the store. Set the
 * root before loading, because changing it empties the store.
 */
#include "engine/content/resources.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"
#include "engine/content/content_loader.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/serialization/asset_resolver.h"

namespace engine {
namespace {

constexpr std::string_view kAssetSuffix = ".asset.json";
constexpr std::string_view kTemplateSuffix = ".template.json";
constexpr std::string_view kSceneSuffix = ".scene.json";

struct Store {
    std::string root; // empty: Application::dataPath()
    std::unordered_map<std::string, Ref<Object>> loaded;
    // Scene file name -> its first path in the listing, for sceneIndexRoot.
    std::unordered_map<std::string, std::string> sceneIndex;
    std::string sceneIndexRoot;
};

// Readers of other content files; registered once, kept across resets.
std::vector<std::pair<std::string, Resources::FileReader>>& FileReaders() {
    static std::vector<std::pair<std::string, Resources::FileReader>> readers;
    return readers;
}

Object* LoadOtherFile(const std::string& path);

void ResetStore();

// The first use registers ResetStore as a reset hook. ResetStore calls S() itself, which doesn't
// register it again because hooked is already true by then.
Store& S() {
    static Store store;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        AddResetHook(&ResetStore);
    }
    return store;
}

void ResetStore() {
    S().root.clear();
    S().loaded.clear();
    S().sceneIndex.clear();
    S().sceneIndexRoot.clear();
}

const std::string& Root() { return S().root.empty() ? Application::dataPath() : S().root; }

// Listing order decides between two scenes of one name, as a walk would.
void IndexSceneFiles() {
    Store& store = S();
    store.sceneIndex.clear();
    store.sceneIndexRoot = Root();
    for (const std::string& path : ListContentFiles(Root(), {}, kSceneSuffix)) {
        const size_t slash = path.rfind('/');
        // The key is the bare file name: "levels/a/Level1.scene.json" is stored under
        // "Level1.scene.json". emplace keeps the entry already there, so the first path listed
        // wins.
        store.sceneIndex.emplace(slash == std::string::npos ? path : path.substr(slash + 1), path);
    }
}

// The stored form of path, with the extension filled in when left out;
// nothing (logged) when the path leaves the content folder.
std::optional<std::string> Resolve(std::string_view path) {
    std::optional<std::string> normal = NormalizeContentPath(path);
    if (!normal) {
        LogContentError(path, {}, "the path is not inside the content folder");
        return std::nullopt;
    }
    if (EndsWith(*normal, ".json")) return normal;
    // "configs/rope" becomes "configs/rope.asset.json" if that file exists, else
    // "configs/rope.template.json" if that one does. With both present the asset wins.
    for (std::string_view suffix : {kAssetSuffix, kTemplateSuffix}) {
        std::string candidate = *normal + std::string(suffix);
        if (ContentFileExists(Root(), candidate)) return candidate;
    }
    // With neither file there, the asset name is passed on, so the failure comes up in the asset
    // loader under a full file name.
    return *normal + std::string(kAssetSuffix);
}

Object* Cached(const std::string& path) {
    auto it = S().loaded.find(path);
    return it == S().loaded.end() ? nullptr : it->second.get();
}

void Remember(const std::string& path, Object& object) { S().loaded[path] = Ref<Object>(&object); }

} // namespace

void Resources::Initialize(std::string root) {
    SetContentRoot(std::move(root));
    InstallSceneSource();
    // Saved values name assets by path; they come back through the store.
    SetAssetResolver([](std::string_view path) { return Load(path); });
    LoadBuildSettings();
}

void Resources::SetContentRoot(std::string root) {
    S().root = std::move(root);
    // The scene index isn't cleared here; ScenePath notices a new root by comparing it with
    // sceneIndexRoot.
    S().loaded.clear();
}

const std::string& Resources::contentRoot() { return Root(); }

bool Resources::Exists(std::string_view path) {
    std::optional<std::string> normal = NormalizeContentPath(path);
    if (!normal) return false;
    if (ContentFileExists(Root(), *normal)) return true;
    return !EndsWith(*normal, ".json") && (ContentFileExists(Root(), *normal + std::string(kAssetSuffix)) ||
                                           ContentFileExists(Root(), *normal + std::string(kTemplateSuffix)));
}

Object* Resources::Load(std::string_view path) {
    std::optional<std::string> resolved = Resolve(path);
    if (!resolved) return nullptr;
    // These two suffixes are tested before the registered readers, so a reader registered for
    // either one isn't reached from here.
    if (EndsWith(*resolved, kTemplateSuffix)) return LoadTemplate(*resolved);
    if (EndsWith(*resolved, kAssetSuffix)) return LoadAsset(*resolved);
    return LoadOtherFile(*resolved);
}

void Resources::RegisterFileReader(std::string suffix, FileReader reader) {
    for (auto& entry : FileReaders())
        if (entry.first == suffix) {
            // Registering a suffix again swaps the reader but keeps its place in the search order.
            // Objects the old reader made stay in the store.
            entry.second = reader;
            return;
        }
    FileReaders().emplace_back(std::move(suffix), reader);
}

namespace {

Object* LoadOtherFile(const std::string& path) {
    if (Object* cached = Cached(path)) return cached;
    // The first suffix that fits wins: if ".json" was registered before ".graph.json", its reader
    // takes "a.graph.json" too.
    for (const auto& [suffix, reader] : FileReaders()) {
        if (!EndsWith(path, suffix)) continue;
        Object* made = reader(Root(), path);
        // A null result isn't stored, so the next Load of this path calls the reader again.
        if (made != nullptr) Remember(path, *made);
        return made;
    }
    LogContentError(path, {}, "not an asset or template file");
    return nullptr;
}

} // namespace

DataAsset* Resources::LoadAsset(std::string_view path) {
    std::optional<std::string> resolved = Resolve(path);
    if (!resolved) return nullptr;
    // All kinds of content share the store, so a hit can be of another type. That is reported, and
    // the file isn't read again.
    if (Object* cached = Cached(*resolved)) {
        if (auto* asset = dynamic_cast<DataAsset*>(cached)) return asset;
        ReportWrongType(*resolved, *cached, "DataAsset");
        return nullptr;
    }
    // The loader stores the object through this callback. The key is the resolved path, so
    // "configs/rope" and "configs/rope.asset.json" share one entry.
    return LoadAssetFile(Root(), *resolved, [&](Object& made) { Remember(*resolved, made); });
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    std::optional<std::string> resolved = Resolve(path);
    if (!resolved) return nullptr;
    if (Object* cached = Cached(*resolved)) {
        if (auto* object = dynamic_cast<SceneObject*>(cached)) return object;
        ReportWrongType(*resolved, *cached, "SceneObject");
        return nullptr;
    }
    return LoadTemplateFile(Root(), *resolved, [&](Object& made) { Remember(*resolved, made); });
}

std::vector<DataAsset*> Resources::LoadAllAssets(std::string_view folder) {
    std::vector<DataAsset*> out;
    // An empty folder stands for the whole content root and skips normalization.
    std::optional<std::string> normal = folder.empty() ? std::string() : NormalizeContentPath(folder);
    if (!normal) {
        LogContentError(folder, {}, "the folder is not inside the content folder");
        return out;
    }
    for (const std::string& path : ListContentFiles(Root(), *normal, kAssetSuffix))
        if (DataAsset* asset = LoadAsset(path)) out.push_back(asset);
    return out;
}

std::string Resources::PathOf(const Object& object) {
    // An asset that carries its path can answer even after ClearCache. Other objects are found by
    // address in a walk over the store, so they have no path once it is cleared.
    if (const auto* asset = dynamic_cast<const DataAsset*>(&object); asset != nullptr && !asset->contentPath().empty())
        return asset->contentPath();
    for (const auto& [path, ref] : S().loaded)
        if (ref.get() == &object) return path;
    return {};
}

std::optional<std::string> Resources::ScenePath(std::string_view name) {
    // A scene name is content, as a save name is: it may not leave the folder.
    const std::optional<std::string> normal = NormalizeContentPath(name);
    // A name that normalizing would change is refused, so a scene can't be asked for by several
    // spellings.
    if (!normal || *normal != name || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        Debug::LogError("Scene name '" + std::string(name) + "' is not a name inside the content folder; not loaded");
        return std::nullopt;
    }
    const std::string fileName = std::string(name) + std::string(kSceneSuffix);
    const std::string usual = "scenes/" + fileName;
    if (ContentFileExists(Root(), usual)) return usual;
    // Walking the content tree costs more than loading a small level, so the
    // scene files are indexed once; a miss looks again (a file added since).
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 || S().sceneIndexRoot != Root()) IndexSceneFiles();
        // Index keys hold no slash, so a name such as "a/Level1" can be found under "scenes/" but
        // not here.
        if (auto found = S().sceneIndex.find(fileName); found != S().sceneIndex.end()) {
            // An indexed file may have been deleted since; the loop then goes on to the second
            // pass, which lists the files afresh.
            if (ContentFileExists(Root(), found->second)) return found->second;
        }
    }
    return std::nullopt;
}

void Resources::InstallSceneSource() {
    SceneManager::SetSceneSource([](std::string_view name) -> SceneBuilder {
        std::optional<std::string> path = ScenePath(name);
        if (!path) return {};
        // The path is copied into the builder because the builder outlives this call. The root is
        // read when the builder runs.
        return [file = *path](Scene& scene) { return LoadSceneFile(Root(), file, scene); };
    });
}

std::vector<std::string> Resources::LoadBuildSettings() {
    std::vector<std::string> scenes;
    const std::string path = "build.json";
    // The early returns leave the scene manager's build order as it was, and a missing file isn't
    // an error.
    if (!ContentFileExists(Root(), path)) return scenes;
    nlohmann::json document;
    if (!ReadContentFile(Root(), path, document)) return scenes;
    auto it = document.find("scenes");
    if (it == document.end() || !it->is_array()) {
        LogContentError(path, "scenes", "expected an array of scene names");
        return scenes;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& name = (*it)[i];
        if (name.is_string()) {
            // Entries that aren't strings are dropped and later ones move up: ["A", 3, "B"] puts B
            // at index 1.
            scenes.push_back(name.get<std::string>());
        } else {
            LogContentError(path, "scenes[" + std::to_string(i) + "]", "expected a scene name");
        }
    }
    SceneManager::SetBuildScenes(scenes);
    return scenes;
}

// A later load of the same path runs its loader again, so it doesn't return the pointer handed out
// before.
void Resources::ClearCache() { S().loaded.clear(); }

void Resources::ReportWrongType(std::string_view path, const Object& found, std::string_view expected) {
    LogContentError(path, {}, "the content is a " + std::string(found.TypeName()) + ", not a " + std::string(expected));
}

} // namespace engine
