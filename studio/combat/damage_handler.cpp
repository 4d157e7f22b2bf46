/*
 * Relays hits to subscribers through two separate callbacks; it keeps no health and compares no
 * teams, so callers must do the team test before TakeDamage.
 */
#include "studio/combat/damage_handler.h"

#include "engine/core/diagnostics/debug.h"

namespace velmor {

void DamageHandler::Start() {
    if (auto* team = sceneObject()->GetComponent<TeamComponent>()) {
        // Copied once, so a later change to the TeamComponent does not reach this handler.
        Team = team->Team;
    } else {
        engine::Debug::LogError("DamageHandler: no TeamComponent on " + sceneObject()->name(), this);
    }
}

void DamageHandler::TakeDamage(engine::SceneObject* damager, float damage) { OnDamageCallback.Invoke(damager, damage); }

void DamageHandler::OnExplosiveDamage(engine::SceneObject* damager, float damage, engine::Vector3 direction) {
    OnExplosiveDamageCallback.Invoke(damager, damage, direction);
}

void DamageHandler::Describe(engine::TypeBuilder<DamageHandler>& t) { t.Base<engine::Component>(); }

} // namespace velmor
