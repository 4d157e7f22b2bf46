/*
 * The win signal does the first half at once: it copies the current level index into the latest
 * won one and remembers the loaded level's result graph. Update does the second half, polling that
 * graph every frame until it yields a positive star count, ends or disappears. Clearing
 * awaitingStars_ closes the wait, so one win adds its stars at most once.
 */
#include "game/level_flow/road/level_progress_recorder.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "game/level_flow/wiring/level_wiring.h"

namespace game {

namespace {

// The loaded level's road, or null between levels.
LevelWiring* LoadedLevel() {
    // Several scenes can be loaded together, so each one's roots are searched; the first wiring
    // found wins.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (engine::SceneObject* root : scene->GetRootGameObjects())
            if (LevelWiring* wiring = root->GetComponentInChildren<LevelWiring>()) return wiring;
    }
    return nullptr;
}

} // namespace

void LevelProgressRecorder::Awake() {
    listened_ = WinSignal;
    if (auto* signal = listened_.get()) signal->Register(kestrun::Action<>(this, &LevelProgressRecorder::OnWin));
}

void LevelProgressRecorder::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (auto* signal = listened_.get()) signal->Unregister(kestrun::Action<>(this, &LevelProgressRecorder::OnWin));
}

void LevelProgressRecorder::OnWin() {
    // Without both keys nothing is recorded, and the stars are not waited for either.
    if (CurrentLevelIndex.get() == nullptr || LatestWonLevelIndex.get() == nullptr) return;
    const auto current = CurrentLevelIndex->GetGlobal(ProgressionBoard.get());
    const auto won = LatestWonLevelIndex->GetGlobal(ProgressionBoard.get());
    if (current != nullptr && won != nullptr) won->SetValue(current->Value());
    LevelWiring* level = LoadedLevel();
    // Looked up at the win, while the level is still loaded; the later frames use only this
    // reference.
    resultGraph_ = level == nullptr ? nullptr : level->ResultGraph.get();
    awaitingStars_ = resultGraph_.get() != nullptr;
    graphSeenRunning_ = false;
}

void LevelProgressRecorder::Update() {
    if (!awaitingStars_) return;
    engine::GraphOwner* graph = resultGraph_.get();
    if (graph == nullptr) {
        awaitingStars_ = false;
        return;
    }
    // The graph may start some frames after the win. Not running means "not started yet" until it
    // has been seen running, and "ended" from then on.
    graphSeenRunning_ = graphSeenRunning_ || graph->IsRunning();
    const engine::GraphBlackboard* board = graph->graphBlackboard();
    const auto* stars = board == nullptr ? nullptr : board->FindVariable<int>(StarsVariable);
    // Tested before the end of the graph, so stars written in its last frame still count. Zero
    // means not graded yet and keeps the wait open.
    if (stars != nullptr && stars->Read() > 0) {
        AddStars(stars->Read());
        awaitingStars_ = false;
    } else if (graphSeenRunning_ && !graph->IsRunning()) {
        awaitingStars_ = false;
    }
}

void LevelProgressRecorder::AddStars(int stars) {
    if (TotalStars.get() == nullptr) return;
    // Adds to the stored total: 12 with 3 gained becomes 15.
    if (const auto total = TotalStars->GetGlobal(ProgressionBoard.get())) total->SetValue(total->Value() + stars);
}

void LevelProgressRecorder::Describe(engine::TypeBuilder<LevelProgressRecorder>& t) {
    t.Base<engine::Component>()
        .Field<&LevelProgressRecorder::ProgressionBoard>("ProgressionBoard")
        .Field<&LevelProgressRecorder::CurrentLevelIndex>("CurrentLevelIndex")
        .Field<&LevelProgressRecorder::LatestWonLevelIndex>("LatestWonLevelIndex")
        .Field<&LevelProgressRecorder::TotalStars>("TotalStars")
        .Field<&LevelProgressRecorder::WinSignal>("WinSignal")
        .Field<&LevelProgressRecorder::StarsVariable>("StarsVariable");
}

} // namespace game
