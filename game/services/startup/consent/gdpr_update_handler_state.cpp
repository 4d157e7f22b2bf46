/*
 * Ties two consent-update subscriptions to the time the state is entered, with subscribed_ keeping
 * each subscribe paired with one unsubscribe.
 */
#include "game/services/startup/consent/gdpr_update_handler_state.h"

#include "game/services/sdk/sdk_services.h"

namespace game {

void GDPRUpdateHandlerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Entering twice without an exit would otherwise subscribe both handlers a second time.
    Unsubscribe();
    IConsentSdk& consent = SdkServices::Consent();
    consent.SubscribeAdConsentUpdated(kestrun::Action<>(this, &GDPRUpdateHandlerState::OnAdConsentUpdated));
    consent.SubscribeAnalyticsConsentUpdated(
        kestrun::Action<>(this, &GDPRUpdateHandlerState::OnAnalyticsConsentUpdated));
    subscribed_ = true;
}

void GDPRUpdateHandlerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

void GDPRUpdateHandlerState::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    IConsentSdk& consent = SdkServices::Consent();
    // An Action rebuilt from the same object and method names the earlier subscription, so no
    // handle is stored.
    consent.UnsubscribeAdConsentUpdated(kestrun::Action<>(this, &GDPRUpdateHandlerState::OnAdConsentUpdated));
    consent.UnsubscribeAnalyticsConsentUpdated(
        kestrun::Action<>(this, &GDPRUpdateHandlerState::OnAnalyticsConsentUpdated));
}

void GDPRUpdateHandlerState::OnDestroy(bool applicationQuitting) {
    // Covers a state destroyed while still entered; after an ordinary exit the flag makes this do
    // nothing.
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

} // namespace game
