/*
 * Puts the character types into the engine's type registry through one function,
 * RegisterCharacterTypes. It registers the animation enum first, then the structs and components
 * one after another, and ends by calling two further registration functions. The function keeps no
 * state of its own.
 */
#include "game/rope/characters/character_types.h"

#include "engine/core/types/type_registry.h"
#include "game/rope/characters/basic_motions.h"
#include "game/rope/characters/basic_motions_npc.h"
#include "game/rope/characters/basic_npc.h"
#include "game/rope/characters/carrier_npcs.h"
#include "game/rope/characters/character_ik.h"
#include "game/rope/characters/character_setup_steps.h"
#include "game/rope/characters/free_fall_stop_target.h"
#include "game/rope/characters/human_falling_stop_target.h"
#include "game/rope/characters/human_jumping_stop_target.h"
#include "game/rope/characters/human_throwable_stop_target.h"
#include "game/rope/characters/human_walking_target.h"
#include "game/rope/characters/humanoid_character_vbos.h"
#include "game/rope/characters/ragdoll_npc.h"
#include "game/rope/characters/shark_npc.h"
#include "game/rope/characters/throwable_stop_target.h"

namespace game {

void RegisterCharacterTypes() {
    using engine::RegisterType;
    // Each name is paired with an explicit number, so the list must be kept in step with
    // BasicAnimType: "LevelFailed" and 3 have to mean the same entry.
    engine::RegisterEnum<BasicAnimType>(
        {{"DefaultIdle", 0}, {"SimulationStarted", 1}, {"LevelSucceed", 2}, {"LevelFailed", 3}}, "BasicAnimType");
    RegisterType<ExtraAnimationField>("ExtraAnimationField");
    // The registered name carries a "BasicMotionsNPC." prefix that the C++ type lacks, so a lookup
    // by name needs the whole string. Calls without a string leave the name to RegisterType.
    RegisterType<BasicMotions>("BasicMotionsNPC.BasicMotions");
    RegisterType<BasicNPC>();
    RegisterType<BasicMotionsNPC>();
    RegisterType<RagdollNPC>();
    RegisterType<GlassNPC>();
    RegisterType<StairsNPC>();
    RegisterType<SharkNPC>();
    RegisterType<HumanWalkingTarget>();
    RegisterType<HumanJumpingStopTarget>();
    RegisterType<FreeFallStopTarget>();
    RegisterType<ThrowableStopTarget>();
    RegisterType<HumanThrowableStopTarget>();
    RegisterType<HumanFallingStopTarget>();
    RegisterType<OnAnimatorIKProxy>();
    RegisterType<TransformIKPair>("TransformIKPair");
    RegisterType<PlaceIKToTransform>();
    RegisterType<SpineAimIKHorizontalAim>();
    RegisterHumanoidCharacterVBOs();
    RegisterCharacterSetupSteps();
}

} // namespace game
