/*
 * Runs a physics body from its release to its stop. Move frees the body and decides whether the
 * extra push applies, FixedUpdate pushes and caps it, and the got-close event ends the push
 * through the shared flag applyExtraForce_. CheckStopped and GetKineticEnergy answer questions
 * about the fall without changing it.
 */
#include "game/rope/characters/free_fall_stop_target.h"


namespace game {

void FreeFallStopTarget::Move() {
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = false;
    // Copied from the setting at each start, because OnTargetGotClose clears the copy and a
    // restarted level needs the push again.
    applyExtraForce_ = ApplyExtraForceBeforeGettingCloseToRopes;
    if (!applyExtraForce_) return;
    if (velmor::GameEvent* gotClose = TargetGotCloseEvent.get()) {
        // One listener, however often the level is restarted by a reset.
        gotClose->RemoveInstantListener(this, &FreeFallStopTarget::OnTargetGotClose);
        gotClose->AddInstantListener(this, &FreeFallStopTarget::OnTargetGotClose);
    }
}

void FreeFallStopTarget::OnTargetGotClose(engine::Boxed payload) {
    (void)payload;
    applyExtraForce_ = false;
}

void FreeFallStopTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody.get();
    if (!isStarted_ || body == nullptr) return;
    if (applyExtraForce_) body->AddForce(engine::Vector3::Down() * ExtraForce, engine::ForceMode::Acceleration);
    // Limits the length of the whole vector, not just its downward part: with MaxFallSpeed 10, (9,
    // -12, 0) has length 15 and becomes (6, -8, 0).
    body->SetVelocity(engine::Vector3::ClampMagnitude(body->velocity(), MaxFallSpeed));
}

// Zero counts as stopped, so a body still at rest before its fall also gives true; with no body
// the answer is false.
bool FreeFallStopTarget::CheckStopped() {
    const engine::Rigidbody* body = rigidbody.get();
    return body != nullptr && body->velocity().y >= 0.0f;
}

void FreeFallStopTarget::OnHit(engine::Boxed payload) {
    StopTarget::OnHit(payload);
    if (engine::Rigidbody* body = rigidbody.get()) body->constraints = engine::RigidbodyConstraints::None;
}

// The base handler is not called, so winning the level changes nothing here.
void FreeFallStopTarget::OnLevelSucceed(engine::Boxed payload) { (void)payload; }

// Uses the speed cap, not the current speed, so the result is the same before and during the fall:
// mass 2 at cap 10 gives 100.
float FreeFallStopTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    return body == nullptr ? 0.0f : 0.5f * body->mass * MaxFallSpeed * MaxFallSpeed;
}

engine::SceneObject* FreeFallStopTarget::InstantiateVisual(engine::SceneObject* lookTemplate) {
    // The old look goes even when lookTemplate is null; Model then ends up null and null is
    // returned.
    if (engine::SceneObject* old = Model.get()) engine::Object::Destroy(old);
    engine::Transform* parent = transform();
    if (CustomInstantianteParent)
        if (engine::Transform* custom = ModelInstantiateTransform.get()) parent = custom;
    engine::SceneObject* look = lookTemplate == nullptr ? nullptr : engine::SceneObject::Instantiate(*lookTemplate, parent);
    Model = look;
    return look;
}

void FreeFallStopTarget::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (velmor::GameEvent* gotClose = TargetGotCloseEvent.get())
        gotClose->RemoveInstantListener(this, &FreeFallStopTarget::OnTargetGotClose);
}

void FreeFallStopTarget::Describe(engine::TypeBuilder<FreeFallStopTarget>& t) {
    t.Base<StopTarget>()
        .Field<&FreeFallStopTarget::MaxFallSpeed>("MaxFallSpeed")
        .Field<&FreeFallStopTarget::ApplyExtraForceBeforeGettingCloseToRopes>("ApplyExtraForceBeforeGettingCloseToRopes")
        .Field<&FreeFallStopTarget::ExtraForce>("ExtraForce")
        .Field<&FreeFallStopTarget::TargetGotCloseEvent>("TargetGotCloseEvent")
        .Field<&FreeFallStopTarget::CustomInstantianteParent>("CustomInstantianteParent")
        .Field<&FreeFallStopTarget::ModelInstantiateTransform>("ModelInstantiateTransform")
        .Field<&FreeFallStopTarget::Model>("Model");
}

} // namespace game
