/*
 * Binds two global variable fields when the game mode initialises and registers the private fields
 * with the type system.
 */
#include "game/services/analytics/level/game_analytics_progression_event_sender_sgmb.h"

namespace game {

using S = GameAnalyticsProgressionEventSenderSGMB;

void S::OnGameModeInitialize(bool wasInitialized) {
    ZidazizGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    // Each field gets its owner before its Get. Get receives null instead of a blackboard, as both
    // fields are constructed with the Global option.
    outcomeKey_.SetOwner(this);
    currentLevelIndex_.SetOwner(this);
    outcomeKey_.Get(nullptr);
    currentLevelIndex_.Get(nullptr);
}

void S::Describe(engine::TypeBuilder<S>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&S::currentLevelIndex_>("_currentLevelIndex", FieldAccess::Private)
        .Field<&S::outcomeKey_>("_outcomeKey", FieldAccess::Private)
        .Field<&S::winKey_>("_winKey", FieldAccess::Private)
        .Field<&S::loseKey_>("_loseKey", FieldAccess::Private)
        .Field<&S::startedLevelCount_>("_startedLevelCount", FieldAccess::Private);
}

} // namespace game
