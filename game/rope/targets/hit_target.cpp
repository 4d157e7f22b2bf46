/*
 * Ties a target to its collision reporter and to the level's events, and passes on its first hit.
 * Start attaches everything through Listen and records the pose that OnReset returns to; OnDestroy
 * detaches the event listeners. Derived classes supply the reaction to a hit and the transform to
 * look at.
 */
#include "game/rope/targets/hit_target.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/rigidbody.h"
#include "studio/interaction/interaction_controller.h"

namespace game {

void HitTarget::Start() {
    // The reporter is optional: without one on the same object, no collision reaches OnCollision
    // from here.
    if (auto* reporter = sceneObject()->GetComponent<velmor::CollisionController>())
        reporter->AssignListener(this, &HitTarget::OnCollision);
    Listen(true);
}

// Adds or removes the same set of handlers, so a new event belongs in the table once and is
// covered both ways. Events left unset are skipped.
void HitTarget::Listen(bool on) {
    struct Pair {
        velmor::GameEvent* event;
        void (HitTarget::*handler)(engine::Boxed);
    };
    // The handlers are virtual, so these member pointers call a derived class's override.
    const Pair pairs[] = {{SimulationStartedEvent.get(), &HitTarget::OnSimulationStarted},
                          {PrepareSimulationEvent.get(), &HitTarget::OnPrepareSimulation},
                          {StopTargetGotCloseEvent.get(), &HitTarget::OnStopTargetGotClose},
                          {OnLevelSucceedEvent.get(), &HitTarget::OnLevelSucceed}};
    for (const Pair& pair : pairs) {
        if (pair.event == nullptr) continue;
        if (on) pair.event->AddInstantListener(this, pair.handler);
        else pair.event->RemoveInstantListener(this, pair.handler);
    }
    // Kept out of the table because attaching also records the start pose. Without a ResetEvent
    // the pose fields are not filled in.
    if (velmor::GameEvent* reset = ResetEvent.get()) {
        if (on) {
            startPosition = transform()->position();
            startRotation = transform()->rotation();
            reset->AddInstantListener(this, &HitTarget::OnReset);
        } else {
            reset->RemoveInstantListener(this, &HitTarget::OnReset);
        }
    }
    listening_ = on;
}

void HitTarget::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    simulationStarted_ = true;
}

void HitTarget::OnReset(engine::Boxed payload) {
    (void)payload;
    // The body is made kinematic before the move, so forces no longer drive it away from the
    // restored pose. Nothing in this class turns that off again.
    if (auto* body = sceneObject()->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    transform()->SetPosition(startPosition);
    transform()->SetRotation(startRotation);
}

void HitTarget::OnCollision(engine::Collision collision) {
    if (didHit_) return;
    // Set before the calls below, so DidHit() is already true inside them and a collision arriving
    // meanwhile is dropped. The target's own OnHit runs before the outside listeners.
    didHit_ = true;
    OnHit(collision);
    OnHitEvent.Invoke(collision);
}

// The level's event assets outlive the scene.
void HitTarget::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // A target destroyed before its Start has nothing to detach.
    if (listening_) Listen(false);
}

void HitTarget::Describe(engine::TypeBuilder<HitTarget>& t) {
    t.Base<engine::Component>()
        .Field<&HitTarget::SimulationStartedEvent>("SimulationStartedEvent")
        .Field<&HitTarget::PrepareSimulationEvent>("PrepareSimulationEvent")
        .Field<&HitTarget::StopTargetGotCloseEvent>("StopTargetGotCloseEvent")
        .Field<&HitTarget::OnLevelSucceedEvent>("OnLevelSucceedEvent")
        .Field<&HitTarget::ResetEvent>("ResetEvent");
}

engine::Transform* SimpleHitTarget::GetLookAtTransform() { return transform(); }

void SimpleHitTarget::OnHit(const engine::Collision& collision) {
    (void)collision;
    engine::Debug::Log("Hit", this);
}

void SimpleHitTarget::Describe(engine::TypeBuilder<SimpleHitTarget>& t) { t.Base<HitTarget>(); }

} // namespace game
