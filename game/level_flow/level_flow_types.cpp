/*
 * Gathers the registration of the level-flow layer into one call. The single entry point runs a
 * helper for each group, some of them local to this code and others supplied by the sub-folders,
 * such as the HUD's. Alongside the types it hands the engine two reset hooks, for state that
 * belongs to no single object. A new group of types has to be added to the entry point before
 * content can use it.
 */
#include "game/level_flow/level_flow_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "game/level_flow/camera/scene_look_types.h"
#include "game/level_flow/conditions/condition_listeners.h"
#include "game/level_flow/conditions/condition_target.h"
#include "game/level_flow/conditions/ending_condition.h"
#include "game/level_flow/conditions/game_condition_manager.h"
#include "game/level_flow/conditions/general_conditions.h"
#include "game/level_flow/conditions/rope_conditions.h"
#include "game/level_flow/dressing/dressing_types.h"
#include "game/level_flow/game_mode/game_mode_engine_event_helper.h"
#include "game/level_flow/game_mode/game_mode_event_provider.h"
#include "game/level_flow/game_mode/game_mode_request_provider.h"
#include "game/level_flow/game_mode/hypercasual_status_provider.h"
#include "game/level_flow/game_mode/slot_states.h"
#include "game/level_flow/glue/glue_types.h"
#include "game/level_flow/game_mode/standard_hypercasual_game_mode_ender.h"
#include "game/level_flow/hud/hud_types.h"
#include "game/level_flow/progression/progression_overriders.h"
#include "game/level_flow/results/result_services.h"
#include "game/level_flow/results/result_tasks.h"
#include "game/level_flow/road/road_types.h"
#include "game/level_flow/tutorials/tutorial_types.h"
#include "game/level_flow/variations/variation_types.h"
#include "game/level_flow/wiring/level_wiring.h"

namespace game {

namespace {

void RegisterGameModeTypes() {
    using engine::RegisterType;
    RegisterSlotStateTypes();
    RegisterType<StandardHypercasualGameModeEnder>();
    RegisterType<HypercasualStatusProvider>();
    RegisterType<GameModeEngineEventHelper>();
    RegisterType<GameModeEventProvider>();
    RegisterType<GameModeRequestProvider>();
    // The hook is added next to the provider's registration, so the two stay together when this
    // list is edited.
    engine::AddResetHook(&GameModeEventProvider::ClearCallbacks);
}

void RegisterConditionTypes() {
    RegisterEndingConditionTypes();
    RegisterGameConditionManagerTypes();
    RegisterGeneralConditionTypes();
    RegisterConditionTargetTypes();
    RegisterConditionListenerTypes();
    RegisterRopeConditionTypes();
}

void RegisterLevelWiring() {
    engine::RegisterType<LevelWiring>();
}

} // namespace

// Meant to run once: a second call would repeat the registrations and pass both hooks to the
// engine again.
void RegisterLevelFlowTypes() {
    RegisterGameModeTypes();
    RegisterConditionTypes();
    RegisterProgressionTypes();
    RegisterResultTypes();
    RegisterTutorialTypes();
    RegisterLevelWiring();
    RegisterRoadTypes();
    RegisterSceneLookTypes();
    RegisterHudTypes();
    RegisterGlueTypes();
    RegisterVariationTypes();
    RegisterDressingTypes();
    // ResultServices is reached without an instance, as the skip button does through Ads(), so
    // what it holds is not released along with a scene object. The hook gives the engine a way to
    // clear it.
    engine::AddResetHook(&ResultServices::Reset);
}

} // namespace game
