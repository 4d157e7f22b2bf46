/*
 * Hands the component types of this directory to the engine's type registry in a single call, one
 * RegisterType per class and with no other state or logic.
 */
#include "game/rope/mechanisms/mechanism_types.h"

#include "engine/core/types/type_registry.h"
#include "game/rope/mechanisms/basic_motions_towing.h"
#include "game/rope/mechanisms/bridge.h"
#include "game/rope/mechanisms/cube_slice_manager.h"
#include "game/rope/mechanisms/human_spin_level_stop_target.h"
#include "game/rope/mechanisms/slicable_ragdoll.h"
#include "game/rope/mechanisms/slicable_stop_target.h"
#include "game/rope/mechanisms/sliceable.h"
#include "game/rope/mechanisms/spin_map_data.h"
#include "game/rope/mechanisms/spiner.h"
#include "game/rope/mechanisms/tow_controller.h"
#include "game/rope/mechanisms/turning_car_controller.h"

namespace game {

void RegisterMechanismTypes() {
    using engine::RegisterType;
    RegisterType<TowController>();
    RegisterType<FlyingTowController>();
    RegisterType<TurningCarController>();
    RegisterType<BasicMotionsTowing>();
    RegisterType<TowingRagdollHuman>();
    RegisterType<Bridge>();
    RegisterType<BridgeEnvironmentController>();
    RegisterType<Spiner>();
    RegisterType<HumanSpinLevelStopTarget>();
    RegisterType<SpinMapData>();
    // SlicePending is registered too, although it has no data and is only added while a cut waits.
    RegisterType<SlicePending>();
    // Sliceable is abstract, since PrepareSlice is pure; it stands ahead of SlicableStopTarget and
    // SlicableRagdoll, whose descriptions name it as their base.
    RegisterType<Sliceable>();
    RegisterType<SlicableStopTarget>();
    RegisterType<SlicableRagdoll>();
    RegisterType<CubeSliceManager>();
}

} // namespace game
