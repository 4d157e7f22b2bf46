/*
 * Fills two registries in one pass: the type registry with processes and consent types, and the
 * node class registry with the start-up graph nodes. It has to run before
 * RuntimeInitializer::Initialize, which loads its assets by the InitializeProcess type.
 */
#include "game/services/startup/startup_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "game/services/startup/consent/gdpr_update_handler_state.h"
#include "game/services/startup/consent/idfa_list.h"
#include "game/services/startup/consent/privacy_settings_button_state.h"
#include "game/services/startup/consent/tracking_listeners.h"
#include "game/services/startup/nodes/startup_nodes.h"
#include "game/services/startup/processes/adjust_initializer.h"
#include "game/services/startup/processes/event_process.h"
#include "game/services/startup/processes/initialize_adjust_process.h"
#include "game/services/startup/processes/initialize_facebook_process.h"
#include "game/services/startup/processes/initialize_firebase.h"
#include "game/services/startup/processes/initialize_game_analytics.h"
#include "game/services/startup/processes/initialize_max_process.h"
#include "game/services/startup/runner/initialize_process_list.h"

namespace game {

void RegisterStartupTypes() {
    using engine::NodeClassRegistry;
    using engine::RegisterType;
    // The common base is registered along with the concrete processes; InitializeProcessList names
    // it as its base when it describes itself, and the runner asks for assets through it.
    RegisterType<InitializeProcess>();
    RegisterType<InitializeProcessList>();
    RegisterType<EventProcess>();
    RegisterType<InitializeMAXProcess>();
    RegisterType<InitializeAdjustProcess>();
    RegisterType<InitializeFacebookProcess>();
    RegisterType<InitializeFirebase>();
    RegisterType<InitializeGameAnalytics>();
    RegisterType<AdjustInitializer>();

    RegisterType<GameAnalyticsSOATTListener>();
    RegisterType<GameAnalyticsATTListener>();
    RegisterType<PrivacySettingsButtonState>();
    RegisterType<GDPRUpdateHandlerState>();
    RegisterType<IDFAEntry>();
    RegisterType<IDFAList>();

    // Nodes are registered under an explicit string, separate from the C++ class name. Renaming a
    // class therefore leaves its registered name alone, while editing the string changes the name
    // the registry knows.
    NodeClassRegistry::Register<InitializeAdjustNode>("InitializeAdjustNode");
    NodeClassRegistry::Register<InitializeGameAnalyticsNode>("InitializeGameAnalyticsNode");
    NodeClassRegistry::Register<InitializeVornKitIfNot>("InitializeVornKitIfNot");
    NodeClassRegistry::Register<WaitVornKitInitialized>("WaitVornKitInitialized");
}

} // namespace game
