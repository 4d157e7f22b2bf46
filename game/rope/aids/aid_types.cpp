/*
 * Registers four graph task classes under their own class names and adds the rewarded-video
 * proxy's Reset as an engine reset hook.
 */
#include "game/rope/aids/aid_types.h"

#include "engine/core/loop/application.h"
#include "engine/graph/node_class_registry.h"
#include "game/rope/aids/control_hint.h"
#include "game/rope/aids/control_rope_halo.h"
#include "game/rope/aids/control_undo_button.h"
#include "game/rope/aids/rewarded_video_proxy.h"

namespace game {

void RegisterRopeAidTypes() {
    engine::NodeClassRegistry::Register<ControlRopeHalo>("ControlRopeHalo");
    engine::NodeClassRegistry::Register<HandleRopeHaloUI>("HandleRopeHaloUI");
    engine::NodeClassRegistry::Register<ControlHint>("ControlHint");
    engine::NodeClassRegistry::Register<ControlUndoButton>("ControlUndoButton");
    // Passes the function's address; Reset does not run here.
    engine::AddResetHook(&RewardedVideoProxy::Reset);
}

} // namespace game
