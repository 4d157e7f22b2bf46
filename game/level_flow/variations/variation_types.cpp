/*
 * Makes the keys, data types and graph task of the level variations known to the engine in one
 * call, starting with the keys.
 */
#include "game/level_flow/variations/variation_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "game/level_flow/variations/knotwarden_mission_data.h"
#include "game/level_flow/variations/level_variation_controller.h"
#include "game/level_flow/variations/scenario_levels.h"
#include "game/level_flow/variations/variation_analytics.h"
#include "game/level_flow/variations/variation_keys.h"

namespace game {

void RegisterVariationTypes() {
    using engine::RegisterType;
    RegisterVariationKeys();
    RegisterType<KnotwardenMissionData>();
    RegisterType<MissionListWithAssetProcessor>();
    RegisterType<LevelVariationController>();
    RegisterType<SendExtraGAEventWithVariation>();
    RegisterType<KnotwardenLRDCM>();
    RegisterType<SetMissionDictonaryScenarioLevels>();
    // The string is the "class" that authored graphs name, so changing it breaks them.
    engine::NodeClassRegistry::Register<HideScenarioLevel>("HideScenarioLevel");
    // Clears the static service pointers on an engine reset, so none outlives its implementer;
    // they must be set again afterwards.
    engine::AddResetHook(&VariationServices::Reset);
}

} // namespace game
