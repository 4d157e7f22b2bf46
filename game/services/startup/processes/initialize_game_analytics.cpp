/*
 * Prepares the tracking listener and, off iOS, starts analytics itself. The listener is filled in
 * first, then the finish is reported, and the platform decides last whether this process goes on
 * to the consent-gated start.
 */
#include "game/services/startup/processes/initialize_game_analytics.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "game/services/startup/consent/consent_gate.h"
#include "game/services/startup/consent/tracking_listeners.h"

namespace game {

void InitializeGameAnalytics::OnProcess() {
    // Done on every platform and before the finish, so the listener has its blackboard and process
    // by the time others react. Without a listener the run goes on.
    if (GameAnalyticsSOATTListener* listener = soAttListener_.get()) {
        listener->RuntimeInitializerBlackboard = Blackboard();
        listener->Process = this;
    }
    // The runner is released before analytics is started, so it does not wait for that call.
    TryNotifyFinished();
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) return;
    engine::Debug::Log("Game Analytics WILL NOT request tracking authorization in ANDROID", this);
    InitializeAnalyticsIfConsented(this);
}

void InitializeGameAnalytics::SetListener(GameAnalyticsSOATTListener* listener) { soAttListener_ = listener; }

void InitializeGameAnalytics::Describe(engine::TypeBuilder<InitializeGameAnalytics>& t) {
    using engine::FieldAccess;
    t.Base<InitializeProcess>()
        .Field<&InitializeGameAnalytics::iosEnabled_>("_iosEnabled", FieldAccess::Private)
        .Field<&InitializeGameAnalytics::soAttListener_>("_soAttListener", FieldAccess::Private);
}

} // namespace game
