/*
 * Enters the service types in the engine's type registry through one function with no state of its
 * own. Classes go in through RegisterType, enums through RegisterEnum with their value names, and
 * the singleton set-up types through a function of their own. A new service type that content
 * should name needs a line here as well as its Describe.
 */
#include "framework/foundation/services/foundation_service_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/foundation/services/configured_update_handler.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/keyword_info.h"
#include "framework/foundation/services/progress_flow.h"
#include "framework/foundation/services/progresser.h"
#include "framework/foundation/services/singleton_setup.h"
#include "framework/foundation/services/static_updater.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"
#include "framework/foundation/services/timer.h"
#include "framework/foundation/services/tracking_pointer.h"
#include "framework/foundation/services/transform_pointer.h"
#include "framework/foundation/services/update_handler_config.h"
#include "framework/foundation/services/update_timer.h"

namespace kestrun {

void RegisterFoundationServiceTypes() {
    using engine::RegisterEnum;
    using engine::RegisterType;
    RegisterType<GenericKey>();
    RegisterType<GenericKeyList>();
    RegisterType<SceneObjectKey>();
    RegisterType<KeywordInfo>();
    RegisterType<TagDefiner>();
    RegisterType<TagContainer>();
    RegisterType<TransformPointer>();
    RegisterType<TrackingPointer>();

    RegisterType<Timer>();
    RegisterType<UpdateTimer>();
    // The name and number pairs are written out by hand, so an enumerator added or renumbered in
    // either enum needs the same change here.
    RegisterEnum<ProgressFlowState>({{"Operating", 0}, {"Stopped", 1}}, "ProgressFlowState");
    RegisterEnum<ProgressFlowType>({{"Advancing", 0}, {"Hindering", 1}}, "ProgressFlowType");
    RegisterType<ProgressFlow>();
    RegisterType<Progresser>();

    RegisterType<UpdateHandlerConfig>();
    RegisterType<ConfiguredUpdateHandler>();
    // This template instance is registered under an explicit name, without its angle brackets.
    RegisterType<PersistentSingleton<>>("PersistentSingleton");
    RegisterType<StaticUpdater>();
    RegisterSingletonSetupTypes();
}

} // namespace kestrun
