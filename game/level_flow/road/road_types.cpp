/*
 * Registers the road's component types with the engine in one call. The plain RoadStep is among
 * them because an empty slot is itself a component that content can name.
 */
#include "game/level_flow/road/road_types.h"

#include "engine/core/types/type_registry.h"
#include "game/level_flow/road/fail_panel.h"
#include "game/level_flow/road/level_progress_recorder.h"
#include "game/level_flow/road/progress_saver.h"
#include "game/level_flow/road/road_step.h"
#include "game/level_flow/road/saved_progress.h"

namespace game {

void RegisterRoadTypes() {
    engine::RegisterType<RoadStep>();
    engine::RegisterType<FailPanelOffer>();
    engine::RegisterType<FailPanel>();
    engine::RegisterType<SavedProgress>();
    engine::RegisterType<LevelProgressRecorder>();
    engine::RegisterType<ProgressSaver>();
}

} // namespace game
