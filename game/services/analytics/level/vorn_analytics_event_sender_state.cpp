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

std::string ScoreText(const std::optional<int>& score) { return score ? std::to_string(*score) : std::string(); }

} // namespace

void S::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    kestrun::IVariableBlackboard* board = VariableBlackboard();
    for (BoolField* field : {&hasMissionName_, &hasLevelScore_, &hasLevelReward_}) field->SetOwner(this), field->Get(board);
    for (IntField* field : {&levelScore_, &levelRewardCount_, &levelIndex_, &levelCount_, &currentLevelAttemptCount_})
        field->SetOwner(this), field->Get(board);
    for (TextField* field : {&missionName_, &levelRewardName_, &levelRewardType_}) field->SetOwner(this), field->Get(board);
    outcomeKey_.SetOwner(this);
    outcomeKey_.Get(board);
    StopListening();
    if (auto* signal = gameModeStart_.get()) signal->Register(kestrun::Action<>(this, &S::OnGameModeStart));
    if (auto* signal = gameModeEnd_.get()) signal->Register(kestrun::Action<>(this, &S::OnGameModeEnd));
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
    if (!listening_) return;
    listening_ = false;
    if (auto* signal = gameModeStart_.get()) signal->Unregister(kestrun::Action<>(this, &S::OnGameModeStart));
    if (auto* signal = gameModeEnd_.get()) signal->Unregister(kestrun::Action<>(this, &S::OnGameModeEnd));
}

void S::Raise(const engine::Ref<kestrun::EventSignalContainer<>>& signal) {
    if (auto* raised = signal.get()) raised->Raise();
}

void S::OnGameModeStart() {
    startedLevelCount_ = levelIndex_.Value() + 1;
    Raise(raisedLevelMissionNameRequestEvent_);
    const int attempts = currentLevelAttemptCount_.Value();
    IPublisherAnalyticsSdk* vorn = PublisherAnalytics();
    if (attempts > 1) {
        if (vorn != nullptr) vorn->LevelRestart(startedLevelCount_, attempts, std::nullopt);
        engine::Debug::Log("VornAnalytics: Level Restart - " + Counts(startedLevelCount_, attempts), this);
    }
    if (vorn != nullptr) vorn->LevelStart(startedLevelCount_, attempts, std::nullopt);
    engine::Debug::Log("VornAnalytics: Level Start - " + Counts(startedLevelCount_, attempts), this);
}

void S::OnGameModeEnd() {
    const kestrun::GenericKey* outcome = outcomeKey_.Value().get();
    const int attempts = currentLevelAttemptCount_.Value();
    if (outcome != nullptr && outcome == levelWinKey_.get()) SendComplete(attempts);
    else if (outcome != nullptr && outcome == levelLoseKey_.get()) SendFail(attempts);
}

void S::SendComplete(int attempts) {
    Raise(raisedLevelRewardRequestEvent_);
    Raise(raisedLevelScoreRequestEvent_);
    const std::optional<int> score = hasLevelScore_.Value() ? std::optional<int>(levelScore_.Value()) : std::nullopt;
    const std::string name = levelRewardName_.Value();
    const std::string type = levelRewardType_.Value();
    const int count = levelRewardCount_.Value();
    std::optional<PublisherReward> reward;
    if (hasLevelReward_.Value()) reward = PublisherReward{name, type, count};
    if (IPublisherAnalyticsSdk* vorn = PublisherAnalytics()) vorn->LevelComplete(startedLevelCount_, attempts, score, reward);
    engine::Debug::Log("VornAnalytics: Level Complete - " + Counts(startedLevelCount_, attempts) + " - Reward[Name = " +
                           name + ",Type = " + type + ",Count = " + std::to_string(count) +
                           "] - Score = " + ScoreText(score),
                       this);
}

void S::SendFail(int attempts) {
    Raise(raisedLevelScoreRequestEvent_);
    const std::optional<int> score = hasLevelScore_.Value() ? std::optional<int>(levelScore_.Value()) : std::nullopt;
    if (IPublisherAnalyticsSdk* vorn = PublisherAnalytics()) vorn->LevelFail(startedLevelCount_, attempts, score);
    engine::Debug::Log("VornAnalytics: Level Fail - " + Counts(startedLevelCount_, attempts) +
                           " - Score = " + ScoreText(score),
                       this);
}

void S::Describe(engine::TypeBuilder<S>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&S::howToUse_>("_howToUse", FieldAccess::Private)
        .Field<&S::gameModeStart_>("_gameModeStart", FieldAccess::Private)
        .Field<&S::gameModeEnd_>("_gameModeEnd", FieldAccess::Private)
        .Field<&S::raisedLevelMissionNameRequestEvent_>("_raisedLevelMissionNameRequestEvent", FieldAccess::Private)
        .Field<&S::raisedLevelRewardRequestEvent_>("_raisedLevelRewardRequestEvent", FieldAccess::Private)
        .Field<&S::raisedLevelScoreRequestEvent_>("_raisedLevelScoreRequestEvent", FieldAccess::Private)
        .Field<&S::hasMissionName_>("_hasMissionName", FieldAccess::Private)
        .Field<&S::missionName_>("_missionName", FieldAccess::Private)
        .Field<&S::hasLevelScore_>("_hasLevelScore", FieldAccess::Private)
        .Field<&S::levelScore_>("_levelScore", FieldAccess::Private)
        .Field<&S::hasLevelReward_>("_hasLevelReward", FieldAccess::Private)
        .Field<&S::levelRewardCount_>("_levelRewardCount", FieldAccess::Private)
        .Field<&S::levelRewardName_>("_levelRewardName", FieldAccess::Private)
        .Field<&S::levelRewardType_>("_levelRewardType", FieldAccess::Private)
        .Field<&S::levelIndex_>("_levelIndex", FieldAccess::Private)
        .Field<&S::levelCount_>("_levelCount", FieldAccess::Private)
        .Field<&S::currentLevelAttemptCount_>("_currentLevelAttemptCount", FieldAccess::Private)
        .Field<&S::outcomeKey_>("_outcomeKey", FieldAccess::Private)
        .Field<&S::levelWinKey_>("_levelWinKey", FieldAccess::Private)
        .Field<&S::levelLoseKey_>("_levelLoseKey", FieldAccess::Private)
        .RuntimeField<&S::startedLevelCount_>("_startedLevelCount");
}

} // namespace game
