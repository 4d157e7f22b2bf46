#pragma once
// After a lost level on a level whose mission asks for it
// (KnotwardenMissionData.AddExtraTimeOnFail), the interstitial timer is
// pushed back by 5 s, when it is within half a second of its free duration.
// Only every other loss on the same level counts (the first, third, ...):
//
//   timer 29.6, free duration 30: first loss 24.6, second loss unchanged, third 19.6
//
// Configured with the interstitial rule's ad-free elapsed time and ad-free
// duration, a loss delays the next interstitial:
//
//   {"type": "DelayIntersitialOnFail", "fields": {"_levelFailedSignal": "flow/signals/GameLose",
//    "_activeMissionDictionary": {...}, "_interstitialTimer": {...}, "_interstitialFreeDuration": {...},
//    "_currentLevelCount": {"Key": "flow/keys/CurrentLevelCount", "Options": "Global", "BlackboardKey": "flow/boards/Progression"}}}

#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/variations/variation_keys.h"
#include "studio/events/game_event.h"

namespace game {

class DelayIntersitialOnFail : public kestrun::ZidazizApplicationBehaviour {
public:
    static constexpr float kExtraSeconds = 5.0f;
    static constexpr float kMargin = 0.5f;

    void OnApplicationPrepare(bool wasPrepared) override;
    // The delay step, as a lost level runs it.
    void OnLevelFailed();
    int LastFailedLevel() const { return lastFailedLevel_; }

    // --- set-up in code (tests); content sets the fields
    kestrun::VarField<MissionDictionaryDataCVK>& ActiveMissionDictionary() { return activeMissionDictionary_; }
    kestrun::VarField<kestrun::floatCVK>& InterstitialTimer() { return interstitialTimer_; }
    kestrun::VarField<kestrun::floatCVK>& InterstitialFreeDuration() { return interstitialFreeDuration_; }
    kestrun::VarField<kestrun::intCVK>& CurrentLevelCount() { return currentLevelCount_; }
    void SetLevelFailedSignal(kestrun::EventSignalContainer<>* signal) { levelFailedSignal_ = signal; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<DelayIntersitialOnFail>& t);

private:
    void OnLevelFailedEvent(engine::Boxed) {}
    void Unsubscribe();

    engine::Ref<velmor::GameEvent> levelFailedEvent_;
    engine::Ref<kestrun::EventSignalContainer<>> levelFailedSignal_;
    kestrun::VarField<MissionDictionaryDataCVK> activeMissionDictionary_;
    kestrun::VarField<kestrun::floatCVK> interstitialTimer_;
    kestrun::VarField<kestrun::floatCVK> interstitialFreeDuration_;
    kestrun::VarField<kestrun::intCVK> currentLevelCount_;
    int lastFailedLevel_ = 0;
    engine::Ref<kestrun::EventSignalContainer<>> subscribed_;
    engine::Ref<velmor::GameEvent> eventSubscribed_;
};

} // namespace game
