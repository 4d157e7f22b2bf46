/*
 * Runs small registered scenes through the scene manager to see how a level reacts when scenes it
 * depends on are absent, and how registries track what is loaded. A scene is a builder callback
 * that runs at load, so reloading one builds its registry and handler afresh. When a dependency is
 * missing, the handler queues the mocks and then the level itself, and frames have to be stepped
 * before those loads happen. The tests read the outcome from the recorded loads, the log and the
 * registry's static lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/scene/scene_dependency_handler.h"
#include "framework/foundation/scene/scene_registry.h"

namespace kestrun {
namespace {

using engine::LoadSceneMode;
using engine::LogCapture;
using engine::LogLevel;
using engine::SceneManager;

using LoadRecord = std::pair<std::string, LoadSceneMode>;

class SceneDependencyTest : public ::testing::Test {
protected:
    // A scene with a registry (under mockOf when it is a mock scene).
    static void AddScene(const std::string& name, const std::string& mockOf = {}) {
        // The builder keeps its own copies of the names because it runs later, at load. An empty
        // mockOf makes an ordinary scene; otherwise the registry answers for the scene named
        // there.
        SceneManager::RegisterScene(name, [name, mockOf](engine::Scene& scene) {
            auto* registry = engine::SceneObject::CreateIn(&scene, name + " registry")->AddComponent<SceneRegistry>();
            registry->SetMockScene(!mockOf.empty(), mockOf);
            return true;
        });
    }
    // A level scene with a registry and a handler over the dependencies.
    static void AddLevel(const std::string& name, std::vector<SceneDependency> dependencies) {
        SceneManager::RegisterScene(name, [name, dependencies](engine::Scene& scene) {
            engine::SceneObject* root = engine::SceneObject::CreateIn(&scene, name + " root");
            root->AddComponent<SceneRegistry>();
            auto* list = engine::DataAsset::Create<SceneDependencyList>();
            // The list is rebuilt from the captured dependencies at each load, so the level's
            // second load sees the same entries as its first.
            list->SceneDependencies() = dependencies;
            root->AddComponent<SceneDependencyHandler>()->SetSceneDependencyList(list);
            return true;
        });
    }
    static SceneDependency Dependency(std::string real, std::string mock) {
        SceneDependency d;
        d.RealScene = std::move(real);
        d.MockScene = std::move(mock);
        return d;
    }

    void RecordLoads() {
        // Loads that finished before this call are not in the record, so the tests call it after
        // the first LoadScene to keep that load out of the expected list.
        SceneManager::AddSceneLoadedListener(
            [this](engine::Scene& scene, LoadSceneMode mode) { loads.emplace_back(scene.name(), mode); });
    }
    static void RunPendingLoads() {
        // The cap of 20 frames turns a handler that kept requesting loads into a failed check
        // instead of a hang.
        for (int frame = 0; frame < 20 && SceneManager::HasPendingOperations(); ++frame)
            engine::Application::Step(0.016f);
    }

    std::vector<LoadRecord> loads;
};

TEST_F(SceneDependencyTest, ALevelStartedAloneLoadsTheMockThenItselfAgain) {
    AddScene("MockMain", "Main");
    AddLevel("Level", {Dependency("Main", "MockMain")});
    LogCapture log;
    SceneManager::LoadScene("Level");
    RecordLoads();
    RunPendingLoads();

    // Main is missing at the first check, so nothing is logged for it. The level's second load
    // finds Main through the mock and logs the one checkout.
    EXPECT_EQ(loads, (std::vector<LoadRecord>{{"MockMain", LoadSceneMode::Single}, {"Level", LoadSceneMode::Additive}}));
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Checkout Main"});
    EXPECT_TRUE(SceneRegistry::ContainsScene("Main"));
    EXPECT_TRUE(SceneRegistry::ContainsScene("Level"));
    // A mock is listed under the name it stands for, not under its own.
    EXPECT_FALSE(SceneRegistry::ContainsScene("MockMain"));
}

TEST_F(SceneDependencyTest, OneMissingDependencyLoadsEveryMockFirstSingle) {
    AddScene("Main");
    AddScene("MockMain", "Main");
    AddScene("MockAudio", "Audio");
    AddLevel("Level", {Dependency("Main", "MockMain"), Dependency("Audio", "MockAudio")});
    SceneManager::LoadScene("Main");
    LogCapture log;
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    // The first check finds Main but not Audio, so one checkout is logged before any frame runs.
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Checkout Main"});
    RecordLoads();
    RunPendingLoads();

    // MockMain is loaded although the real Main was present: the Single load replaces the loaded
    // scenes, Main included, so Main needs its mock too.
    EXPECT_EQ(loads, (std::vector<LoadRecord>{{"MockMain", LoadSceneMode::Single},
                                              {"MockAudio", LoadSceneMode::Additive},
                                              {"Level", LoadSceneMode::Additive}}));
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Checkout Main", "Checkout Main", "Checkout Audio"}));
}

TEST_F(SceneDependencyTest, AnEmptyListOrQuietHandlerLoadsNothing) {
    AddLevel("Level", {});
    LogCapture log;
    SceneManager::LoadScene("Level");
    EXPECT_FALSE(SceneManager::HasPendingOperations());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneDependencyTest, AMockThatDoesNotStandInIsRefusedTheSecondTime) {
    // The mock answers for "Mian", so Main is still missing when the level comes back. The second
    // check ends in an error with no new loads, which keeps the two scenes from reloading in a
    // loop.
    AddScene("WrongMock", "Mian");
    AddLevel("Level", {Dependency("Main", "WrongMock")});
    LogCapture log;
    SceneManager::LoadScene("Level");
    RecordLoads();
    RunPendingLoads();
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(SceneManager::HasPendingOperations());
}

TEST_F(SceneDependencyTest, RegistriesFollowTheirScenesAndClearOnceAtQuit) {
    AddScene("Main");
    AddScene("Other");
    SceneManager::LoadScene("Main");
    SceneManager::LoadScene("Other", LoadSceneMode::Additive);
    EXPECT_TRUE(SceneRegistry::ContainsScene("Main"));
    SceneManager::UnloadScene(SceneManager::GetSceneByName("Other"));
    EXPECT_FALSE(SceneRegistry::ContainsScene("Other"));

    LogCapture log;
    SceneManager::LoadScene("Other", LoadSceneMode::Additive);
    engine::Application::Quit();
    // Two registries are alive at quit, yet the clearing is logged once.
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{SceneRegistry::kClearingLog});
    EXPECT_FALSE(SceneRegistry::ContainsScene("Main"));
    EXPECT_FALSE(SceneRegistry::ContainsScene("Other"));
}

TEST_F(SceneDependencyTest, ADuplicateRegistryLeavesTheFirstRegistered) {
    AddScene("Main");
    SceneManager::LoadScene("Main");
    engine::SceneObject* extra = engine::SceneObject::Create("second registry");
    LogCapture log;
    extra->AddComponent<SceneRegistry>();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // The entry for Main belongs to the first registry, so destroying the refused one must leave
    // it in place.
    engine::Object::DestroyImmediate(extra);
    EXPECT_TRUE(SceneRegistry::ContainsScene("Main"));
}

} // namespace
} // namespace kestrun
