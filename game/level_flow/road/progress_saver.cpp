/*
 * Each raise of a listened event walks the registry of global blackboards, collects those that
 * save on quit and pause, and saves them one after another. Empty entries and other blackboard
 * types drop out at the cast.
 */
#include "game/level_flow/road/progress_saver.h"

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace game {

int SavePersistingBlackboards() {
    std::vector<kestrun::BaseVariableBlackboard*> persisting;
    for (const auto& [key, reference] : kestrun::GlobalBlackboardKeeper::AllBlackboards())
        if (auto* board = dynamic_cast<kestrun::BaseVariableBlackboard*>(reference.get()))
            if (board->HandleSavesOnAppQuitAndPause()) persisting.push_back(board);
    // Saving logs and may touch the registry: the list is taken first.
    for (kestrun::BaseVariableBlackboard* board : persisting) board->SaveBlackboardToFile();
    // Counts the boards asked to save, 0 when none persists.
    return static_cast<int>(persisting.size());
}

void ProgressSaver::Awake() {
    // The list is copied so that OnDestroy unregisters from exactly the events registered here,
    // whatever happens to SaveOn meanwhile.
    listened_ = SaveOn;
    for (const auto& event : listened_)
        if (event.get() != nullptr) event->Register(kestrun::Action<>(this, &ProgressSaver::Save));
}

void ProgressSaver::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    for (const auto& event : listened_)
        if (event.get() != nullptr) event->Unregister(kestrun::Action<>(this, &ProgressSaver::Save));
}

void ProgressSaver::Describe(engine::TypeBuilder<ProgressSaver>& t) {
    t.Base<engine::Component>().Field<&ProgressSaver::SaveOn>("SaveOn");
}

} // namespace game
