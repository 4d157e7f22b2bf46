/*
 * Drives a graph owner from the game mode's phases and fills the graph's blackboard before the
 * graph runs. Greet initialises the owner and then imports each key, start runs the graph, and
 * finalize stops it. Greet has to come before start, because the start step does not initialise
 * and the graph should find the imported values in place.
 */
#include "framework/graph_nodes/owners/game_mode_graph_owner.h"

#include <string>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

void GameModeGraphOwner::Describe(engine::TypeBuilder<GameModeGraphOwner>& t) {
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&GameModeGraphOwner::graphOwner_>("_graphOwner", engine::FieldAccess::Private)
        .Field<&GameModeGraphOwner::importedKeys_>("_importedKeys", engine::FieldAccess::Private)
        .Field<&GameModeGraphOwner::blackboard_>("_blackboard", engine::FieldAccess::Private);
}

void GameModeGraphOwner::Assign(engine::GraphOwner* owner, WeaveBlackboard* blackboard,
                                   std::vector<engine::Ref<CustomVariableKey<>>> keys) {
    graphOwner_ = engine::Ref<engine::GraphOwner>(owner);
    blackboard_ = engine::Ref<WeaveBlackboard>(blackboard);
    importedKeys_ = std::move(keys);
}

// The flag goes to the base class only; the import runs whatever its value, so a second greet
// copies the global values again over those in the graph.
void GameModeGraphOwner::OnGameModeGreet(bool wasGreet) {
    ZidazizGameModeBehaviour::OnGameModeGreet(wasGreet);
    // The graph file's variables join the graph blackboard when the owner
    // initialises (an existing one is kept), so initialising first gives the
    // imports their variables and leaves the same values as importing first.
    if (engine::GraphOwner* owner = graphOwner_.get(); owner != nullptr && !owner->IsInitialized()) owner->Initialize();
    for (const engine::Ref<CustomVariableKey<>>& key : importedKeys_)
        if (key.get() != nullptr) Import(*key);
}

// The first registered id settles the import, even if reading from it fails. With ids A, B and C
// where only B and C are registered, A is skipped and B is read; if B lacks the variable, an error
// is logged and C is not tried.
void GameModeGraphOwner::Import(const CustomVariableKey<>& key) {
    for (const std::string& id : key.ImportableBlackboardIDs()) {
        if (!GlobalBlackboardKeeper::Contains(id)) continue;
        std::shared_ptr<IVariable<>> global = GlobalBlackboardKeeper::GetVariableBoxed(id, key);
        std::shared_ptr<IVariable<>> local = blackboard_.get() != nullptr ? blackboard_->GetBoxed(key) : nullptr;
        // Nothing to read or write: say so, and leave the graph variable alone.
        if (global == nullptr || local == nullptr) {
            engine::Debug::LogError("Couldn't import " + key.ToString() + (global == nullptr ? " from " + id : " into the graph blackboard"), this);
            return;
        }
        // Writes into the variable already in the graph blackboard instead of replacing it, so
        // whoever holds that variable sees the new value.
        local->SetBoxedValue(key.CopyValue(global.get()));
        return;
    }
    engine::Debug::LogError("Couldn't find blackboards for " + key.ToString() + " with any importable blackboard ids", this);
}

void GameModeGraphOwner::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    // A graph that something else has already started is left to run on, not started twice.
    if (engine::GraphOwner* owner = graphOwner_.get(); owner != nullptr && !owner->IsRunning()) owner->StartGraph();
}

void GameModeGraphOwner::OnGameModeFinalize(bool wasFinalized) {
    ZidazizGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    if (engine::GraphOwner* owner = graphOwner_.get(); owner != nullptr && owner->IsRunning()) owner->StopGraph(true);
}

} // namespace kestrun
