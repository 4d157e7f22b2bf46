#include "game/services/analytics/level/vorn_analytics_event_utility.h"

#include "framework/actors/flow/application_listener_controller.h"
#include "framework/foundation/base/reset_hook.h"

namespace game {

using U = VornAnalyticsEventUtility;

namespace {

struct RequestEvents {
    kestrun::MulticastAction<MissionNameEventArg*> missionName;
    kestrun::MulticastAction<LevelRewardEventArg*> reward;
    kestrun::MulticastAction<LevelScoreEventArg*> score;
};

RequestEvents& Stored() {
    static RequestEvents events;
    return events;
}

// Subscribers stay until they leave, or the engine's reset.
void ForgetSubscribers() { Stored() = {}; }

RequestEvents& Events() {
    kestrun::AddResetHookOnce<&ForgetSubscribers>();
    return Stored();
}

} // namespace

kestrun::MulticastAction<MissionNameEventArg*>& U::onLevelMissionNameRequestEvent() { return Events().missionName; }
kestrun::MulticastAction<LevelRewardEventArg*>& U::onLevelRewardRequestEvent() { return Events().reward; }
kestrun::MulticastAction<LevelScoreEventArg*>& U::onLevelScoreRequestEvent() { return Events().score; }

void U::OnInitialize() { kestrun::ZidazizApplicationBehaviourController::Register(this); }

void U::OnReceiveApplicationPrepare() {
    for (BoolField* field : {&hasMissionName_, &hasLevelScore_, &hasLevelReward_}) field->SetOwner(this), field->Get(nullptr);
    for (IntField* field : {&levelScore_, &levelRewardCount_}) field->SetOwner(this), field->Get(nullptr);
    for (TextField* field : {&missionName_, &levelRewardName_, &levelRewardType_})
        field->SetOwner(this), field->Get(nullptr);
    // A replayed prepare answers once, not twice.
    if (answering_) return;
    answering_ = true;
    if (auto* request = levelMissionNameRequestEvent_.get()) request->Register(kestrun::Action<>(this, &U::OnMissionNameRequest));
    if (auto* request = levelRewardRequestEvent_.get()) request->Register(kestrun::Action<>(this, &U::OnRewardRequest));
    if (auto* request = levelScoreRequestEvent_.get()) request->Register(kestrun::Action<>(this, &U::OnScoreRequest));
}

void U::OnValidDestroy() {
    StopAnswering();
    kestrun::ZidazizApplicationBehaviourController::Unregister(this);
}

void U::StopAnswering() {
    if (!answering_) return;
    answering_ = false;
    if (auto* request = levelMissionNameRequestEvent_.get())
        request->Unregister(kestrun::Action<>(this, &U::OnMissionNameRequest));
    if (auto* request = levelRewardRequestEvent_.get()) request->Unregister(kestrun::Action<>(this, &U::OnRewardRequest));
    if (auto* request = levelScoreRequestEvent_.get()) request->Unregister(kestrun::Action<>(this, &U::OnScoreRequest));
}

void U::OnMissionNameRequest() {
    MissionNameEventArg answer;
    if (Events().missionName.HasSubscribers()) Events().missionName.Invoke(&answer);
    hasMissionName_.SetValue(answer.HasMissionName);
    missionName_.SetValue(answer.MissionName);
}

void U::OnRewardRequest() {
    LevelRewardEventArg answer;
    if (Events().reward.HasSubscribers()) Events().reward.Invoke(&answer);
    hasLevelReward_.SetValue(answer.HasLevelReward);
    levelRewardCount_.SetValue(answer.LevelRewardCount);
    levelRewardName_.SetValue(answer.LevelRewardName);
    levelRewardType_.SetValue(answer.LevelRewardType);
}

void U::OnScoreRequest() {
    LevelScoreEventArg answer;
    if (Events().score.HasSubscribers()) Events().score.Invoke(&answer);
    hasLevelScore_.SetValue(answer.HasLevelScore);
    levelScore_.SetValue(answer.LevelScoreCount);
}

void U::Describe(engine::TypeBuilder<U>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::NonPersistentSingletonSAB<U>>()
        .Field<&U::levelMissionNameRequestEvent_>("_levelMissionNameRequestEvent", FieldAccess::Private)
        .Field<&U::levelRewardRequestEvent_>("_levelRewardRequestEvent", FieldAccess::Private)
        .Field<&U::levelScoreRequestEvent_>("_levelScoreRequestEvent", FieldAccess::Private)
        .Field<&U::hasMissionName_>("_hasMissionName", FieldAccess::Private)
        .Field<&U::missionName_>("_missionName", FieldAccess::Private)
        .Field<&U::hasLevelScore_>("_hasLevelScore", FieldAccess::Private)
        .Field<&U::levelScore_>("_levelScore", FieldAccess::Private)
        .Field<&U::hasLevelReward_>("_hasLevelReward", FieldAccess::Private)
        .Field<&U::levelRewardCount_>("_levelRewardCount", FieldAccess::Private)
        .Field<&U::levelRewardName_>("_levelRewardName", FieldAccess::Private)
        .Field<&U::levelRewardType_>("_levelRewardType", FieldAccess::Private);
}

} // namespace game
