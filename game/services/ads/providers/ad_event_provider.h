#pragma once
// Four ad results as static events, for code outside the ad states:
//
//   AdEventProvider::onRewardedHidden() += kestrun::Action<AdEventArgs>(this, &Hud::OnVideoClosed);
//
// A persistent singleton (its signal assets come from its singleton set-up,
// "ads/AdEventProvider"), made when the first subscriber reaches for an
// event: from its first initialisation until it is destroyed, each raise
// of one of its four signals is passed on to the matching static event when
// anyone is subscribed. Subscribers stay until they leave, or the engine's
// reset.

#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/services/persistent_singleton.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

class AdEventProvider final : public kestrun::PersistentSingleton<AdEventProvider> {
public:
    using Event = kestrun::MulticastAction<AdEventArgs>;

    // Each makes the provider when there is none yet, so a subscriber is relayed to.
    static Event& onInterstitialHidden() { return Relayed(events_.interstitialHidden); }
    static Event& onInterstitialDisplayed() { return Relayed(events_.interstitialDisplayed); }
    static Event& onRewardedHidden() { return Relayed(events_.rewardedHidden); }
    static Event& onRewardedDisplayed() { return Relayed(events_.rewardedDisplayed); }

    void SetSignals(kestrun::AdEventSignalContainer* interstitialHidden,
                    kestrun::AdEventSignalContainer* interstitialDisplayed,
                    kestrun::AdEventSignalContainer* rewardedHidden, kestrun::AdEventSignalContainer* rewardedDisplayed);

    static void Describe(engine::TypeBuilder<AdEventProvider>& t);

protected:
    void OnInitialize() override;
    void OnInstanceDestroyed() override;

private:
    struct Events {
        Event interstitialHidden, interstitialDisplayed, rewardedHidden, rewardedDisplayed;
    };
    static void ResetEvents() { events_ = {}; }
    static Event& Relayed(Event& event);
    void Relay(bool subscribe);
    void OnInterstitialHidden(AdEventArgs args);
    void OnInterstitialDisplayed(AdEventArgs args);
    void OnRewardedHidden(AdEventArgs args);
    void OnRewardedDisplayed(AdEventArgs args);

    engine::Ref<kestrun::AdEventSignalContainer> interstitialHidden_;
    engine::Ref<kestrun::AdEventSignalContainer> interstitialDisplayed_;
    engine::Ref<kestrun::AdEventSignalContainer> rewardedHidden_;
    engine::Ref<kestrun::AdEventSignalContainer> rewardedDisplayed_;
    bool relaying_ = false;

    static inline Events events_;
};

} // namespace game
