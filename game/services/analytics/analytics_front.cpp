/*
 * Gates both analytics SDKs behind one consent check and answers reachability separately, so a
 * caller that needs both must ask for both.
 */
#include "game/services/analytics/analytics_front.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/base/reset_hook.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/consent/consent_gate.h"

namespace game {

namespace {

// Shared by both SDK getters, so one log line covers them together; ForgetHeldBack clears it when
// the reset hooks run.
bool heldBackLogged = false;

void ForgetHeldBack() { heldBackLogged = false; }

bool ConsentAllows() {
    kestrun::AddResetHookOnce<&ForgetHeldBack>();
    if (AnalyticsConsentAllows()) return true;
    if (!heldBackLogged) engine::Debug::Log("Analytics events are not sent: analytics consent not granted");
    heldBackLogged = true;
    return false;
}

} // namespace

bool InternetReachable() { return IsInternetReachable(SdkServices::Reachability()); }

IAnalyticsSdk* DesignAnalytics() { return ConsentAllows() ? &SdkServices::Analytics() : nullptr; }

IPublisherAnalyticsSdk* PublisherAnalytics() { return ConsentAllows() ? &SdkServices::PublisherAnalytics() : nullptr; }

} // namespace game
