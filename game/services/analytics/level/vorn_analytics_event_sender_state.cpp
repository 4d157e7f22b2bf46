/*
 * Reports the running level to the publisher SDK between entering and leaving the state. Entry
 * binds the variable fields and registers for the game mode's start and end signals. The start
 * handler stores the level number and attempts, and the end handler reuses them for a completion
 * or a failure, chosen by the outcome key. Optional details are requested by raising a signal and
 * then reading the variables, so the raise has to come before the read. Without an SDK the
 * handlers still raise their requests and write their log lines.
 */
#include "game/services/analytics/level/vorn_analytics_event_sender_state.h"

#include <optional>

#include "engine/core/diagnostics/debug.h"
#include "game/services/analytics/analytics_front.h"

namespace game {

using S = VornAnalyticsEventSenderState;

namespace {

std::string Counts(int level, int attempts) {
    return "Level Count = " + std::to_string(level) + " - CurrentLevelAttemptCount = " + std::to_string(attempts);
}

// No score gives an empty text, so the log line ends after "Score = " and cannot be mistaken for a
// score of 0.
std::string ScoreText(const std::optional<int>& score) { return score ? std::to_string(*score) : std::string(); }

} // namespace

void S::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    kestrun::IVariableBlackboard* board = VariableBlackboard();
    // The comma makes both calls one loop body: the owner is set first, then the field is looked
    // up in this state's blackboard. It is repeated at each entry.
    for (BoolField* field : {&hasMissionName, &hasLevelScore, &hasLevelReward}) field->SetOwner(this), field->Get(board);
    for (IntField* field : {&levelScore, &levelRewardCount, &levelIndex, &levelCount, &currentLevelAttemptCount})
        field->SetOwner(this), field->Get(board);
    for (TextField* field : {&missionName, &levelRewardName, &levelRewardType}) field->SetOwner(this), field->Get(board);
    outcomeKey.SetOwner(this);
    outcomeKey.Get(board);
    // Clears the registrations of an earlier entry that had no exit; otherwise one signal would
    // report twice.
    StopListening();
    if (auto* signal = gameModeStart.get()) signal->Register(kestrun::Action<>(this, &S::OnGameModeStart));
    if (auto* signal = gameModeEnd.get()) signal->Register(kestrun::Action<>(this, &S::OnGameModeEnd));
    // Set even if both signals are null, which is harmless because StopListening tests them again.
    listening_ = true;
}

void S::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    StopListening();
}

