#pragma once
// Hit points fed by the DamageHandler on the same object: reports every
// change as a fraction of full health, a hit that leaves the object alive,
// and death on every hit that leaves health at or below 0 (also after
// death). Nothing heals except ResetComponent. HealthBar shows the fraction.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/multicast_action.h"

namespace velmor {

class DamageHandler;

class HealthHandler : public engine::Component {
public:
    float maxHealth = 0.0f;
    bool IsDead = false;
    kestrun::MulticastAction<engine::SceneObject*, float> OnDamageAction;
    kestrun::MulticastAction<engine::Vector3> OnExplosiveDamageAction;
    kestrun::MulticastAction<> OnDeadAction;
    kestrun::MulticastAction<float> OnValueChanged;

    float CurrentHealth() const { return currentHealth_; }
    // Stores the value and reports value / maxHealth.
    void SetCurrentHealth(float value);

    void TakeDamage(engine::SceneObject* damager, float damage);
    void TakeExplosiveDamage(engine::SceneObject* damager, float damage, engine::Vector3 direction);
    // Full health again; IsDead stays as it is.
    void ResetComponent();

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<HealthHandler>& t);

private:
    engine::Ref<DamageHandler> damageHandler_;
    float currentHealth_ = 0.0f;
};

class HealthBar : public engine::Component {
public:
    engine::Ref<engine::Transform> fillingBar;
    engine::Ref<HealthHandler> healthHandler;

    void SetBar(float fraction);

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<HealthBar>& t);
};

} // namespace velmor
