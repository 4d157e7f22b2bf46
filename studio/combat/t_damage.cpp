/*
 * Deals damage straight from a trigger response, without a Damager; colliders without a
 * DamageHandler and handlers of the same team are passed over.
 */
#include "studio/combat/t_damage.h"

#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"
#include "studio/combat/damage_handler.h"

namespace velmor {

void T_Damage::OnResponse(engine::Collider* other) {
    if (other == nullptr) return;
    DamageHandler* handler = other->sceneObject()->GetComponent<DamageHandler>();
    // The source is this object itself, as there is no separate owner.
    if (handler != nullptr && handler->Team != Team) handler->TakeDamage(sceneObject(), Damage);
}

void T_Damage::Describe(engine::TypeBuilder<T_Damage>& t) {
    t.Base<BaseTriggerResponse>().Field<&T_Damage::Team>("Team").Field<&T_Damage::Damage>("Damage");
}

} // namespace velmor
