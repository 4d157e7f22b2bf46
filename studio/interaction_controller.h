/*
 * Listens to a trigger collector, filters the contacts it reports and raises an event with those
 * that pass. Initialize prepares the filter and, if self control is on, subscribes OnInteraction
 * to a collector; responses join the event through AssignListener and leave through
 * RemoveListener.
 */
#pragma once
// STAND-IN until the full physics-interaction kit lands: the trigger
// controller only, with the surface of the full kit that the combat kit's
// trigger response uses. The full file replaces this one whole.

#include <concepts>

#include "engine/core/debug.h"
#include "engine/core/inspector_event.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "studio/collector.h"
#include "studio/physics_interaction_filter.h"

namespace velmor {

class TriggerController final : public PhysicsInteractionFilter {
public:
    bool selfInteractionControl = false;
    engine::Ref<TriggerCollector> triggerCollector;
    engine::InspectorEvent<engine::Collider*> onInteractionEvent;

    void Initialize() override {
        // Runs before the hook so that tag, group and count settings are in force when the first
        // contact arrives.
        PhysicsInteractionFilter::Initialize();
        // Without self control no collector is looked for, and OnInteraction has to be called from
        // outside.
        if (!selfInteractionControl) return;
        // A collector set beforehand wins, then one already on the object; only failing both is an
        // enter collector added.
        if (!triggerCollector) {
            engine::Debug::Log("Trigger collector is null", this);
            triggerCollector = sceneObject()->GetComponent<TriggerCollector>();
            if (!triggerCollector) triggerCollector = sceneObject()->AddComponent<TriggerEnterCollector>();
        }
        triggerCollector->Assign(this, &TriggerController::OnInteraction);
    }
    void OnInteraction(engine::Collider* other) {
        engine::Rigidbody* body = other->attachedRigidbody();
        // The filter judges the body's object, so a hit on a child collider is measured by the tag
        // and group of the body's owner. Listeners still receive the collider itself.
        const engine::SceneObject* filtered = body != nullptr ? body->sceneObject() : other->sceneObject();
        if (!ApplyFilter(*filtered)) return;
        isTriggered = true;
        onInteractionEvent.Invoke(other);
    }
    template <class R>
        requires std::derived_from<R, engine::Component>
    void AssignListener(R* response) {
        onInteractionEvent.AddListener(response, &R::OnResponse);
    }
    template <class R>
        requires std::derived_from<R, engine::Component>
    void RemoveListener(R* response) {
        onInteractionEvent.RemoveListener(response, &R::OnResponse);
    }

    static void Describe(engine::TypeBuilder<TriggerController>& t) {
        t.Base<PhysicsInteractionFilter>().Field<&TriggerController::selfInteractionControl>("selfInteractionControl");
    }
};

} // namespace velmor
