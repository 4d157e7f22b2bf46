/*
 * Registers the remote-data containers, data views and remote-configuration states with the
 * engine's type registry, and makes InitializeRemoteData callable by name.
 */
#include "game/services/remote/remote_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "game/services/remote/containers/direct_max_remote_data_container.h"
#include "game/services/remote/containers/vorn_suite_remote_data_container.h"
#include "game/services/remote/states/remote_config_states.h"

namespace game {

void RegisterRemoteTypes() {
    using engine::RegisterType;
    RegisterType<VornRemoteDataContainerMono>();
    RegisterType<DirectMaxRemoteDataContainer>();
    RegisterType<IRemoteDataView>();
    RegisterType<LevelVariationRemoteDataView>();
    RegisterType<VornSuiteRemoteDataContainerMono>();
    RegisterType<VornKitRemoteDataContainerMono>();
    RegisterType<BaseVornRemoteConfigState>();
    RegisterType<VornSuiteRemoteConfigState>();
    RegisterType<VornKitRemoteConfigState>();
    // The member is virtual, so calling through this pointer on a derived state runs that state's
    // override if it has one. The string is what authored wiring must spell exactly.
    engine::RegisterInvokable<BaseVornRemoteConfigState>("InitializeRemoteData",
                                                         &BaseVornRemoteConfigState::InitializeRemoteData);
}

} // namespace game
