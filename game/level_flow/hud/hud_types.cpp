/*
 * Makes the HUD's classes known to the engine so that content can name them. Graph tasks go to the
 * node registry under an explicit name, while scene components go through the general type
 * registry. The key classes follow at the end.
 */
#include "game/level_flow/hud/hud_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "game/level_flow/hud/dummy.h"
#include "game/level_flow/hud/handle_skip_level_button.h"
#include "game/level_flow/hud/hud_keys.h"
#include "game/level_flow/hud/image_ending_blink_animation.h"
#include "game/level_flow/hud/instant_haptic_effect.h"
#include "game/level_flow/hud/pointer_enter_exit_behaviour.h"
#include "game/level_flow/hud/rotate.h"
#include "game/level_flow/hud/set_canvas_camera.h"
#include "game/level_flow/hud/set_progress_bar.h"

namespace game {

void RegisterHudTypes() {
    // The string is what content writes in its "class" field, so changing one breaks the graphs
    // that use it.
    engine::NodeClassRegistry::Register<SetProgressBar>("SetProgressBar");
    engine::NodeClassRegistry::Register<HandleSkipLevelButton>("HandleSkipLevelButton");
    engine::NodeClassRegistry::Register<Rotate>("Rotate");
    engine::RegisterType<PointerEnterExitBehaviour>();
    engine::RegisterType<SetCanvasCamera>();
    engine::RegisterType<ImageEndingBlinkAnimation>();
    engine::RegisterType<InstantHapticEffect>();
    engine::RegisterType<Dummy>();
    RegisterHudKeys();
}

} // namespace game
