/*
 * Runs the real game without a window, frame by frame, and gathers what the tests check. The Play*
 * helpers only fill in PlayOptions; Play does the work: it resets the engine, picks a save folder,
 * loads Main, steps the scripted player and the application in turn, then copies out records,
 * positions and log before resetting again. LoseLevelToItsFailPanel follows the same road but
 * leaves the application running. The engine, its scenes and its save folder are process-wide
 * state, so runs must follow one another, never overlap.
 */
#include "level_play.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/rect.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope_solver.h"
#include "engine/save/save_game_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_geometry.h"
#include "game/app/level_start.h"
#include "game/level_flow/road/fail_panel.h"

namespace game::test {

namespace {

// This process's save folders, removed when it ends.
struct SaveFolders {
    // The process id keeps test processes running side by side out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("rope-game-tests-" + std::to_string(::getpid()));
    int made = 0;
    ~SaveFolders() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, as an exception leaving a
        // destructor would end the process.
        std::filesystem::remove_all(root, ignored);
    }
};

constexpr float kFrame = 1.0f / 60.0f;
// 2400 frames, 40 seconds of game time.
constexpr int kMaxFrames = 60 * 40;  // per level

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    // With exceptions off, a missing or malformed file gives a discarded value, for which
    // is_object() is false; callers test that before reading keys.
    return nlohmann::json::parse(in, nullptr, false);
}

// Appends scene by scene, root by root, bodies before rope particles. Two runs can be compared
// index by index only while this order stays fixed.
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

// A level's known solutions are written on its LevelSolutions, or on its
// level rig instance as the override "Solutions.LevelSolutions.Solutions".
void CountSolutions(const nlohmann::json& object, ContentLevel& level) {
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        if (component.value("type", "") == "LevelSolutions")
            level.solutions = static_cast<int>(component["fields"]["Solutions"].size());
        if (component.value("type", "") == "LevelSolutionCorrectedLevel") level.corrected = true;
    }
    const nlohmann::json overrides = object.value("overrides", nlohmann::json::object());
    // Read after the components, so an override replaces a count found on the same object. Counts
    // are assigned, not summed: with several in the tree, the last one visited stands.
    if (auto solutions = overrides.find("Solutions.LevelSolutions.Solutions"); solutions != overrides.end())
        level.solutions = static_cast<int>(solutions->size());
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) CountSolutions(child, level);
}

} // namespace

int SavedLevelIndex(const std::string& folder) {
    const nlohmann::json file = ReadJson((std::filesystem::path(folder) / "Progression.save").string());
    if (!file.is_object() || !file.contains("CurrentLevelIndex")) return -1;
    // The number sits two levels down, inside the save entry and its boxed int: {"type": "json",
    // "value": {"$type": "Int32", "value": 3}} gives 3. The index is 0-based, so 3 means level 4.
    return file["CurrentLevelIndex"]["value"]["value"].get<int>();
}

bool ClickOnScreen(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    // An object without a RectTransform has no place on the screen and counts as not there.
    auto* place = object == nullptr ? nullptr : dynamic_cast<engine::RectTransform*>(object->transform());
    engine::Rect area;
    if (place == nullptr || !engine::UiGeometry::ScreenRect(*place, area)) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->ClickAt(area.center());
}

std::string UseFreshSaveFolder() {
    // Made at the first call and destroyed at process exit, so a folder stays readable after the
    // run that wrote it. The counter names the folders 1, 2, 3 and so on.
    static SaveFolders folders;
    const std::filesystem::path folder = folders.root / std::to_string(++folders.made);
    std::filesystem::create_directories(folder);
    engine::SaveGameStore::SetFolder(folder);
    return folder.string();
}

std::vector<ContentLevel> ContentLevels() {
    std::vector<ContentLevel> levels;
    const nlohmann::json list = ReadJson("content/flow/LevelList.asset.json");
    if (!list.is_object()) return levels;
    int number = 0;
    for (const nlohmann::json& scene : list["fields"]["_levelScenes"]) {
        ContentLevel level{++number, scene.get<std::string>(), 0};
        const nlohmann::json file = ReadJson("content/levels/scenes/" + level.scene + ".scene.json");
        // A level whose scene file can't be read stays in the list with 0 solutions, which keeps
        // the numbers in step with the level list.
        if (file.is_object())
            for (const nlohmann::json& object : file["objects"]) CountSolutions(object, level);
        levels.push_back(level);
    }
    return levels;
}

