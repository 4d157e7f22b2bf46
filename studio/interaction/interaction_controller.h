#pragma once
// Controllers: the filter placed between a collector and the reactions. A
// controller with selfInteractionControl hooks itself to its collector at
// creation; each contact that passes its filter sets IsTriggered and raises
// onInteractionEvent, which the responses on the same object and game code
// listen to.
//
//   controller->AssignListener(this, &Hazard::OnHit);   // removable by identity
//   controller->RemoveListener(this, &Hazard::OnHit);

#include <concepts>
#include <functional>

#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collision.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/physics_interaction_filter.h"

namespace velmor {

template <class T, class P>
class BaseInteractionController : public PhysicsInteractionFilter {
public:
    bool selfInteractionControl = false;
    engine::Ref<T> triggerCollector;
    engine::InspectorEvent<P> onInteractionEvent;

    // The filter's set-up, then the hook to the collector (found or added).
    void Initialize() override;
    virtual void OnInteraction(P other) = 0;

    // A response (any component with OnResponse(P)).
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
    // A callback of game code.
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AssignListener(O* object, Method method) {
        onInteractionEvent.AddListener(object, method);
    }
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(O* object, Method method) {
        onInteractionEvent.RemoveListener(object, method);
    }
    engine::ListenerHandle AssignListener(std::function<void(P)> callback);
    void RemoveListener(engine::ListenerHandle handle);

    static void Describe(engine::TypeBuilder<BaseInteractionController>& t);

protected:
    void OnDestroy(bool applicationQuitting) override;
    // Filters the object that stands for the contact; raises on a pass.
    void Pass(const engine::SceneObject* filtered, const P& payload);

private:
    // The collector added when none is set or present.
    virtual T* AddDefaultCollector() = 0;
};

extern template class BaseInteractionController<TriggerCollector, engine::Collider*>;
extern template class BaseInteractionController<CollisionCollector, engine::Collision>;

class TriggerController final : public BaseInteractionController<TriggerCollector, engine::Collider*> {
public:
    void OnInteraction(engine::Collider* other) override;
    void SetLog(bool log) { log_ = log; }

    static void Describe(engine::TypeBuilder<TriggerController>& t);

private:
    TriggerCollector* AddDefaultCollector() override;

    bool log_ = false;
};

class CollisionController final : public BaseInteractionController<CollisionCollector, engine::Collision> {
public:
    void OnInteraction(engine::Collision collision) override;

    static void Describe(engine::TypeBuilder<CollisionController>& t);

private:
    CollisionCollector* AddDefaultCollector() override;
};

} // namespace velmor
