/*
 * Hands the component types of the special levels and one enum to the engine's type registry in a
 * single call. Each type is a template argument, so its header has to be included here.
 */
#include "game/rope/special/special_types.h"

#include "engine/core/types/type_registry.h"
#include "game/rope/special/animator_switches.h"
#include "game/rope/special/deformable.h"
#include "game/rope/special/knotwarden_basic_events_listener.h"
#include "game/rope/special/moving_script_animation.h"
#include "game/rope/special/place_objects_on_transforms.h"
#include "game/rope/special/reset_transform_on_event.h"
#include "game/rope/special/rotating_script_animation.h"
#include "game/rope/special/rotation_stabilazer.h"
#include "game/rope/special/scaling_script_animation.h"
#include "game/rope/special/stop_target_position.h"
#include "game/rope/special/sync_position.h"
#include "game/rope/special/wrecking_ball_level_controller.h"

namespace game {

// A new component needs both its include above and a line here, otherwise this call leaves it
// unregistered.
void RegisterSpecialLevelTypes() {
    using engine::RegisterType;
    RegisterType<KnotwardenBasicEventsListener>();
    RegisterType<StopTargetPosition>();
    RegisterType<WreckingBallLevelController>();
    RegisterType<Deformable>();
    RegisterType<C_Deformable>();
    RegisterType<RotatingScriptAnimation>();
    RegisterType<ScalingScriptAnimation>();
    RegisterType<MovingScriptAnimation>();
    RegisterType<RotationStabilazer>();
    RegisterType<SyncPosition>();
    RegisterType<ResetTransformOnEvent>();
    RegisterType<EnableAnimatorOnEvent>();
    RegisterType<SetAnimatorFloatParameter>();
    // An enum goes in as pairs of name and number, so a value added to ObjectMode needs its own
    // pair, with the number equal to the enumerator's.
    engine::RegisterEnum<ObjectMode>({{"Single", 0}, {"Multiple", 1}}, "ObjectMode");
    RegisterType<PlaceObjectsOnTransforms>();
}

} // namespace game
