/*
 * Jumps to a chosen level from a debug option by driving the normal game-mode events. Start
 * connects the option callback and waits for the prepared event, on which the variables are
 * resolved. LoadLevel then ends a running game, writes the level variables, finalizes the game
 * mode and reopens the main panel. It refuses to act until the game mode is prepared.
 */
#include "game/level_flow/progression/debug_level_loader.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

using Loader = DebugLevelLoader;

void Loader::Start() {
    if (preparedMain) preparedMain->Register(kestrun::Action<>(this, &Loader::OnPreparedMain));
    options.onOptionSetLevel = [this](int level) { LoadLevel(level); };
}

void Loader::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // The action is built afresh from the same object and method as in Start, and the two must
    // match for the removal to find it.
    if (preparedMain) preparedMain->Unregister(kestrun::Action<>(this, &Loader::OnPreparedMain));
    options.onOptionSetLevel = nullptr;
}

void Loader::OnPreparedMain() {
    isGameModeRunning.Get(nullptr);
    isGameModePrepared.Get(nullptr);
    loadedLevelIndex.Get(nullptr);
    currentLevelIndex.Get(nullptr);
    currentLevelCount.Get(nullptr);
}

void Loader::LoadLevel(int level) {
    // Unresolved before the application was prepared: not prepared either.
    if (isGameModePrepared.Variable() == nullptr || !isGameModePrepared.Value()) {
        engine::Debug::Log("You cannot debug load level, if game mode wasn't prepared!", this);
        return;
    }
    // A running game is stopped and ended before the level variables change, so listeners to those
    // events still see the old level.
    if (isGameModeRunning.Variable() != nullptr && isGameModeRunning.Value()) {
        if (stopGameMode) stopGameMode->Raise();
        if (endGameMode) endGameMode->Raise();
    }
    // Without a config or levels the count is 0, and the raw level is stored, which avoids a
    // division by zero. With 10 levels, 23 loads index 3 and -1 loads index 9.
    const int count = levelListConfig ? levelListConfig->TotalLevelCount() : 0;
    // A negative level wraps into the list as well.
    loadedLevelIndex.SetValue(count == 0 ? level : ((level % count) + count) % count);
    // These two keep the unwrapped number: for level 23 of 10 they hold 23 and 24, while the
    // loaded index is 3.
    currentLevelIndex.SetValue(level);
    currentLevelCount.SetValue(level + 1);
    if (finalizeGameMode) finalizeGameMode->Raise();
    if (kestrun::Actor* actor = panelGroupControlActor.get()) {
        // Stopping and then beginning restarts the panel actor, and this comes before the panel
        // request so that the request meets the restarted actor.
        actor->StopIfNot();
        actor->BeginIfNot();
    }
    if (openPanel) openPanel->Raise(kestrun::PanelRequestArg{mainPanelKey, true, false});
}

// The onOptionSetLevel callback is not described, as Start sets it in code.
void Loader::Options::Describe(engine::TypeBuilder<Options>& t) {
    t.Field<&Options::Level>("Level").Field<&Options::PlayerName>("PlayerName");
}

void Loader::Describe(engine::TypeBuilder<Loader>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&Loader::levelListConfig>("_levelListConfig", FieldAccess::Private)
        .Field<&Loader::finalizeGameMode>("_finalizeGameMode", FieldAccess::Private)
        .Field<&Loader::stopGameMode>("_stopGameMode", FieldAccess::Private)
        .Field<&Loader::endGameMode>("_endGameMode", FieldAccess::Private)
        .Field<&Loader::preparedMain>("_preparedMain", FieldAccess::Private)
        .Field<&Loader::panelGroupControlActor>("_panelGroupControlActor", FieldAccess::Private)
        .Field<&Loader::openPanel>("_openPanel", FieldAccess::Private)
        .Field<&Loader::mainPanelKey>("_mainPanelKey", FieldAccess::Private)
        .Field<&Loader::isGameModeRunning>("_isGameModeRunning", FieldAccess::Private)
        .Field<&Loader::isGameModePrepared>("_isGameModePrepared", FieldAccess::Private)
        .Field<&Loader::loadedLevelIndex>("_loadedLevelIndex", FieldAccess::Private)
        .Field<&Loader::currentLevelIndex>("_currentLevelIndex", FieldAccess::Private)
        .Field<&Loader::currentLevelCount>("_currentLevelCount", FieldAccess::Private)
        .Field<&Loader::options>("_options", FieldAccess::Private);
}

} // namespace game