void S::OnDestroy(bool applicationQuitting) {
    StopListening();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void S::StopListening() {
    // Exit and destruction both come here; the flag lets the second call do nothing.
    if (!listening_) return;
    listening_ = false;
    if (auto* signal = gameModeStart.get()) signal->Unregister(kestrun::Action<>(this, &S::OnGameModeStart));
    if (auto* signal = gameModeEnd.get()) signal->Unregister(kestrun::Action<>(this, &S::OnGameModeEnd));
}

void S::Raise(const engine::Ref<kestrun::EventSignalContainer<>>& signal) {
    // An unassigned request signal is skipped, and the report then uses whatever the variables
    // already hold.
    if (auto* raised = signal.get()) raised->Raise();
}

void S::OnGameModeStart() {
    // Index 2 is reported as level 3. Stored before the request is raised, so a listener calling
    // StartedLevelCount() already sees the new number.
    startedLevelCount_ = levelIndex.Value() + 1;
    Raise(raisedLevelMissionNameRequestEvent);
    const int attempts = startedAttempts_ = currentLevelAttemptCount.Value();
    IPublisherAnalyticsSdk* vorn = PublisherAnalytics();
    // Attempt 1 sends LevelStart alone; attempt 2 sends LevelRestart and then LevelStart, both
    // with attempts 2.
    if (attempts > 1) {
        if (vorn != nullptr) vorn->LevelRestart(startedLevelCount_, attempts, std::nullopt);
        engine::Debug::Log("VornAnalytics: Level Restart - " + Counts(startedLevelCount_, attempts), this);
    }
    if (vorn != nullptr) vorn->LevelStart(startedLevelCount_, attempts, std::nullopt);
    engine::Debug::Log("VornAnalytics: Level Start - " + Counts(startedLevelCount_, attempts), this);
}

void S::OnGameModeEnd() {
    const kestrun::GenericKey* outcome = outcomeKey.Value().get();
    // Keys are compared by identity, not by content. The null test matters because an unset
    // outcome would otherwise equal an unassigned win key and count as a win.
    if (outcome != nullptr && outcome == levelWinKey.get()) SendComplete(startedAttempts_);
    else if (outcome != nullptr && outcome == levelLoseKey.get()) SendFail(startedAttempts_);
}

void S::SendComplete(int attempts) {
    // Both requests go out before anything is read. The variables are read as soon as the raises
    // return, so an answer given later would miss this report.
    Raise(raisedLevelRewardRequestEvent);
    Raise(raisedLevelScoreRequestEvent);
    // The flag decides, not the number: a score of 0 with the flag set is sent as 0, while a
    // cleared flag sends no score whatever the variable holds.
    const std::optional<int> score = hasLevelScore.Value() ? std::optional<int>(levelScore.Value()) : std::nullopt;
    // Read whether or not there is a reward, because the log prints them in both cases; the SDK
    // receives them only when the reward flag is set.
    const std::string name = levelRewardName.Value();
    const std::string type = levelRewardType.Value();
    const int count = levelRewardCount.Value();
    std::optional<PublisherReward> reward;
    if (hasLevelReward.Value()) reward = PublisherReward{name, type, count};
    if (IPublisherAnalyticsSdk* vorn = PublisherAnalytics())
        vorn->LevelComplete(startedLevelCount_, attempts, score, reward);
    engine::Debug::Log("VornAnalytics: Level Complete - " + Counts(startedLevelCount_, attempts) + " - Reward[Name = " +
                           name + ",Type = " + type + ",Count = " + std::to_string(count) +
                           "] - Score = " + ScoreText(score),
                       this);
}

void S::SendFail(int attempts) {
    // A loss asks for the score alone, since LevelFail takes no reward.
    Raise(raisedLevelScoreRequestEvent);
    const std::optional<int> score = hasLevelScore.Value() ? std::optional<int>(levelScore.Value()) : std::nullopt;
    if (IPublisherAnalyticsSdk* vorn = PublisherAnalytics()) vorn->LevelFail(startedLevelCount_, attempts, score);
    engine::Debug::Log("VornAnalytics: Level Fail - " + Counts(startedLevelCount_, attempts) +
                           " - Score = " + ScoreText(score),
                       this);
}

void S::Describe(engine::TypeBuilder<S>& t) {
    using engine::FieldAccess;
    // The quoted names differ from the C++ members, for example "_levelIndex" for levelIndex, so a
    // member can be renamed without touching the name it is registered under. The two values
    // stored at the start are registered as runtime fields, apart from the others.
    t.Base<kestrun::MonoStateComponent>()
        .Field<&S::howToUse_>("_howToUse", FieldAccess::Private)
        .Field<&S::gameModeStart>("_gameModeStart", FieldAccess::Private)
        .Field<&S::gameModeEnd>("_gameModeEnd", FieldAccess::Private)
        .Field<&S::raisedLevelMissionNameRequestEvent>("_raisedLevelMissionNameRequestEvent", FieldAccess::Private)
        .Field<&S::raisedLevelRewardRequestEvent>("_raisedLevelRewardRequestEvent", FieldAccess::Private)
        .Field<&S::raisedLevelScoreRequestEvent>("_raisedLevelScoreRequestEvent", FieldAccess::Private)
        .Field<&S::hasMissionName>("_hasMissionName", FieldAccess::Private)
        .Field<&S::missionName>("_missionName", FieldAccess::Private)
        .Field<&S::hasLevelScore>("_hasLevelScore", FieldAccess::Private)
        .Field<&S::levelScore>("_levelScore", FieldAccess::Private)
        .Field<&S::hasLevelReward>("_hasLevelReward", FieldAccess::Private)
        .Field<&S::levelRewardCount>("_levelRewardCount", FieldAccess::Private)
        .Field<&S::levelRewardName>("_levelRewardName", FieldAccess::Private)
        .Field<&S::levelRewardType>("_levelRewardType", FieldAccess::Private)
        .Field<&S::levelIndex>("_levelIndex", FieldAccess::Private)
        .Field<&S::levelCount>("_levelCount", FieldAccess::Private)
        .Field<&S::currentLevelAttemptCount>("_currentLevelAttemptCount", FieldAccess::Private)
        .Field<&S::outcomeKey>("_outcomeKey", FieldAccess::Private)
        .Field<&S::levelWinKey>("_levelWinKey", FieldAccess::Private)
        .Field<&S::levelLoseKey>("_levelLoseKey", FieldAccess::Private)
        .RuntimeField<&S::startedLevelCount_>("_startedLevelCount")
        .RuntimeField<&S::startedAttempts_>("_startedAttempts");
}

} // namespace game
