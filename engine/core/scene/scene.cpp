/*
 * Owns the scenes and runs their loading and unloading on one process-wide Manager. A load finds a
 * builder by name, lets it fill a scene that is still marked unloaded, then marks it loaded, wakes
 * its roots and tells the listeners. Async requests wait in a queue that AdvanceAsync works
 * through with the same LoadNow and RemoveScene that the immediate calls use. Objects run hooks
 * while they wake or die and may call back in here, so walks over scenes and roots that run hooks
 * work on copies.
 */
#include "engine/core/scene/scene.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/core/signals/closure_list.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/nearest_names.h"

namespace engine {

// The manager's helpers below fill scenes in.
struct SceneAccess {
    static void Init(Scene& scene, std::string name, int buildIndex, int handle, bool loaded) {
        scene.name_ = std::move(name);
        scene.buildIndex_ = buildIndex;
        scene.handle_ = handle;
        scene.loaded_ = loaded;
    }
    static void MarkLoaded(Scene& scene) { scene.loaded_ = true; }
};

namespace {

struct PendingOperation {
    enum class Kind { Load, Unload } kind;
    // The scene is kept by name and looked up when the operation runs.
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    // Stays 0 until the operation reaches the front of the queue and AdvanceAsync first sees it.
    int framesWaited = 0;
};

struct Manager {
    std::vector<std::unique_ptr<Scene>> scenes;
    // Not owned; RemoveScene moves it to another scene before it can dangle.
    Scene* active = nullptr;
    // Held outside scenes, so a Single load, which removes the entries of scenes, leaves it and
    // its objects alone.
    std::unique_ptr<Scene> persistent;
    std::unordered_map<std::string, SceneBuilder> builders;
    SceneSource source;
    std::vector<std::string> buildScenes;
    std::deque<PendingOperation> pending;
    // A listener that throws is logged and the others still hear the load.
    ClosureList<Scene&, LoadSceneMode> listeners;
    // Shared by created, loaded and persistent scenes. ResetState does not rewind it, so later
    // scenes get new handles; 0 is the value of a scene that has none yet.
    int nextHandle = 1;
};

Manager& M() {
    static Manager manager;
    return manager;
}

// Gives an empty function when neither a registered builder nor the source knows the name; callers
// test for that.
SceneBuilder FindBuilder(std::string_view name) {
    Manager& m = M();
    auto it = m.builders.find(std::string(name));
    if (it != m.builders.end()) return it->second;
    if (m.source) return m.source(name);
    return {};
}

void DestroySceneObjects(Scene& scene) {
    // Destroying a root takes it off the scene's own list, so the walk needs a copy. Its entries
    // are handles because a hook of one root may destroy another, which then reads as null.
    std::vector<Ref<SceneObject>> roots(scene.GetRootGameObjects().begin(), scene.GetRootGameObjects().end());
    for (const Ref<SceneObject>& root : roots)
        if (SceneObject* object = root.get()) Object::DestroyImmediate(object);
}

void RemoveScene(Scene* scene) {
    Manager& m = M();
    // The objects go while the scene still exists, because each root takes itself off the scene's
    // list as it detaches.
    DestroySceneObjects(*scene);
    // Searched after the hooks have run, since they may have changed the list. The persistent
    // scene is not in it: its objects are destroyed but the scene stays.
    auto it = std::find_if(m.scenes.begin(), m.scenes.end(), [&](const auto& s) { return s.get() == scene; });
    if (it == m.scenes.end()) return;
    m.scenes.erase(it);
    if (m.active == scene) m.active = m.scenes.empty() ? nullptr : m.scenes.front().get();
}

void NotifyLoaded(Scene& scene, LoadSceneMode mode) {
    M().listeners.RaiseEach([] { Debug::LogCurrentException(); }, scene, mode);
}

// The position in the build list, or -1 for a scene outside it: with {"Menu", "Level1"}, "Level1"
// gives 1.
int BuildIndexOf(std::string_view name) {
    const auto& names = M().buildScenes;
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Builds the scene while it is not yet loaded (no hooks run), then marks it
// loaded so that every object wakes in hierarchy order.
Scene* LoadNow(std::string_view name, LoadSceneMode mode) {
    // Looked up before any old scene is removed, so an unknown name leaves the current scenes as
    // they were.
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
        return nullptr;
    }
    Manager& m = M();
    if (mode == LoadSceneMode::Single) {
        // RemoveScene erases from m.scenes, so the pointers are collected first.
        std::vector<Scene*> old;
        for (auto& s : m.scenes) old.push_back(s.get());
        for (Scene* s : old) RemoveScene(s);
    }
    auto scene = std::make_unique<Scene>();
    Scene* raw = scene.get();
    // The false keeps objects asleep while the builder adds them: a root is active only in a
    // loaded scene.
    SceneAccess::Init(*raw, std::string(name), BuildIndexOf(name), m.nextHandle++, false);
    // Listed before the builder runs, so RemoveScene can find and free it if building fails.
    m.scenes.push_back(std::move(scene));
    bool built = false;
    try {
        // A builder that throws leaves built false and takes the same path as one that returns
        // false.
        built = builder(*raw);
    } catch (...) {
        Debug::LogCurrentException();
    }
    if (!built) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded");
        // Drops the scene together with whatever the builder had already put in it.
        RemoveScene(raw);
        return nullptr;
    }
    SceneAccess::MarkLoaded(*raw);
    // Set before the roots wake, so a hook that creates an object without naming a scene puts it
    // in the new one.
    if (m.active == nullptr || mode == LoadSceneMode::Single) m.active = raw;
    std::vector<Ref<SceneObject>> roots(raw->GetRootGameObjects().begin(), raw->GetRootGameObjects().end());
    for (const Ref<SceneObject>& root : roots)
        if (SceneObject* object = root.get()) object->RecomputeActiveInHierarchy();
    NotifyLoaded(*raw, mode);
    return raw;
}

} // namespace

