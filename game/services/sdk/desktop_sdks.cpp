/*
 * Answers consent-window and tracking requests before the call returns, and passes analytics calls
 * to the installed sink, labelled with a sink name.
 */
#include "game/services/sdk/desktop_sdks.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/sdk/analytics_event_sink.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

void DesktopConsentSdk::ShowWindow() {
    engine::Debug::Log("DESKTOP SDK: no consent window on the desktop; closed at once");
    // Subscribers run inside ShowWindow, so a caller has to subscribe first; a later subscriber
    // hears nothing of this showing.
    if (windowClosed_.HasSubscribers()) windowClosed_.Invoke();
}

void DesktopAnalyticsSdk::Initialize() { engine::Debug::Log("DESKTOP SDK: design-event analytics initialized"); }

void DesktopAnalyticsSdk::RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) {
    engine::Debug::Log("DESKTOP SDK: no tracking authorization on the desktop; answered not determined");
    if (listener != nullptr) listener->OnTrackingNotDetermined();
}

void DesktopAnalyticsSdk::Take(const AnalyticsCall& call) {
    // The sink is looked up for each call, so one installed late receives the calls from then on;
    // earlier ones are dropped.
    if (AnalyticsEventSink* sink = SdkServices::AnalyticsSink()) sink->Append(kDesignAnalyticsSinkName, call);
}

void DesktopPublisherAnalyticsSdk::Take(const AnalyticsCall& call) {
    if (AnalyticsEventSink* sink = SdkServices::AnalyticsSink()) sink->Append(kPublisherAnalyticsSinkName, call);
}

} // namespace game
