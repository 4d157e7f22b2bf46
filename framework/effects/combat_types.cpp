/*
 * Registers the combat enums and types with the engine's type registry, through one public
 * function that calls a helper for each family of types. The helpers share no state here and only
 * make registration calls. Where a family has an enum, its helper registers that before the types.
 * A new combat type is covered by this call only once it has a line in one of the helpers.
 */
#include "framework/effects/combat_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "framework/effects/attachment/attachment_states.h"
#include "framework/effects/explosions/explosion_actor_states.h"
#include "framework/effects/explosions/explosion_launchers.h"
#include "framework/effects/life/body_part_keys.h"
#include "framework/effects/life/dying_states.h"
#include "framework/effects/life/finalize_actors_in_actor_group.h"
#include "framework/effects/life/life_states.h"
#include "framework/effects/projectiles/laser_gun_actor.h"
#include "framework/effects/projectiles/projectile_states.h"
#include "framework/effects/projectiles/simple_projectile_actor.h"
#include "framework/effects/spawning/return_to_pool_state.h"
#include "framework/effects/spawning/spawn_states.h"
#include "framework/effects/spawning/stop_actor_states.h"
#include "framework/effects/stagger/stagger_states.h"
#include "framework/effects/targeting/targeting_states.h"

namespace kestrun {

namespace {

void RegisterProjectileTypes() {
    using engine::RegisterType;
    // Names and numbers are paired by hand, so they have to be kept in step with the enumerators
    // of ListTagValidationMode.
    engine::RegisterEnum<ListTagValidationMode>(
        {{"MustContainAll", 0}, {"AnyContain", 1}, {"MustNotContainAny", 2}, {"MustNotContainAll", 3}},
        "ListTagValidationMode");
    RegisterType<SimpleProjectileActor>();
    RegisterType<GunModePair>();
    RegisterType<LaserGunActor>();
    RegisterType<AutoShootProjectileState>();
    RegisterType<ProjectileMovementState>();
    RegisterType<ProjectileStopping>();
}

void RegisterExplosionTypes() {
    using engine::RegisterType;
    RegisterType<ExplosionLauncherState>();
    RegisterType<OnEnterExplosionState>();
    RegisterType<OnBoolExplosionState>();
    RegisterType<OnFloatExplosionState>();
    RegisterType<ExplodeOnFloatAtMinimumState>();
    RegisterType<ExplosionBeginningState>();
    RegisterType<CharacterExplosionBeginning>();
    RegisterType<NonCharacterExplosionBeginning>();
    RegisterType<ExplosionRadiusMoveState>();
    RegisterType<ExplosionStoppingState>();
    RegisterType<CharacterStoppingState>();
}

// Takes in the stopping, pool return and trigger detector list states as well as the spawning
// ones, so new states of those kinds belong here.
void RegisterSpawningTypes() {
    using engine::RegisterType;
    engine::RegisterEnum<StopMode>({{"StopActor", 0}, {"Finish", 1}}, "StopMode");
    RegisterType<SpawnActorState>();
    RegisterType<ContinuousSpawnState>();
    RegisterType<StopModeState>();
    RegisterType<StopActorAfterTravelledDistanceState>();
    RegisterType<StopActorOnTimerFinishState>();
    RegisterType<StopActorAfterHitState>();
    RegisterType<StopActorOnStateFinishState>();
    RegisterType<OnParticleStopStopActorState>();
    RegisterType<ReturnToPoolState>();
    RegisterType<StartTriggerDetectorListOnEnterState>();
    RegisterType<StopTriggerDetectorListOnExitState>();
}

void RegisterLifeTypes() {
    using engine::RegisterType;
    RegisterType<ListCharacterBodyPartCVK>();
    // VariableClassTable is filled separately from the type registry, so the body part list needs
    // this call as well as the key registration above it.
    VariableClassTable::Register<ListOf<engine::Ref<CharacterBodyPart>>>();
    RegisterType<GeneralLivingStartAfterlife>();
    RegisterType<GeneralLivingStartFromAfterlife>();
    RegisterType<GeneralLivingStartFromAfterlifeAlive>();
    RegisterType<GeneralLivingStartFromAfterlifeDead>();
    RegisterType<GeneralDeadState>();
    RegisterType<InstantDyingType1>();
    RegisterType<AnimatedDyingType1>();
    RegisterType<InstantRevivingType1>();
    RegisterType<FinalizeActorsInActorGroup>();
}

void RegisterStaggerTargetingAndAttachmentTypes() {
    using engine::RegisterType;
    // These numbers repeat the values of UpdateMode in attachment_states.h. If an enumerator
    // changes there without a change here, a name such as Update would no longer stand for 2.
    engine::RegisterEnum<TransformFollowTransformState::UpdateMode>(
        {{"FixedUpdate", 0}, {"LateUpdate", 1}, {"Update", 2}}, "TransformFollowTransformState.UpdateMode");
    RegisterType<StaggerEnablerState>();
    RegisterType<StaggerAbilityState>();
    RegisterType<ActorDirectionTargeterState>();
    RegisterType<ActorListDirectionTargeterState>();
    RegisterType<TransformFollowTransformState>();
    RegisterType<FollowRelationState>();
    RegisterType<MoveWeaponsOnHandState>();
    RegisterType<OnEnterParentTransformToTransformState>();
}

} // namespace

// The helpers sit in an unnamed namespace and cannot be called from other source files, so a new
// helper has no effect until it is called here.
void RegisterCombatTypes() {
    RegisterProjectileTypes();
    RegisterExplosionTypes();
    RegisterSpawningTypes();
    RegisterLifeTypes();
    RegisterStaggerTargetingAndAttachmentTypes();
}

} // namespace kestrun
