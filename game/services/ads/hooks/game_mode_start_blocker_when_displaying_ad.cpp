/*
 * Finishes its part of a delegation at once when no interstitial plays, or later from the hidden
 * event. OnDelegationBegin chooses between the two, and OnInterstitialHidden completes the second.
 * waiting_ mirrors the subscription to the provider's static event.
 */
#include "game/services/ads/hooks/game_mode_start_blocker_when_displaying_ad.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/ads/providers/ad_event_provider.h"
#include "game/services/ads/providers/ad_status_provider.h"

namespace game {

using Blocker = GameModeStartBlockerWhenDisplayingAd;

void Blocker::OnStart() {
    ZidazizApplicationBehaviour::OnStart();
    // joined_ keeps the delegation registered with, so OnDestroy leaves that one even if
    // SetDelegation has changed the field since.
    if ((joined_ = gameModeStartDelegation_)) joined_->Register(this);
}

void Blocker::OnDelegationBegin() {
    const bool playing = AdStatusProvider::IsInterstitialPlaying();
    // waiting_ keeps a second begin during the same ad from subscribing again.
    if (playing && !waiting_) {
        AdEventProvider::onInterstitialHidden() += kestrun::Action<AdEventArgs>(this, &Blocker::OnInterstitialHidden);
        waiting_ = true;
    }
    engine::Debug::Log(std::string("BLOCKER = ") + (playing ? "False" : "True"), this);
    if (kestrun::EventDelegationContainer<>* delegation = joined_.get()) delegation->UpdateDelegation(this, !playing);
}

void Blocker::OnInterstitialHidden(AdEventArgs) {
    // Cleared before the update, so a new begin set off by it could subscribe afresh.
    StopWaiting();
    // A delegation cancelled while the ad played has nothing left to finish.
    kestrun::EventDelegationContainer<>* delegation = joined_.get();
    if (delegation != nullptr && delegation->IsDelegating()) delegation->UpdateDelegation(this, true);
}

void Blocker::StopWaiting() {
    // A simulated hide can arrive with no subscription; the flag then skips the removal and the
    // reach for the provider.
    if (waiting_) AdEventProvider::onInterstitialHidden() -= kestrun::Action<AdEventArgs>(this, &Blocker::OnInterstitialHidden);
    waiting_ = false;
}

// Left also at quit: the delegation asset and the provider's event outlive
// this component.
void Blocker::OnDestroy(bool applicationQuitting) {
    StopWaiting();
    if (kestrun::EventDelegationContainer<>* delegation = joined_.get()) delegation->Unregister(this);
    joined_ = nullptr;
    ZidazizApplicationBehaviour::OnDestroy(applicationQuitting);
}

void Blocker::Describe(engine::TypeBuilder<Blocker>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>().Field<&Blocker::gameModeStartDelegation_>(
        "_gameModeStartDelegation", engine::FieldAccess::Private);
}

} // namespace game
