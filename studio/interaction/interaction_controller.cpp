/*
 * Connects a collector to a filter and passes on the contacts that get through. Initialize finds
 * or adds a collector and assigns OnInteraction to it; OnDestroy takes that assignment back. On a
 * contact, OnInteraction picks the scene object to judge and hands it to Pass with the original
 * payload. Pass applies the filter and then calls the listeners added by AssignListener.
 */
#include "studio/interaction/interaction_controller.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace velmor {

template <class T, class P>
void BaseInteractionController<T, P>::Initialize() {
    PhysicsInteractionFilter::Initialize();
    // With self control off, no collector is looked for or assigned here. OnDestroy tests the same
    // flag, so it should not change in between.
    if (!selfInteractionControl) return;
    if (!triggerCollector) {
        engine::Debug::Log("Trigger collector is null", this);
        // A collector already on this object is preferred to adding another.
        T* own = sceneObject()->template GetComponent<T>();
        triggerCollector = own != nullptr ? own : AddDefaultCollector();
    }
    // Assigned by object and method, so OnDestroy can remove it without keeping a handle. It also
    // cancels a pending removal of the collector.
    triggerCollector->Assign(this, &BaseInteractionController::OnInteraction);
}

template <class T, class P>
void BaseInteractionController<T, P>::OnDestroy(bool applicationQuitting) {
    PhysicsInteractionFilter::OnDestroy(applicationQuitting);
    if (!selfInteractionControl) return;
    // The collector may be gone before this controller, hence the test. If this was its last
    // assignment, UnAssign starts its timed removal.
    if (T* collector = triggerCollector.get()) collector->UnAssign(this, &BaseInteractionController::OnInteraction);
}

template <class T, class P>
engine::ListenerHandle BaseInteractionController<T, P>::AssignListener(std::function<void(P)> callback) {
    return onInteractionEvent.AddListener(std::move(callback));
}

template <class T, class P>
void BaseInteractionController<T, P>::RemoveListener(engine::ListenerHandle handle) {
    onInteractionEvent.RemoveListener(handle);
}

template <class T, class P>
void BaseInteractionController<T, P>::Pass(const engine::SceneObject* filtered, const P& payload) {
    // The null test must come first, since the filter takes a reference.
    if (filtered == nullptr || !ApplyFilter(*filtered)) return;
    // Set before the listeners run, so they already read true; Pass does not set it back.
    isTriggered = true;
    onInteractionEvent.Invoke(payload);
}

template <class T, class P>
void BaseInteractionController<T, P>::Describe(engine::TypeBuilder<BaseInteractionController>& t) {
    t.template Base<PhysicsInteractionFilter>()
        .template Field<&BaseInteractionController::selfInteractionControl>("selfInteractionControl")
        .template Field<&BaseInteractionController::triggerCollector>("triggerCollector");
}

template class BaseInteractionController<TriggerCollector, engine::Collider*>;
template class BaseInteractionController<CollisionCollector, engine::Collision>;

void TriggerController::OnInteraction(engine::Collider* other) {
    engine::Rigidbody* body = other == nullptr ? nullptr : other->attachedRigidbody();
    // The rigidbody's object is judged in preference to the collider's own, so a body made of
    // several child colliders is filtered as one object. With a wheel collider under a car's body,
    // the filter sees the car while listeners receive the wheel collider.
    engine::SceneObject* entered = other == nullptr ? nullptr : body != nullptr ? body->sceneObject() : other->sceneObject();
    // The line names the object that came in, the one the filter checks.
    if (log_)
        engine::Debug::Log("Trigger from " + name() + " , trigger to " +
                               (entered == nullptr ? std::string("null") : entered->ToString()) + " will be checked",
                           this);
    // Returns only after the log line, so a null contact still shows up there as "null".
    if (other == nullptr) return;
    Pass(entered, other);
}

TriggerCollector* TriggerController::AddDefaultCollector() {
    // By default a contact counts on entry; for stay or exit, a collector of that kind must be set
    // or present beforehand.
    return sceneObject()->AddComponent<TriggerEnterCollector>();
}

void TriggerController::Describe(engine::TypeBuilder<TriggerController>& t) {
    using engine::FieldAccess;
    t.Base<BaseInteractionController<TriggerCollector, engine::Collider*>>().Field<&TriggerController::log_>(
        "log", FieldAccess::Private);
}

void CollisionController::OnInteraction(engine::Collision collision) {
    engine::Rigidbody* body = collision.rigidbody.get();
    // Same preference as for triggers: the body's object first, otherwise the collision's own,
    // which Pass rejects if null.
    Pass(body != nullptr ? body->sceneObject() : collision.gameObject(), collision);
}

CollisionCollector* CollisionController::AddDefaultCollector() {
    return sceneObject()->AddComponent<CollisionEnterCollector>();
}

void CollisionController::Describe(engine::TypeBuilder<CollisionController>& t) {
    t.Base<BaseInteractionController<CollisionCollector, engine::Collision>>();
}

} // namespace velmor