LevelPlay Play(const PlayOptions& options) {
    LevelPlay play;
    // Must come before the save folder is set, since the reset points the store back at its
    // default.
    engine::ResetEngineState();
    if (options.saveFolder.empty()) UseFreshSaveFolder();
    else engine::SaveGameStore::SetFolder(options.saveFolder);
    engine::LogCapture log;
    engine::Resources::Initialize(options.root);
    // A failed start returns the result with finished false and no records.
    if (engine::SceneManager::LoadScene("Main") == nullptr) return play;
    if (options.level > 0 && StartAtLevel(options.level) == 0) return play;
    if (options.prepare) options.prepare();
    Autoplay player(options.player);
    const int levels = std::max(options.player.levels, 1);
    // One level's worth of frames is added as slack: two levels may take 3 * 2400 = 7200 frames. A
    // run that hits the limit ends with finished false instead of hanging the test.
    for (; play.frames < kMaxFrames * (levels + 1) && !player.Finished(); ++play.frames) {
        // The player acts before the application steps, so its input is there for that same frame.
        player.Step();
        engine::Application::Step(kFrame);
    }
    play.finished = player.Finished();
    play.records = player.Records();
    if (!play.records.empty()) play.record = play.records.front();
    // Taken before Quit and the reset, while the scenes are still loaded.
    CollectPositions(play.positions);
    // A run ends as the app's does: quitting writes the save files.
    engine::Application::Quit();
    // Counted after Quit, so errors logged while saving are included.
    play.errors = static_cast<int>(log.Count(engine::LogLevel::Error));
    play.log = log.Texts();
    if (play.errors > 0) play.firstError = log.Texts(engine::LogLevel::Error).front();
    engine::ResetEngineState();
    return play;
}

// The panel belongs to the running scene: the pointer holds only until that scene is unloaded or
// the engine reset, and quitting is left to the caller.
FailPanel* LoseLevelToItsFailPanel(int levelNumber, const std::function<void()>& prepare) {
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    if (engine::SceneManager::LoadScene("Main") == nullptr || StartAtLevel(levelNumber) == 0) return nullptr;
    if (prepare) prepare();
    // Solution -1 draws nothing, which is how the level gets lost.
    Autoplay player({.solution = -1, .levels = 1});
    for (int frame = 0; frame < kMaxFrames && !player.Finished(); ++frame) {
        player.Step();
        engine::Application::Step(kFrame);
    }
    if (!player.Finished() || player.Records().front().won) return nullptr;
    engine::SceneObject* object = engine::SceneObject::Find("FailPanel");
    FailPanel* panel = object == nullptr ? nullptr : object->GetComponent<FailPanel>();
    // The panel may show some time after the decision, so the application alone runs on for up to
    // 120 frames, 2 seconds.
    for (int frame = 0; frame < 120 && panel != nullptr && !panel->IsShowing(); ++frame) engine::Application::Step(kFrame);
    return panel != nullptr && panel->IsShowing() ? panel : nullptr;
}

LevelPlay PlayLevel(int levelNumber, int solution, const std::function<void()>& prepare) {
    return Play({.level = levelNumber, .player = {.solution = solution, .levels = 1}, .prepare = prepare});
}

LevelPlay PlayLevelRefusedFirst(int levelNumber) {
    return Play({.level = levelNumber, .player = {.solution = 0, .refusedFirst = true, .levels = 1}});
}

LevelPlay PlayLevels(const std::string& root, int levelNumber, int levels, const std::function<void()>& prepare) {
    // `levels` sets both how many levels the player goes through and, in Play, the frame limit.
    return Play({.root = root, .level = levelNumber, .player = {.solution = 0, .levels = levels}, .prepare = prepare});
}

} // namespace game::test
