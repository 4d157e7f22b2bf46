#pragma once
// A party of the game-mode start's delegation that holds the start while an
// interstitial is displayed: when the delegation begins it asks the ad
// status provider, logs "BLOCKER = True" (nothing plays: finished at once)
// or "BLOCKER = False" (one plays: finished when the ad event provider
// reports the interstitial hidden):
//
//   {"type": "GameModeStartBlockerWhenDisplayingAd",
//    "fields": {"_gameModeStartDelegation": "flow/delegations/GameModeStart"}}
//
// It joins the delegation at its first frame and leaves it when destroyed.

#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_delegator.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

class GameModeStartBlockerWhenDisplayingAd : public kestrun::ZidazizApplicationBehaviour,
                                             public kestrun::IEventDelegator<> {
public:
    void OnDelegationBegin() override;
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}
    // Inspector test: as if the interstitial was hidden.
    void SimulateInterstitialHidden() { OnInterstitialHidden({}); }
    bool IsWaitingForHidden() const { return waiting_; }

    void SetDelegation(kestrun::EventDelegationContainer<>* delegation) { gameModeStartDelegation_ = delegation; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<GameModeStartBlockerWhenDisplayingAd>& t);

protected:
    void OnStart() override;

private:
    void OnInterstitialHidden(AdEventArgs args);
    void StopWaiting();

    engine::Ref<kestrun::EventDelegationContainer<>> gameModeStartDelegation_;
    engine::Ref<kestrun::EventDelegationContainer<>> joined_;
    bool waiting_ = false;
};

} // namespace game
