#include "framework/actors/flow/application_flow_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/actors/flow/application_flow_keys.h"
#include "framework/actors/flow/application_initialize_mains_states.h"
#include "framework/actors/flow/application_level_increment_state.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/actors/flow/application_listener_controller.h"
#include "framework/actors/flow/application_ready_listeners.h"
#include "framework/actors/flow/game_mode_actor.h"
#include "framework/actors/flow/game_mode_behaviour.h"
#include "framework/actors/flow/game_mode_branch_machines.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/actors/flow/game_mode_running_fsm.h"
#include "framework/actors/flow/game_mode_listener_controller.h"
#include "framework/actors/flow/application_load_states.h"
#include "framework/actors/flow/application_running_states.h"
#include "framework/actors/flow/application_startup_states.h"
#include "framework/actors/states/audio_player_state.h"
#include "framework/actors/states/boolean_flag_state.h"
#include "framework/actors/states/on_enter_set_layer_scene_object_list_state.h"
#include "framework/actors/states/timer_state.h"

namespace kestrun {

void RegisterApplicationFlowTypes() {
    using engine::RegisterType;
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
    RegisterApplicationFlowKeys();
    RegisterType<VarField<ILevelListConfigCVK>>();
    RegisterType<VarField<GenericKeyCVK>>();
    RegisterType<VariableField<SceneObjectCVK>>();
    RegisterType<Main_WaitForInjectionState>();
    RegisterType<Main_DefaultBeginningState>();
    RegisterType<Main_StartLoadGameModeState>();
    RegisterType<Main_UnloadGameModeState>();
    RegisterType<Main_LoadGameModeState>();
    RegisterType<Main_GameModeLoadFSM>();
    RegisterType<Main_StandardRunningFSM>();
    RegisterType<Main_DefaultGameModeState>();
    RegisterType<Main_DefaultLevelIncrementState>();
    RegisterType<InitializeMainsState>();
    RegisterType<InitializeMainsOnListState>();
    RegisterType<TimerState>();
    RegisterType<AudioPlayerState>();
    RegisterType<BooleanFlagState>();
    RegisterType<OnEnterSetLayerSceneObjectListState>();
    RegisterType<RunningMainBehaviourSAB>();
    RegisterType<PhaseModeListener>();
    RegisterType<RunningGameModeMainBehaviourSGMB>();
    RegisterType<RunningGameModeStateSGMB>();
    RegisterType<ExampleZidazizGameModeBehaviour>();
    RegisterType<SimplePhysicsObjectBehaviour>();
    RegisterType<GameMode_StandardRunningFSM>();
    RegisterType<GameModeRunningBranchStateInfo>();
    RegisterType<GameModeRunningBranchStateMachine>();
    RegisterType<SignalStateField>();
    RegisterType<EventSignalFSM>();
    RegisterType<BooleanStateField>();
    RegisterType<MultipleBooleanFSM>();
    RegisterType<GameModeActor>();
    RegisterType<GameModeUnit>();
    RegisterType<GameModeBehaviour>();
}

} // namespace kestrun
