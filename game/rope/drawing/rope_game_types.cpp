/*
 * Makes the rope drawing types known to the engine through one function: the engine's own rope
 * types and the layer enumeration first, then the game's data types and components, and last the
 * GenerateRopes graph node.
 */
#include "game/rope/drawing/rope_game_types.h"

#include "engine/core/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "engine/rope/rope_types.h"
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

namespace game {

void RegisterRopeGameTypes() {
    using engine::RegisterType;
    engine::RegisterRopeTypes();
    RegisterLayerTypes();
    RegisterType<SolutionCouple>();
    RegisterType<LevelSolution>();
    RegisterType<LevelSolutions>();
    RegisterType<RopeConfiguration>();
    RegisterType<RopePack>();
    RegisterType<RopePin>();
    // Its Describe names RopePin as its base, which is registered just before it.
    RegisterType<EngineEventRopePin>();
    RegisterType<RopeConnectionController>();
    RegisterType<SpecialPinCouples>();
    RegisterType<RopeController>();
    RegisterType<ExtraRopeAmountSyncer>();
    RegisterType<TevColliderDictionary>();
    RegisterType<GenericRopeCreator>();
    // The node goes into a registry of its own under a literal name; renaming the class does not
    // change that string.
    engine::NodeClassRegistry::Register<GenerateRopes>("GenerateRopes");
}

} // namespace game
