#include "framework/foundation/scene/scene_dependency_handler.h"

#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "framework/foundation/base/reset_hook.h"
#include "framework/foundation/scene/scene_registry.h"

namespace kestrun {

void SceneDependencyHandler::ResetState() {
    _MockLoadList.clear();
    _ReloadedScene.clear();
    pendingReload_.clear();
}

void SceneDependencyHandler::Awake() {
    AddResetHookOnce<&SceneDependencyHandler::ResetState>();
    if (!_sceneDependencyList) return;
    const engine::Scene* scene = sceneObject()->scene();
    const std::string sceneName = scene != nullptr ? scene->name() : std::string();
    const std::vector<SceneDependency>& dependencies = _sceneDependencyList->SceneDependencies();
    for (const SceneDependency& dependency : dependencies) {
        if (!SceneRegistry::ContainsScene(dependency.RealScene)) {
            if (pendingReload_ == sceneName) {
                engine::Debug::LogError("The scene " + dependency.RealScene + " needed by " + sceneName +
                                            " is still missing after its mock scene " + dependency.MockScene +
                                            " was loaded; the mock scene must register under " +
                                            dependency.RealScene + ".",
                                        this);
                pendingReload_.clear();
                return;
            }
            _ReloadedScene = sceneName;
            _MockLoadList.insert(_MockLoadList.end(), dependencies.begin(), dependencies.end());
            MockSceneDependencies();
            return;
        }
        if (_showCheckoutLogs) engine::Debug::Log("Checkout " + dependency.RealScene, this);
    }
    if (pendingReload_ == sceneName) pendingReload_.clear();
}

void SceneDependencyHandler::MockSceneDependencies() {
    if (_MockLoadList.empty()) return;
    engine::SceneManager::LoadSceneAsync(_MockLoadList.front().MockScene, engine::LoadSceneMode::Single);
    for (size_t i = 1; i < _MockLoadList.size(); ++i)
        engine::SceneManager::LoadSceneAsync(_MockLoadList[i].MockScene, engine::LoadSceneMode::Additive);
    _MockLoadList.clear();
    engine::SceneManager::LoadSceneAsync(_ReloadedScene, engine::LoadSceneMode::Additive);
    pendingReload_ = _ReloadedScene;
}

} // namespace kestrun
