/*
 * Asks the installed consent SDK anew on each call, so a grant given later counts the next time
 * start-up tries.
 */
#include "game/services/startup/consent/consent_gate.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

bool AnalyticsConsentAllows() {
    IConsentSdk& consent = SdkServices::Consent();
    // Unknown without a grant gives false; NotApplicable gives true even without one.
    return consent.UserStatus() == ConsentUserStatus::NotApplicable || consent.IsAnalyticsConsentGranted();
}

void InitializeAnalyticsIfConsented(const engine::Object* context) {
    if (!AnalyticsConsentAllows()) {
        engine::Debug::Log("Game Analytics not initialized: analytics consent not granted", context);
        return;
    }
    SdkServices::Analytics().Initialize();
}

} // namespace game
