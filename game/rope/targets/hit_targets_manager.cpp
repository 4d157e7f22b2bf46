/*
 * Awake gathers the targets among the direct children, subscribes to their hits and publishes the
 * objects to look at. After that OnHit is driven by the targets themselves.
 */
#include "game/rope/targets/hit_targets_manager.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "game/rope/targets/hit_target.h"

namespace game {

void HitTargetsManager::Awake() {
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        HitTarget* target = own->GetChild(i)->sceneObject()->GetComponent<HitTarget>();
        if (target == nullptr) continue;
        hitTargets_.emplace_back(target);
        // Called during Awake, so an override should not count on its target's Start having run.
        engine::Transform* lookAt = target->GetLookAtTransform();
        // A target with nothing to look at adds an empty entry, which keeps both lists in step by
        // index.
        lookatObjects_.emplace_back(lookAt == nullptr ? nullptr : lookAt->sceneObject());
        target->OnHitEvent += kestrun::Action<engine::Collision>(this, &HitTargetsManager::OnHit);
    }
    if (velmor::SceneObjectListData* data = HitTargetsData.get()) data->SetData(lookatObjects_);
}

void HitTargetsManager::OnHit(engine::Collision collision) {
    didHit_ = true;
    const engine::Rigidbody* body = collision.rigidbody.get();
    engine::Debug::Log("Hit from : " + (body == nullptr ? std::string() : body->sceneObject()->name()), this);
    // Each target reports only its first hit, so three targets struck raise the event three times,
    // each with its own first contact point.
    if (velmor::GameEvent* event = OnHitEvent.get()) event->Raise(engine::Boxed::Of(collision.GetContact(0).point));
}

void HitTargetsManager::Describe(engine::TypeBuilder<HitTargetsManager>& t) {
    t.Base<engine::Component>()
        .Field<&HitTargetsManager::OnHitEvent>("OnHitEvent")
        .Field<&HitTargetsManager::HitTargetsData>("HitTargetsData");
}

} // namespace game