void Scene::AddRoot(SceneObject* object) {
    // The set decides whether the root is new, so adding it twice leaves one entry in the ordered
    // list.
    if (rootSet_.insert(object).second) roots_.push_back(object);
}

void Scene::RemoveRoot(SceneObject* object) {
    if (rootSet_.erase(object) == 0) return;
    // Recent roots go first as a rule (unloads walk from the back).
    auto found = std::find(roots_.rbegin(), roots_.rend(), object);
    // A reverse iterator's base() lies one element further on. With roots {A, B, C} and B found,
    // found.base() is C and next(found).base() is B, the one to erase.
    if (found != roots_.rend()) roots_.erase(std::next(found).base());
}

// The scene counts as loaded from the start, so active objects put in it wake at once. It keeps
// build index -1, tells no listener and becomes active only when no scene is.
Scene* SceneManager::CreateScene(std::string name) {
    Manager& m = M();
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    scene->loaded_ = true;
    scene->handle_ = m.nextHandle++;
    Scene* raw = scene.get();
    m.scenes.push_back(std::move(scene));
    if (m.active == nullptr) m.active = raw;
    return raw;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return LoadNow(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // A name nothing builds is refused at once, naming the listed scenes the
    // caller may have meant: the operation it gets is already done, and no
    // load is queued (a real load takes a frame at least).
    if (!FindBuilder(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name" +
                        NearestSuffix(NearestNames(name, M().buildScenes)));
        operation->progress_ = 1.0f;
        operation->done_ = true;
        return operation;
    }
    M().pending.push_back({PendingOperation::Kind::Load, std::string(name), mode, operation});
    return operation;
}

// The name is checked when the operation's turn comes, so it may be a scene that a load queued
// earlier has yet to make.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    M().pending.push_back({PendingOperation::Kind::Unload, std::string(name), LoadSceneMode::Additive, operation});
    return operation;
}

void SceneManager::UnloadScene(Scene* scene) {
    if (scene != nullptr) RemoveScene(scene);
}

