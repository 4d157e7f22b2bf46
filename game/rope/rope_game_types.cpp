/*
 * Makes the rope gameplay's classes known to the engine in a single pass. RegisterRopeGameTypes
 * starts with the engine's own rope types, lists the drawing classes directly, and hands the rest
 * to group functions, two of them local to this source and the others declared in the included
 * headers. One method and one graph node class are registered under explicit strings as well. The
 * calls run in plain sequence, with no condition between them.
 */
#include "game/rope/rope_game_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "engine/rope/rope_types.h"
#include "game/rope/characters/character_types.h"
#include "game/rope/aids/aid_types.h"
#include "game/rope/drawing/extra_rope_amount_syncer.h"
#include "game/rope/drawing/generate_ropes.h"
#include "game/rope/drawing/generic_rope_creator.h"
#include "game/rope/drawing/level_solutions.h"
#include "game/rope/drawing/rope_configuration.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"
#include "game/rope/drawing/s_layer.h"
#include "game/rope/drawing/start_simulation_button.h"
#include "game/rope/extra_rope/extra_rope_types.h"
#include "game/rope/haptics/drawing_post_process.h"
#include "game/rope/haptics/rope_vibrations.h"
#include "game/rope/hazards/car_stop_target.h"
#include "game/rope/look/rope_look_types.h"
#include "game/rope/mechanisms/mechanism_types.h"
#include "game/rope/hazards/stop_target.h"
#include "game/rope/hazards/velocity_change_handler.h"
#include "game/rope/hazards/velocity_change_listeners.h"
#include "game/rope/hazards/vehicle_stop_targets.h"
#include "game/rope/special/special_types.h"
#include "game/rope/targets/hit_target.h"
#include "game/rope/targets/hit_targets_manager.h"
#include "game/rope/targets/human_hit_target.h"
#include "game/rope/targets/moving_hit_targets.h"

namespace game {

namespace {

// Each line instantiates a template on a concrete class, so the header that defines the class must
// be included above. The function has internal linkage and is reached only through
// RegisterRopeGameTypes, so a hazard type added here needs no further declaration.
void RegisterHazardTypes() {
    using engine::RegisterType;
    RegisterType<StopTarget>();
    RegisterType<CarStopTarget>();
    RegisterType<TrainStopTarget>();
    RegisterType<BoatStopTarget>();
    RegisterType<AirPlaneStopTarget>();
    RegisterType<VelocityChangeHandler>();
    RegisterType<VelocityChangeFilter>();
    RegisterType<TransformDirectionVCF>();
    RegisterType<VelocityChangeListener>();
    RegisterType<RagdollVelocityChangeListener>();
    RegisterType<ParticleSystemVelocityChangeListener>();
    RegisterType<HapticVelocityChangeListener>();
}

// Same arrangement as the hazard group; a new target class needs its include and one line here.
void RegisterTargetTypes() {
    using engine::RegisterType;
    RegisterType<HitTarget>();
    RegisterType<SimpleHitTarget>();
    RegisterType<HitTargetsManager>();
    RegisterType<CarHitTarget>();
    RegisterType<AirPlaneHitTarget>();
    RegisterType<BoatHitTarget>();
    RegisterType<GlassHitTarget>();
    RegisterType<HumanHitTarget>();
}

} // namespace

// Nothing here remembers an earlier call, so a second one would repeat every registration.
void RegisterRopeGameTypes() {
    using engine::RegisterType;
    // Goes first so that the engine's rope types are already registered when the game's own
    // follow.
    engine::RegisterRopeTypes();
    RegisterLayerTypes();
    RegisterType<SolutionCouple>();
    RegisterType<LevelSolution>();
    RegisterType<LevelSolutions>();
    RegisterType<RopeConfiguration>();
    RegisterType<RopePack>();
    RegisterType<RopePin>();
    RegisterType<StartSimulationButton>();
    // The undo button's authored call.
    engine::RegisterInvokable<RopeController>("DestroyLastConnected", &RopeController::DestroyLastConnected);
    RegisterType<EngineEventRopePin>();
    RegisterType<RopeConnectionController>();
    RegisterType<SpecialPinCouples>();
    RegisterType<RopeController>();
    RegisterType<ExtraRopeAmountSyncer>();
    RegisterType<TevColliderDictionary>();
    RegisterType<GenericRopeCreator>();
    // Goes to the node class registry and not through RegisterType. The key is a literal separate
    // from the class name, so renaming the class leaves the key as it was.
    engine::NodeClassRegistry::Register<GenerateRopes>("GenerateRopes");
    RegisterHazardTypes();
    RegisterTargetTypes();
    // From here most groups keep their lists in their own modules; a character or mechanism type
    // is added there and not in this function.
    RegisterCharacterTypes();
    RegisterMechanismTypes();
    RegisterRopeLookTypes();
    RegisterRopeAidTypes();
    RegisterExtraRopeTypes();
    RegisterType<RopeVibrations>();
    RegisterType<DrawingPostProcess>();
    RegisterSpecialLevelTypes();
}

} // namespace game
