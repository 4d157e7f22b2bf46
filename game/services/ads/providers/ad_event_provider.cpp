/*
 * Passes four ad signals held by a singleton on to static events. Reaching for an event goes
 * through Relayed, which brings up the instance; its initialisation registers the four handlers,
 * and these invoke their events through Pass. The events outlive the instance, whereas relaying_
 * belongs to it and records whether its handlers are registered.
 */
#include "game/services/ads/providers/ad_event_provider.h"

#include <utility>

#include "framework/foundation/base/reset_hook.h"

namespace game {

using Provider = AdEventProvider;

namespace {
void Pass(const Provider::Event& event, const AdEventArgs& args) {
    if (event.HasSubscribers()) event.Invoke(args);
}
} // namespace

Provider::Event& Provider::Relayed(Event& event) {
    // During quit no instance is asked for, yet the event is still returned, so components can
    // unsubscribe while shutting down.
    if (!IsQuitting()) instance();
    return event;
}

void Provider::OnInitialize() {
    PersistentSingleton::OnInitialize();
    // Destroying the instance leaves the static subscribers in place; this hook is what clears
    // them.
    kestrun::AddResetHookOnce<&Provider::ResetEvents>();
    Relay(true);
}

void Provider::OnInstanceDestroyed() {
    PersistentSingleton::OnInstanceDestroyed();
    Relay(false);
}

void Provider::Relay(bool subscribe) {
    // Repeated calls with the same state return here, so handlers are not registered twice.
    if (subscribe == relaying_) return;
    relaying_ = subscribe;
    using Relayed = kestrun::Action<AdEventArgs>;
    const std::pair<kestrun::AdEventSignalContainer*, Relayed> relays[] = {
        {interstitialHidden_.get(), Relayed(this, &Provider::OnInterstitialHidden)},
        {interstitialDisplayed_.get(), Relayed(this, &Provider::OnInterstitialDisplayed)},
        {rewardedHidden_.get(), Relayed(this, &Provider::OnRewardedHidden)},
        {rewardedDisplayed_.get(), Relayed(this, &Provider::OnRewardedDisplayed)},
    };
    for (const auto& [signal, relay] : relays) {
        // Signals are optional: a missing one silences its own event and the others still relay.
        if (signal == nullptr) continue;
        if (subscribe) signal->Register(relay);
        else signal->Unregister(relay);
    }
}

void Provider::OnInterstitialHidden(AdEventArgs args) { Pass(events_.interstitialHidden, args); }
void Provider::OnInterstitialDisplayed(AdEventArgs args) { Pass(events_.interstitialDisplayed, args); }
void Provider::OnRewardedHidden(AdEventArgs args) { Pass(events_.rewardedHidden, args); }
void Provider::OnRewardedDisplayed(AdEventArgs args) { Pass(events_.rewardedDisplayed, args); }

void Provider::SetSignals(kestrun::AdEventSignalContainer* interstitialHidden,
                          kestrun::AdEventSignalContainer* interstitialDisplayed,
                          kestrun::AdEventSignalContainer* rewardedHidden,
                          kestrun::AdEventSignalContainer* rewardedDisplayed) {
    const bool wasRelaying = relaying_;
    // Must come before the fields change, since Relay works on the signals they hold now; swapped
    // first, the old signals would keep their handlers. The last call restores the earlier state,
    // so setting signals before initialisation registers nothing yet.
    Relay(false);
    interstitialHidden_ = interstitialHidden;
    interstitialDisplayed_ = interstitialDisplayed;
    rewardedHidden_ = rewardedHidden;
    rewardedDisplayed_ = rewardedDisplayed;
    Relay(wasRelaying);
}

void Provider::Describe(engine::TypeBuilder<Provider>& t) {
    using engine::FieldAccess;
    t.Base<PersistentSingleton<Provider>>()
        .Field<&Provider::interstitialHidden_>("_interstitialHidden", FieldAccess::Private)
        .Field<&Provider::interstitialDisplayed_>("_interstitialDisplayed", FieldAccess::Private)
        .Field<&Provider::rewardedHidden_>("_rewardedHidden", FieldAccess::Private)
        .Field<&Provider::rewardedDisplayed_>("_rewardedDisplayed", FieldAccess::Private);
}

} // namespace game
