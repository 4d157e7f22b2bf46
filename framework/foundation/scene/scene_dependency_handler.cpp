/*
 * Checks a scene's dependencies as it awakes and, at the first one missing, starts a round of
 * loading mock scenes followed by the scene itself. The round outlives the handler that began it,
 * because the single-mode load replaces that handler's scene. Its state is therefore static, and
 * the reloaded scene's handler reads it to tell a second attempt from a first.
 */
#include "framework/foundation/scene/scene_dependency_handler.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/base/reset_hook.h"
#include "framework/foundation/scene/scene_registry.h"

namespace kestrun {

void SceneDependencyHandler::ResetState() {
    MockLoadList_.clear();
    ReloadedScene_.clear();
    pendingReload_.clear();
}

void SceneDependencyHandler::Awake() {
    AddResetHookOnce<&SceneDependencyHandler::ResetState>();
    if (!sceneDependencyList_) return;
    const engine::Scene* scene = sceneObject()->scene();
    const std::string sceneName = scene != nullptr ? scene->name() : std::string();
    const std::vector<SceneDependency>& dependencies = sceneDependencyList_->SceneDependencies();
    for (const SceneDependency& dependency : dependencies) {
        if (!SceneRegistry::ContainsScene(dependency.RealScene)) {
            // If scene A asked for its mocks and wakes again with a dependency still missing,
            // pendingReload_ is "A" and the round ends here rather than repeating.
            if (pendingReload_ == sceneName) {
                engine::Debug::LogError("The scene " + dependency.RealScene + " needed by " + sceneName +
                                            " is still missing after its mock scene " + dependency.MockScene +
                                            " was loaded; the mock scene must register under " +
                                            dependency.RealScene + ".",
                                        this);
                pendingReload_.clear();
                return;
            }
            ReloadedScene_ = sceneName;
            // The whole list is queued, not just the missing entry, since the single-mode load
            // also drops dependencies that were already loaded.
            MockLoadList_.insert(MockLoadList_.end(), dependencies.begin(), dependencies.end());
            MockSceneDependencies();
            return;
        }
        if (showCheckoutLogs_) engine::Debug::Log("Checkout " + dependency.RealScene, this);
    }
    // Success ends the round, so a later failure of this scene may start a new one.
    if (pendingReload_ == sceneName) pendingReload_.clear();
}

void SceneDependencyHandler::MockSceneDependencies() {
    if (MockLoadList_.empty()) return;
    engine::SceneManager::LoadSceneAsync(MockLoadList_.front().MockScene, engine::LoadSceneMode::Single);
    for (size_t i = 1; i < MockLoadList_.size(); ++i)
        engine::SceneManager::LoadSceneAsync(MockLoadList_[i].MockScene, engine::LoadSceneMode::Additive);
    MockLoadList_.clear();
    // The scene is requested after its mocks because its handler looks for their registrations on
    // waking.
    engine::SceneManager::LoadSceneAsync(ReloadedScene_, engine::LoadSceneMode::Additive);
    pendingReload_ = ReloadedScene_;
}

} // namespace kestrun
