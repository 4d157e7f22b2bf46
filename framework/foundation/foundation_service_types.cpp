#include "framework/foundation/foundation_service_types.h"

#include "engine/core/type_registry.h"
#include "framework/foundation/configured_update_handler.h"
#include "framework/foundation/generic_key.h"
#include "framework/foundation/keyword_info.h"
#include "framework/foundation/progress_flow.h"
#include "framework/foundation/progresser.h"
#include "framework/foundation/singleton_setup.h"
#include "framework/foundation/static_updater.h"
#include "framework/foundation/tag_container.h"
#include "framework/foundation/tag_definer.h"
#include "framework/foundation/timer.h"
#include "framework/foundation/tracking_pointer.h"
#include "framework/foundation/transform_pointer.h"
#include "framework/foundation/update_handler_config.h"
#include "framework/foundation/update_timer.h"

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
    RegisterEnum<ProgressFlowState>({{"Operating", 0}, {"Stopped", 1}}, "ProgressFlowState");
    RegisterEnum<ProgressFlowType>({{"Advancing", 0}, {"Hindering", 1}}, "ProgressFlowType");
    RegisterType<ProgressFlow>();
    RegisterType<Progresser>();

    RegisterType<UpdateHandlerConfig>();
    RegisterType<ConfiguredUpdateHandler>();
    RegisterType<PersistentSingleton<>>("PersistentSingleton");
    RegisterType<StaticUpdater>();
    RegisterSingletonSetupTypes();
}

} // namespace kestrun
