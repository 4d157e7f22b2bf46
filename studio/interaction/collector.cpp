/*
 * Forwards engine contact callbacks to the assigned listeners and keeps a collector's removal in
 * step with how many it has. An engine callback goes through Invoke to the listener event. Assign
 * and UnAssign change that event first and the count second, and the count moving to or from zero
 * decides whether the collector stands in the CollectorManager's schedule.
 */
#include "studio/interaction/collector.h"

#include "engine/physics/collider.h"
#include "studio/interaction/collector_manager.h"

namespace velmor {

void CollectorBase::Assigned() {
    ++assignedCount_;
    // Only a collector that was handed over has a schedule entry to withdraw. The flag is cleared
    // even when the manager is gone, so a later last departure can schedule again.
    if (!goingToBeDestroyed_) return;
    if (CollectorManager* manager = CollectorManager::Instance()) manager->RemoveTimedDestroyable(this);
    goingToBeDestroyed_ = false;
}

void CollectorBase::UnAssigned() {
    --assignedCount_;
    // Only a departure that brings the count to zero leads to removal, so a collector that has not
    // had an assignment yet is left alone. With the default delay of 0.1, a last departure at time
    // 5.0 gives a deadline of 5.1.
    if (assignedCount_ != 0 || !destroyOnZeroListener_ || goingToBeDestroyed_) return;
    CollectorManager* manager = CollectorManager::Instance();
    // Without a manager the flag stays false and the collector simply lives on.
    if (manager == nullptr) return;
    manager->AssignTimedDestroyable(this);
    goingToBeDestroyed_ = true;
}

void CollectorBase::Describe(engine::TypeBuilder<CollectorBase>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Implements<ITimedDestroyable>()
        .Field<&CollectorBase::destroyOnZeroListener_>("destroyOnZeroListener", FieldAccess::Private)
        .Field<&CollectorBase::destroyTime_>("destroyTime", FieldAccess::Private);
}

template <class T>
engine::ListenerHandle Collector<T>::Assign(std::function<void(T)> callback) {
    engine::ListenerHandle handle = collectionCallback_.AddListener(std::move(callback));
    Assigned();
    return handle;
}

template <class T>
void Collector<T>::UnAssign(engine::ListenerHandle handle) {
    // The listener count before and after shows whether the handle was held. With two listeners an
    // unknown handle leaves 2, the test 2 < 2 fails, and the assignment count is untouched.
    const int before = collectionCallback_.listenerCount();
    collectionCallback_.RemoveListener(handle);
    if (collectionCallback_.listenerCount() < before) UnAssigned();
}

template <class T>
void Collector<T>::Invoke(const T& data) {
    if (assignedCount() != 0 && collectionCallback_.listenerCount() > 0) collectionCallback_.Invoke(data);
}

// The member bodies above are compiled for these two payloads, matching the extern declarations in
// the header; another payload type needs its own pair.
template class Collector<engine::Collider*>;
template class Collector<engine::Collision>;

void TriggerCollector::Describe(engine::TypeBuilder<TriggerCollector>& t) {
    t.Base<Collector<engine::Collider*>>();
}
void CollisionCollector::Describe(engine::TypeBuilder<CollisionCollector>& t) {
    t.Base<Collector<engine::Collision>>();
}

void TriggerEnterCollector::OnTriggerEnter(engine::Collider& other) { Invoke(&other); }
void TriggerStayCollector::OnTriggerStay(engine::Collider& other) { Invoke(&other); }
void TriggerExitCollector::OnTriggerExit(engine::Collider& other) { Invoke(&other); }
void CollisionEnterCollector::OnCollisionEnter(const engine::Collision& collision) { Invoke(collision); }
void CollisionStayCollector::OnCollisionStay(const engine::Collision& collision) { Invoke(collision); }
void CollisionExitCollector::OnCollisionExit(const engine::Collision& collision) { Invoke(collision); }

void TriggerEnterCollector::Describe(engine::TypeBuilder<TriggerEnterCollector>& t) { t.Base<TriggerCollector>(); }
void TriggerStayCollector::Describe(engine::TypeBuilder<TriggerStayCollector>& t) { t.Base<TriggerCollector>(); }
void TriggerExitCollector::Describe(engine::TypeBuilder<TriggerExitCollector>& t) { t.Base<TriggerCollector>(); }
void CollisionEnterCollector::Describe(engine::TypeBuilder<CollisionEnterCollector>& t) {
    t.Base<CollisionCollector>();
}
void CollisionStayCollector::Describe(engine::TypeBuilder<CollisionStayCollector>& t) {
    t.Base<CollisionCollector>();
}
void CollisionExitCollector::Describe(engine::TypeBuilder<CollisionExitCollector>& t) {
    t.Base<CollisionCollector>();
}

} // namespace velmor
