#include "game/services/sdk/desktop_sdks.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void DesktopConsentSdk::ShowWindow() {
    engine::Debug::Log("DESKTOP SDK: no consent window on the desktop; closed at once");
    if (windowClosed_.HasSubscribers()) windowClosed_.Invoke();
}

void DesktopAnalyticsSdk::Initialize() { engine::Debug::Log("DESKTOP SDK: design-event analytics initialized"); }

void DesktopAnalyticsSdk::RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) {
    engine::Debug::Log("DESKTOP SDK: no tracking authorization on the desktop; answered not determined");
    if (listener != nullptr) listener->OnTrackingNotDetermined();
}

} // namespace game
