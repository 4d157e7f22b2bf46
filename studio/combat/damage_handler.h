#pragma once
// Where damage arrives on an object: it takes its team from the object's
// TeamComponent at the first frame and passes direct and explosive hits on
// to whoever listens (the health handler).

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/multicast_action.h"
#include "studio/combat/team.h"

namespace velmor {

class DamageHandler : public engine::Component {
public:
    velmor::Team Team = velmor::Team::Ally;
    kestrun::MulticastAction<engine::SceneObject*, float> OnDamageCallback;
    kestrun::MulticastAction<engine::SceneObject*, float, engine::Vector3> OnExplosiveDamageCallback;

    void TakeDamage(engine::SceneObject* damager, float damage);
    void OnExplosiveDamage(engine::SceneObject* damager, float damage, engine::Vector3 direction);

    void Start() override;

    static void Describe(engine::TypeBuilder<DamageHandler>& t);
};

} // namespace velmor