void SceneManager::AdvanceAsync() {
    Manager& m = M();
    if (m.pending.empty()) return;
    // Operations run in request order, one per frame; each shows half
    // progress for a frame before it completes.
    PendingOperation& op = m.pending.front();
    // Two queued operations take four calls: the first shows 0.5, then completes, then the second
    // does the same.
    if (op.framesWaited == 0) {
        op.framesWaited = 1;
        op.operation->progress_ = 0.5f;
        return;
    }
    // Taken off the queue before it runs, so hooks and listeners that queue more work see a queue
    // without it.
    PendingOperation current = std::move(op);
    m.pending.pop_front();
    if (current.kind == PendingOperation::Kind::Load) {
        LoadNow(current.name, current.mode);
    } else if (Scene* scene = GetSceneByName(current.name)) {
        RemoveScene(scene);
    } else {
        Debug::LogError("Scene '" + current.name + "' couldn't be unloaded: it is not loaded");
    }
    // Set after a failed operation too, so done means finished, not succeeded. Both values are in
    // place before the callback reads them.
    current.operation->progress_ = 1.0f;
    current.operation->done_ = true;
    if (current.operation->completed_) current.operation->completed_();
}

bool SceneManager::HasPendingOperations() { return !M().pending.empty(); }

// With no active scene this makes one, and CreateScene sets it active, so the result is not null.
Scene* SceneManager::GetActiveScene() {
    Manager& m = M();
    if (m.active == nullptr) CreateScene("Untitled");
    return m.active;
}

void SceneManager::SetActiveScene(Scene* scene) {
    // Null and a scene still being built are ignored.
    if (scene != nullptr && scene->isLoaded()) M().active = scene;
}

// Gives the first match when several scenes share the name; the persistent scene is not searched.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : M().scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) {
    for (auto& s : M().scenes)
        if (s->buildIndex() == index) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(M().scenes.size()) + (M().persistent ? 1 : 0); }

// The persistent scene takes the index after the last ordinary one: with two scenes and it,
// sceneCount is 3 and index 2 gives it.
Scene* SceneManager::GetSceneAt(int index) {
    Manager& m = M();
    if (index >= 0 && index < static_cast<int>(m.scenes.size())) return m.scenes[static_cast<size_t>(index)].get();
    if (index == static_cast<int>(m.scenes.size()) && m.persistent) return m.persistent.get();
    return nullptr;
}

Scene* SceneManager::PersistentScene() {
    Manager& m = M();
    if (!m.persistent) {
        m.persistent = std::make_unique<Scene>();
        m.persistent->name_ = "DontDestroyOnLoad";
        m.persistent->loaded_ = true;
        m.persistent->handle_ = m.nextHandle++;
    }
    return m.persistent.get();
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) { M().builders[std::move(name)] = std::move(builder); }

void SceneManager::SetSceneSource(SceneSource source) { M().source = std::move(source); }

// Scenes already loaded keep the build index they got from the earlier list.
void SceneManager::SetBuildScenes(std::vector<std::string> names) { M().buildScenes = std::move(names); }

const std::vector<std::string>& SceneManager::buildScenes() { return M().buildScenes; }

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    return M().listeners.Add(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(int token) { M().listeners.Remove(token); }

// Empties the scenes but keeps the Scene entries themselves; ResetState drops those.
void SceneManager::DestroyAll() {
    Manager& m = M();
    std::vector<Scene*> all;
    for (auto& s : m.scenes) all.push_back(s.get());
    for (Scene* s : all) DestroySceneObjects(*s);
    if (m.persistent) DestroySceneObjects(*m.persistent);
}

// Frees scenes without touching their objects. Those must be gone first, because a root's
// destructor still calls RemoveRoot on its scene.
void SceneManager::ResetState() {
    Manager& m = M();
    m.scenes.clear();
    m.persistent.reset();
    m.active = nullptr;
    m.builders.clear();
    m.source = nullptr;
    m.buildScenes.clear();
    m.pending.clear();
    m.listeners.Clear();
}

} // namespace engine
