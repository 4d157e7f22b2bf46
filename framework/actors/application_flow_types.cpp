/*
 * Registers the game-mode event enum, then the application and game-mode behaviours, each followed
 * by its controller.
 */
#include "framework/actors/application_flow_types.h"

#include "engine/core/type_registry.h"
#include "framework/actors/application_listener.h"
#include "framework/actors/application_listener_controller.h"
#include "framework/actors/game_mode_listener.h"
#include "framework/actors/game_mode_listener_controller.h"

namespace kestrun {

void RegisterApplicationFlowTypes() {
    using engine::RegisterType;
    // The phases run from 0 to 5 in sequence, while OnDestroy and None sit far above them, so a
    // further phase can take 6 without renumbering. None is not zero: a zeroed value reads as
    // GameModePrepare. The numbers must match the enumerators.
    engine::RegisterEnum<GameModeEventType>({{"GameModePrepare", 0},
                                             {"GameModeGreet", 1},
                                             {"GameModeStart", 2},
                                             {"GameModeEnding", 3},
                                             {"GameModeEnded", 4},
                                             {"GameModeFinalize", 5},
                                             {"OnDestroy", 990},
                                             {"None", 999}},
                                            "GameModeEventType");
    RegisterType<ZidazizApplicationBehaviour>();
    RegisterType<ZidazizApplicationBehaviourController>();
    RegisterType<ZidazizGameModeBehaviour>();
    RegisterType<ZidazizGameModeBehaviourController>();
}

} // namespace kestrun
