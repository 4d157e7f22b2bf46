/*
 * Reacts to a level-failed signal by lowering an ad timer. Prepare gives the variable fields their
 * owner and subscribes; a raise then runs OnLevelFailed, which reads level, mission and timer
 * through those fields and writes the timer back. What was subscribed to is kept apart from the
 * configured fields, so Unsubscribe leaves the right objects even after a field was reassigned.
 */
#include "game/services/ads/hooks/delay_intersitial_on_fail.h"

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/variations/knotwarden_mission_data.h"

namespace game {

using Delay = DelayIntersitialOnFail;

void Delay::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    for (auto* field : {&interstitialTimer_, &interstitialFreeDuration_}) {
        field->SetOwner(this);
        field->Get(nullptr);
    }
    activeMissionDictionary_.SetOwner(this);
    activeMissionDictionary_.Get(nullptr);
    currentLevelCount_.SetOwner(this);
    currentLevelCount_.Get(nullptr);
    // A replayed prepare subscribes once.
    Unsubscribe();
    if ((eventSubscribed_ = levelFailedEvent_)) eventSubscribed_->AddInstantListener(this, &Delay::OnLevelFailedEvent);
    if ((subscribed_ = levelFailedSignal_)) subscribed_->Register(kestrun::Action<>(this, &Delay::OnLevelFailed));
}

void Delay::OnLevelFailed() {
    const int level = currentLevelCount_.Value();
    // No dictionary, no entry for the level or a mission of another type all end as a null
    // mission, and the loss changes nothing.
    velmor::MissionDictionaryData* missions = activeMissionDictionary_.Value().get();
    const engine::Ref<velmor::MissionData>* entry = missions == nullptr ? nullptr : missions->Data().Find(level);
    const auto* mission = entry == nullptr ? nullptr : dynamic_cast<const KnotwardenMissionData*>(entry->get());
    if (mission == nullptr || !mission->AddExtraTimeOnFail) return;
    // On level 7 the first loss stores 7, the second finds 7, stores 6 and returns, and the third
    // finds 6 and goes on.
    if (level == lastFailedLevel_) {
        lastFailedLevel_ = level - 1;
        return;
    }
    float timer = interstitialTimer_.Value();
    // With a free duration of 30 the threshold is 29.5: 29.6 drops to 24.6, while 29.4 is written
    // back as it is.
    if (timer >= interstitialFreeDuration_.Value() - kMargin) timer -= kExtraSeconds;
    interstitialTimer_.SetValue(timer);
    engine::Debug::Log("Extra time added", this);
    // Stored even when the timer was below the threshold, so that loss also uses up the level's
    // turn.
    lastFailedLevel_ = level;
}

void Delay::Unsubscribe() {
    if (velmor::GameEvent* event = eventSubscribed_.get()) event->RemoveInstantListener(this, &Delay::OnLevelFailedEvent);
    if (kestrun::EventSignalContainer<>* signal = subscribed_.get())
        signal->Unregister(kestrun::Action<>(this, &Delay::OnLevelFailed));
    eventSubscribed_ = nullptr;
    subscribed_ = nullptr;
}

void Delay::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    ZidazizApplicationBehaviour::OnDestroy(applicationQuitting);
}

void Delay::Describe(engine::TypeBuilder<Delay>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&Delay::levelFailedEvent_>("_levelFailedEvent", FieldAccess::Private)
        .Field<&Delay::levelFailedSignal_>("_levelFailedSignal", FieldAccess::Private)
        .Field<&Delay::activeMissionDictionary_>("_activeMissionDictionary", FieldAccess::Private)
        .Field<&Delay::interstitialTimer_>("_interstitialTimer", FieldAccess::Private)
        .Field<&Delay::interstitialFreeDuration_>("_interstitialFreeDuration", FieldAccess::Private)
        .Field<&Delay::currentLevelCount_>("_currentLevelCount", FieldAccess::Private)
        .RuntimeField<&Delay::lastFailedLevel_>("_lastFailedLevel");
}

} // namespace game
