/*
 * Keeps an object's health and shows it on a bar. HealthHandler subscribes to the DamageHandler
 * beside it, and its changes of health go through SetCurrentHealth, which reports the new
 * fraction; HealthBar listens to that report and scales a transform. Both components remove their
 * subscriptions in OnDestroy, so no callback is left pointing at a destroyed object.
 */
#include "studio/combat/health_handler.h"

#include "engine/core/diagnostics/debug.h"
#include "studio/combat/damage_handler.h"

namespace velmor {

// --- HealthHandler

void HealthHandler::Start() {
    // Written as a negated test so that NaN is reported too, as a plain <= 0 would let it pass.
    if (!(maxHealth > 0.0f)) engine::Debug::LogError("HealthHandler: maxHealth must be above 0 on " + sceneObject()->name(), this);
    // Done before the handler lookup, so listeners get the starting value even when no
    // DamageHandler is found.
    SetCurrentHealth(maxHealth);
    DamageHandler* handler = sceneObject()->GetComponent<DamageHandler>();
    if (handler == nullptr) {
        engine::Debug::LogError("HealthHandler: no DamageHandler on " + sceneObject()->name(), this);
        return;
    }
    damageHandler_ = handler;
    handler->OnDamageCallback.Subscribe({this, &HealthHandler::TakeDamage});
    handler->OnExplosiveDamageCallback.Subscribe({this, &HealthHandler::TakeExplosiveDamage});
}

void HealthHandler::OnDestroy(bool applicationQuitting) {
    // The Ref is empty if Start found no handler or the handler has since been destroyed; then
    // there is nothing to unsubscribe from.
    if (DamageHandler* handler = damageHandler_.get()) {
        handler->OnDamageCallback.Unsubscribe({this, &HealthHandler::TakeDamage});
        handler->OnExplosiveDamageCallback.Unsubscribe({this, &HealthHandler::TakeExplosiveDamage});
    }
    engine::Component::OnDestroy(applicationQuitting);
}

void HealthHandler::SetCurrentHealth(float value) {
    currentHealth_ = value;
    // Without a full health there is no fraction to show (not 0 / 0).
    OnValueChanged.Invoke(maxHealth > 0.0f ? value / maxHealth : 0.0f);
}

void HealthHandler::TakeDamage(engine::SceneObject* damager, float damage) {
    // The fraction is reported before the outcome. From 100 health, a hit of 40 reports 0.6 and
    // then OnDamageAction; a further hit of 60 reports 0 and then OnDeadAction.
    SetCurrentHealth(currentHealth_ - damage);
    if (currentHealth_ <= 0.0f) {
        // Set before the callback, so death listeners already see IsDead as true.
        IsDead = true;
        OnDeadAction.Invoke();
    } else {
        OnDamageAction.Invoke(damager, damage);
    }
}

void HealthHandler::TakeExplosiveDamage(engine::SceneObject* damager, float damage, engine::Vector3 direction) {
    TakeDamage(damager, damage);
    // Health is tested again after the damage, so a blast that kills reports death without the
    // explosive reaction.
    if (currentHealth_ > 0.0f) OnExplosiveDamageAction.Invoke(direction);
}

void HealthHandler::ResetComponent() { SetCurrentHealth(maxHealth); }

void HealthHandler::Describe(engine::TypeBuilder<HealthHandler>& t) {
    t.Base<engine::Component>().Field<&HealthHandler::maxHealth>("maxHealth", engine::FieldAccess::Private);
}

// --- HealthBar

void HealthBar::Awake() {
    if (HealthHandler* handler = healthHandler.get()) {
        // Subscribing in Awake lets the bar receive the full-health value that HealthHandler
        // reports from Start.
        handler->OnValueChanged.Subscribe({this, &HealthBar::SetBar});
    } else {
        engine::Debug::LogError("HealthBar: no health handler to show", this);
    }
}

void HealthBar::OnDestroy(bool applicationQuitting) {
    if (HealthHandler* handler = healthHandler.get()) handler->OnValueChanged.Unsubscribe({this, &HealthBar::SetBar});
    engine::Component::OnDestroy(applicationQuitting);
}

void HealthBar::SetBar(float fraction) {
    // Only the x scale follows the fraction: 0.25 draws the bar at a quarter of its full width.
    if (engine::Transform* bar = fillingBar.get()) bar->SetLocalScale({fraction, 1.0f, 1.0f});
}

void HealthBar::Describe(engine::TypeBuilder<HealthBar>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&HealthBar::fillingBar>("fillingBar", FieldAccess::Private)
        .Field<&HealthBar::healthHandler>("healthHandler", FieldAccess::Private);
}

} // namespace velmor
