#include "level_play.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope_solver.h"
#include "game/app/level_start.h"

namespace game::test {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 40;  // per level

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

void CollectPositions(std::vector<engine::Vector3>& out) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            std::vector<engine::Rigidbody*> bodies;
            root->GetComponentsInChildren(bodies, true);
            for (engine::Rigidbody* body : bodies) out.push_back(body->position());
            std::vector<engine::RopeSolver*> solvers;
            root->GetComponentsInChildren(solvers, true);
            for (engine::RopeSolver* solver : solvers)
                out.insert(out.end(), solver->positions.begin(), solver->positions.end());
        }
    }
}

} // namespace

std::vector<ContentLevel> ContentLevels() {
    std::vector<ContentLevel> levels;
    const nlohmann::json list = ReadJson("content/flow/LevelList.asset.json");
    if (!list.is_object()) return levels;
    int number = 0;
    for (const nlohmann::json& scene : list["fields"]["_levelScenes"]) {
        ContentLevel level{++number, scene.get<std::string>(), 0};
        const nlohmann::json file = ReadJson("content/levels/scenes/" + level.scene + ".scene.json");
        if (file.is_object())
            for (const nlohmann::json& object : file["objects"])
                for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
                {
                    if (component.value("type", "") == "LevelSolutions")
                        level.solutions = static_cast<int>(component["fields"]["Solutions"].size());
                    if (component.value("type", "") == "LevelSolutionCorrectedLevel") level.corrected = true;
                }
        levels.push_back(level);
    }
    return levels;
}

namespace {

LevelPlay Play(const std::string& root, int levelNumber, int solution, int levels,
               const std::function<void()>& prepare, bool refusedFirst = false) {
    LevelPlay play;
    engine::ResetEngineState();
    engine::LogCapture log;
    engine::Resources::Initialize(root);
    if (engine::SceneManager::LoadScene("Main") == nullptr || StartAtLevel(levelNumber) == 0) return play;
    if (prepare) prepare();
    Autoplay player({.solution = solution, .refusedFirst = refusedFirst, .levels = levels});
    for (; play.frames < kMaxFrames * levels && !player.Finished(); ++play.frames) {
        player.Step();
        engine::Application::Step(kFrame);
    }
    play.finished = player.Finished();
    play.records = player.Records();
    if (!play.records.empty()) play.record = play.records.front();
    CollectPositions(play.positions);
    play.errors = static_cast<int>(log.Count(engine::LogLevel::Error));
    play.log = log.Texts();
    if (play.errors > 0) play.firstError = log.Texts(engine::LogLevel::Error).front();
    // A run starts from a fresh engine, as a new process would.
    engine::Application::Quit();
    engine::ResetEngineState();
    return play;
}

} // namespace

LevelPlay PlayLevel(int levelNumber, int solution, const std::function<void()>& prepare) {
    return Play("content", levelNumber, solution, 1, prepare);
}

LevelPlay PlayLevelRefusedFirst(int levelNumber) { return Play("content", levelNumber, 0, 1, {}, true); }

LevelPlay PlayLevels(const std::string& root, int levelNumber, int levels, const std::function<void()>& prepare) {
    return Play(root, levelNumber, 0, levels, prepare);
}

} // namespace game::test
