#pragma once
// Scenes and the scene manager: scenes are created empty or built by name
// from content, loaded single or additively, at once or over frames.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<SceneObject*>& GetRootGameObjects() const { return roots_; }
    int handle() const { return handle_; }

private:
    friend class Object;
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend struct SceneAccess;
    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);

    std::string name_;
    std::vector<SceneObject*> roots_;
    // Membership of roots_, so that adding many roots is not quadratic.
    std::unordered_set<const SceneObject*> rootSet_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
};

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load or unload that completes over frames.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Called once when the operation completes.
    void OnCompleted(std::function<void()> callback) { completed_ = std::move(callback); }

private:
    friend class SceneManager;
    std::function<void()> completed_;
    float progress_ = 0.0f;
    bool done_ = false;
};

// Fills a new scene with its content; false when no such scene exists.
using SceneBuilder = std::function<bool(Scene& scene)>;
// Looks up content for a scene name (the content loader installs one).
using SceneSource = std::function<SceneBuilder(std::string_view name)>;

class SceneManager {
public:
    static Scene* CreateScene(std::string name);
    // Loads at once; null when no builder knows the name.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static void UnloadScene(Scene* scene);

    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int index);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene that objects kept across loads move to.
    static Scene* PersistentScene();

    // Scene content by name: explicit builders first, then the source.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static void SetSceneSource(SceneSource source);
    // Build order: scene names by build index.
    static void SetBuildScenes(std::vector<std::string> names);
    static const std::vector<std::string>& buildScenes();

    // Notified after a scene finished loading (objects created and awake),
    // in the order added. A listener removed while they are being told is
    // not called after that; one added waits for the next load; one that
    // throws is logged and the others are still told.
    static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    static void RemoveSceneLoadedListener(int token);

    // The loop advances pending loads and unloads once per frame.
    static void AdvanceAsync();
    static bool HasPendingOperations();
    // Destroys every scene (application quit and process reset).
    static void DestroyAll();
    static void ResetState();
};

} // namespace engine
