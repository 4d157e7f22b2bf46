/*
 * Answers three argument-less request signals by raising a matching static event with a
 * default-filled record and copying the result into global variables. The prepare phase binds
 * those variables and registers the handlers; from then on a request runs its handler from start
 * to finish inside the raise. The subscriber lists belong to the process, not to the instance, so
 * they outlive a destroyed singleton and serve the next one. The answering_ flag pairs
 * registration with removal, however often prepare or StopAnswering runs.
 */
#include "game/services/analytics/level/vorn_analytics_event_utility.h"

#include "framework/actors/flow/application_listener_controller.h"
#include "framework/foundation/base/reset_hook.h"

namespace game {

using U = VornAnalyticsEventUtility;

namespace {

// The three lists sit in one struct so that a single assignment can empty them together.
struct RequestEvents {
    kestrun::MulticastAction<MissionNameEventArg*> missionName;
    kestrun::MulticastAction<LevelRewardEventArg*> reward;
    kestrun::MulticastAction<LevelScoreEventArg*> score;
};

// A function-local static is built on the first call, so code that subscribes during static
// initialisation still finds it constructed.
RequestEvents& Stored() {
    static RequestEvents events;
    return events;
}

// Subscribers stay until they leave, or the engine's reset.
void ForgetSubscribers() { Stored() = {}; }

// The hook is added before the reference is handed out, so a list that a caller can subscribe to
// is already covered by the reset. ForgetSubscribers goes to Stored() directly and so adds no hook
// while it runs.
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
    // The owner is set before Get looks the variable up. These loops stand before the answering_
    // check, so a replayed prepare binds the variables again without registering the handlers
    // again.
    for (BoolField* field : {&hasMissionName, &hasLevelScore, &hasLevelReward}) field->SetOwner(this), field->Get(nullptr);
    for (IntField* field : {&levelScore, &levelRewardCount}) field->SetOwner(this), field->Get(nullptr);
    for (TextField* field : {&missionName, &levelRewardName, &levelRewardType})
        field->SetOwner(this), field->Get(nullptr);
    // A replayed prepare answers once, not twice.
    if (answering_) return;
    // Set even when some signal references are null, which is why StopAnswering tests each
    // reference again.
    answering_ = true;
    if (auto* request = levelMissionNameRequestEvent.get())
        request->Register(kestrun::Action<>(this, &U::OnMissionNameRequest));
    if (auto* request = levelRewardRequestEvent.get()) request->Register(kestrun::Action<>(this, &U::OnRewardRequest));
    if (auto* request = levelScoreRequestEvent.get()) request->Register(kestrun::Action<>(this, &U::OnScoreRequest));
}

// The handlers hold a pointer to this object, so they must leave the signals before it is gone.
void U::OnValidDestroy() {
    StopAnswering();
    kestrun::ZidazizApplicationBehaviourController::Unregister(this);
}

// A second call returns at once. Each Action is rebuilt from the same object and method that
// registered it, so a handler added in OnReceiveApplicationPrepare needs its counterpart here.
void U::StopAnswering() {
    if (!answering_) return;
    answering_ = false;
    if (auto* request = levelMissionNameRequestEvent.get())
        request->Unregister(kestrun::Action<>(this, &U::OnMissionNameRequest));
    if (auto* request = levelRewardRequestEvent.get()) request->Unregister(kestrun::Action<>(this, &U::OnRewardRequest));
    if (auto* request = levelScoreRequestEvent.get()) request->Unregister(kestrun::Action<>(this, &U::OnScoreRequest));
}

// Subscribers share one record on the stack: the last to write a field decides its value, and the
// pointer must not be kept after the call.
void U::OnMissionNameRequest() {
    MissionNameEventArg answer;
    if (Events().missionName.HasSubscribers()) Events().missionName.Invoke(&answer);
    // Written with or without subscribers, so an unanswered request replaces an earlier true and
    // its name with false and an empty string.
    hasMissionName.SetValue(answer.HasMissionName);
    missionName.SetValue(answer.MissionName);
}

// Fields that subscribers leave alone keep their defaults: setting just HasLevelReward and a count
// of 3 gives true, 3 and two empty texts.
void U::OnRewardRequest() {
    LevelRewardEventArg answer;
    if (Events().reward.HasSubscribers()) Events().reward.Invoke(&answer);
    hasLevelReward.SetValue(answer.HasLevelReward);
    levelRewardCount.SetValue(answer.LevelRewardCount);
    levelRewardName.SetValue(answer.LevelRewardName);
    levelRewardType.SetValue(answer.LevelRewardType);
}

void U::OnScoreRequest() {
    LevelScoreEventArg answer;
    if (Events().score.HasSubscribers()) Events().score.Invoke(&answer);
    // Flag and count are copied independently: a subscriber that sets a count of 250 but not the
    // flag yields false and 250, so a reader has to check the flag first.
    hasLevelScore.SetValue(answer.HasLevelScore);
    levelScore.SetValue(answer.LevelScoreCount);
}

void U::Describe(engine::TypeBuilder<U>& t) {
    using engine::FieldAccess;
    // The registered names carry a leading underscore that the C++ members lack. answering_ is
    // left out because it is state of the running object.
    t.Base<kestrun::NonPersistentSingletonSAB<U>>()
        .Field<&U::levelMissionNameRequestEvent>("_levelMissionNameRequestEvent", FieldAccess::Private)
        .Field<&U::levelRewardRequestEvent>("_levelRewardRequestEvent", FieldAccess::Private)
        .Field<&U::levelScoreRequestEvent>("_levelScoreRequestEvent", FieldAccess::Private)
        .Field<&U::hasMissionName>("_hasMissionName", FieldAccess::Private)
        .Field<&U::missionName>("_missionName", FieldAccess::Private)
        .Field<&U::hasLevelScore>("_hasLevelScore", FieldAccess::Private)
        .Field<&U::levelScore>("_levelScore", FieldAccess::Private)
        .Field<&U::hasLevelReward>("_hasLevelReward", FieldAccess::Private)
        .Field<&U::levelRewardCount>("_levelRewardCount", FieldAccess::Private)
        .Field<&U::levelRewardName>("_levelRewardName", FieldAccess::Private)
        .Field<&U::levelRewardType>("_levelRewardType", FieldAccess::Private);
}

} // namespace game
