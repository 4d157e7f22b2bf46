/*
 * Makes the combat enum and components known to the engine's type registry in one call.
 */
#include "studio/combat/combat_types.h"

#include "engine/core/types/type_registry.h"
#include "studio/combat/bullet_shooter.h"
#include "studio/combat/damage_handler.h"
#include "studio/combat/damager.h"
#include "studio/combat/health_handler.h"
#include "studio/combat/t_damage.h"
#include "studio/combat/team.h"

namespace velmor {

void RegisterCombatTypes() {
    using engine::RegisterType;
    // The numbers must match the values of the Team enum, since names and values are paired by
    // hand here.
    engine::RegisterEnum<Team>({{"Ally", 0}, {"Enemy", 1}, {"Unstated", 2}}, "Team");
    RegisterType<TeamComponent>();
    RegisterType<DamageHandler>();
    RegisterType<HealthHandler>();
    RegisterType<HealthBar>();
    RegisterType<Damager>();
    RegisterType<Damager_Bullet>();
    RegisterType<BulletShooter>();
    RegisterType<T_Damage>();
}

} // namespace velmor
