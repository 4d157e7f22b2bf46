/*
 * Makes the tutorial components and graph tasks known to the engine by type or by name, and ties
 * the mission lookup's static state to the engine reset.
 */
#include "game/level_flow/tutorials/tutorial_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "game/level_flow/tutorials/level_solution_corrected_level.h"
#include "game/level_flow/tutorials/rope_draw_tutorial_controller.h"
#include "game/level_flow/tutorials/tutorial_checks.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/level_flow/tutorials/tutorial_missions.h"
#include "game/level_flow/tutorials/tutorial_pointers.h"

namespace game {

void RegisterTutorialTypes() {
    engine::RegisterType<TutorialController>();
    engine::RegisterType<RopeDrawTutorialController>();
    engine::RegisterType<LevelSolutionCorrectedLevel>();
    engine::RegisterType<TextBubble>();
    engine::RegisterType<InGameArrow>();
    // Graph tasks are registered under an explicit string, so renaming the class alone leaves that
    // name unchanged.
    engine::NodeClassRegistry::Register<CheckForTutorial>("CheckForTutorial");
    engine::NodeClassRegistry::Register<CheckForDarkenTutorial>("CheckForDarkenTutorial");
    // The mission source is a static raw pointer; without this hook it would still be set after a
    // reset.
    engine::AddResetHook(&TutorialMissions::Reset);
}

} // namespace game
