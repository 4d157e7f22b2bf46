#pragma once
// Collectors turn one kind of engine contact callback into calls of the
// callbacks assigned to them. A collector lives while it has assignments:
// when the last one leaves, the collector manager (when the scene has one)
// destroys the collector's scene object DestroyTime seconds later, unless a
// new assignment arrives first.
//
//   collector->Assign(this, &Damager::OnCollision);     // removable by identity
//   collector->UnAssign(this, &Damager::OnCollision);

#include <functional>

#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collision.h"
#include "studio/interaction/timed_destroyable.h"

namespace engine {
class Collider;
}

namespace velmor {

// The assignment count and the removal schedule, whatever the payload.
class CollectorBase : public engine::Component, public ITimedDestroyable {
public:
    float DestroyTime() const override { return destroyTime_; }
    void SetDestroyTime(float seconds) override { destroyTime_ = seconds; }
    engine::SceneObject* SceneObject() const override { return sceneObject(); }

    int assignedCount() const { return assignedCount_; }
    bool goingToBeDestroyed() const { return goingToBeDestroyed_; }
    bool destroyOnZeroListener() const { return destroyOnZeroListener_; }
    void SetDestroyOnZeroListener(bool destroy) { destroyOnZeroListener_ = destroy; }

    static void Describe(engine::TypeBuilder<CollectorBase>& t);

protected:
    // One more assignment; a pending removal is cancelled.
    void Assigned();
    // One fewer; the last one leaving hands the collector to the manager.
    void UnAssigned();

private:
    bool destroyOnZeroListener_ = true;
    float destroyTime_ = 0.1f;
    int assignedCount_ = 0;
    bool goingToBeDestroyed_ = false;
};

template <class T>
class Collector : public CollectorBase {
public:
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Assign(O* object, Method method) {
        collectionCallback_.AddListener(object, method);
        Assigned();
    }
    // A callback that is not held changes nothing.
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void UnAssign(O* object, Method method) {
        const int before = collectionCallback_.listenerCount();
        collectionCallback_.RemoveListener(object, method);
        if (collectionCallback_.listenerCount() < before) UnAssigned();
    }
    engine::ListenerHandle Assign(std::function<void(T)> callback);
    void UnAssign(engine::ListenerHandle handle);

    // Calls the assigned callbacks, when there are any.
    void Invoke(const T& data);
    int callbackCount() const { return collectionCallback_.listenerCount(); }

    static void Describe(engine::TypeBuilder<Collector>& t) { t.template Base<CollectorBase>(); }

private:
    engine::InspectorEvent<T> collectionCallback_;
};

extern template class Collector<engine::Collider*>;
extern template class Collector<engine::Collision>;

// Collectors of trigger contacts: the payload is the other collider.
class TriggerCollector : public Collector<engine::Collider*> {
public:
    static void Describe(engine::TypeBuilder<TriggerCollector>& t);
};

// Collectors of collisions: the payload is the engine's collision record.
class CollisionCollector : public Collector<engine::Collision> {
public:
    static void Describe(engine::TypeBuilder<CollisionCollector>& t);
};

class TriggerEnterCollector final : public TriggerCollector {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    static void Describe(engine::TypeBuilder<TriggerEnterCollector>& t);
};

class TriggerStayCollector final : public TriggerCollector {
public:
    void OnTriggerStay(engine::Collider& other) override;
    static void Describe(engine::TypeBuilder<TriggerStayCollector>& t);
};

class TriggerExitCollector final : public TriggerCollector {
public:
    void OnTriggerExit(engine::Collider& other) override;
    static void Describe(engine::TypeBuilder<TriggerExitCollector>& t);
};

class CollisionEnterCollector final : public CollisionCollector {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Describe(engine::TypeBuilder<CollisionEnterCollector>& t);
};

class CollisionStayCollector final : public CollisionCollector {
public:
    void OnCollisionStay(const engine::Collision& collision) override;
    static void Describe(engine::TypeBuilder<CollisionStayCollector>& t);
};

class CollisionExitCollector final : public CollisionCollector {
public:
    void OnCollisionExit(const engine::Collision& collision) override;
    static void Describe(engine::TypeBuilder<CollisionExitCollector>& t);
};

} // namespace velmor
