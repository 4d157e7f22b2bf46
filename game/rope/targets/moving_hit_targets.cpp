/*
 * Moves cars, planes, boats and glass panes by setting rigidbody velocities, and decides what a
 * hit does to each. Start caches the rigidbody, the simulation events start the motion, and
 * FixedUpdate repeats the velocity on each physics step, for cars and boats only while
 * ContiniousVelocity is set. Boats are also slowed sideways and levelled by forces at sample
 * points. Glass swaps the whole pane for its shards, either at once on a hit or shortly after
 * success.
 */
#include "game/rope/targets/moving_hit_targets.h"

#include <algorithm>

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"

namespace game {

// Each force grows with the point's height difference from the body, and acting at the point it
// also turns the body. With the body at height 2 and damping 0.5, a point at 1.5 gets 0.25 upward
// and one at 2.5 gets 0.25 downward; on opposite sides the two cancel as lift but both turn the
// body back toward level. Null points are skipped.
void BalanceOnSamplePoints(engine::Rigidbody& body, const std::vector<engine::Ref<engine::Transform>>& points,
                           float damping) {
    const float height = body.transform()->position().y;
    for (const auto& point : points) {
        const engine::Transform* p = point.get();
        if (p == nullptr) continue;
        const engine::Vector3 at = p->position();
        body.AddForceAtPosition(engine::Vector3{0, (height - at.y) * damping, 0}, at, engine::ForceMode::Acceleration);
    }
}

namespace {
// Takes a share of the velocity along the frame's right axis and leaves the other directions
// alone. With a sideways speed of 4, a step of 0.02 and slowing of 0.5, it removes 0.04 and leaves
// 3.96.
void SlowSideways(engine::Rigidbody& body, const engine::Transform& frame, float h, float slowing) {
    const engine::Vector3 v = body.velocity();
    const float sideways = frame.InverseTransformDirection(v).x;
    body.SetVelocity(v - frame.right() * (sideways * h * slowing));
}
} // namespace

// --- car and plane

void CarHitTarget::Start() {
    HitTarget::Start();
    rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
}

// Sets simulationStarted_ already at the prepare step, so FixedUpdate may drive the car before
// OnSimulationStarted arrives. With ContiniousVelocity off, the car gets its velocity from these
// two events alone and then coasts.
void CarHitTarget::OnPrepareSimulation(engine::Boxed payload) {
    HitTarget::OnPrepareSimulation(payload);
    if (engine::Rigidbody* body = rigidbody_.get()) body->SetVelocity(Velocity);
    simulationStarted_ = true;
}

void CarHitTarget::OnSimulationStarted(engine::Boxed payload) {
    HitTarget::OnSimulationStarted(payload);
    if (engine::Rigidbody* body = rigidbody_.get()) body->SetVelocity(Velocity);
}

void CarHitTarget::FixedUpdate() {
    // Driving ends with a hit, otherwise the next step would overwrite the velocity the collision
    // gave the car.
    if (didHit_ || !simulationStarted_ || !ContiniousVelocity) return;
    if (engine::Rigidbody* body = rigidbody_.get()) body->SetVelocity(Velocity);
}

engine::Transform* CarHitTarget::GetLookAtTransform() { return transform(); }

void CarHitTarget::Describe(engine::TypeBuilder<CarHitTarget>& t) {
    t.Base<HitTarget>()
        .Field<&CarHitTarget::Velocity>("Velocity")
        .Field<&CarHitTarget::ContiniousVelocity>("ContiniousVelocity");
}

void AirPlaneHitTarget::OnHit(const engine::Collision& collision) {
    (void)collision;
    // Lifting the constraints lets a plane hit in flight turn and drop freely; one with isFlying
    // unset keeps them.
    if (isFlying)
        if (engine::Rigidbody* body = rigidbody_.get()) body->constraints = engine::RigidbodyConstraints::None;
}

void AirPlaneHitTarget::OnReset(engine::Boxed payload) {
    CarHitTarget::OnReset(payload);
    if (engine::Rigidbody* body = rigidbody_.get()) body->isKinematic = true;
}

void AirPlaneHitTarget::Describe(engine::TypeBuilder<AirPlaneHitTarget>& t) {
    t.Base<CarHitTarget>().Field<&AirPlaneHitTarget::isFlying>("isFlying");
}

// --- boat

void BoatHitTarget::Start() {
    HitTarget::Start();
    rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
}

void BoatHitTarget::OnSimulationStarted(engine::Boxed payload) {
    HitTarget::OnSimulationStarted(payload);
    engine::Rigidbody* body = rigidbody_.get();
    if (body == nullptr) return;
    // The body leaves the kinematic state first, so that the velocity goes to a body the physics
    // moves.
    body->isKinematic = false;
    body->SetVelocity(Velocity);
}

void BoatHitTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody_.get();
    if (body == nullptr) return;
    // The order matters: Velocity is written first and slowed afterwards. While the boat is
    // driven, its sideways part loses just one step's share, as it is rewritten each time; once
    // driving stops, the loss builds up from step to step. Slowing and balancing run before the
    // start and after a hit too.
    if (simulationStarted_ && !didHit_ && ContiniousVelocity) body->SetVelocity(Velocity);
    SlowSideways(*body, *transform(), engine::Time::fixedDeltaTime(), HorizontalSpeedSlowing);
    BalanceOnSamplePoints(*body, SamplePoints, AngularDamping);
}

engine::Transform* BoatHitTarget::GetLookAtTransform() { return transform(); }

void BoatHitTarget::Describe(engine::TypeBuilder<BoatHitTarget>& t) {
    t.Base<HitTarget>()
        .Field<&BoatHitTarget::Velocity>("Velocity")
        .Field<&BoatHitTarget::ContiniousVelocity>("ContiniousVelocity")
        .Field<&BoatHitTarget::HorizontalSpeedSlowing>("HorizontalSpeedSlowing")
        .Field<&BoatHitTarget::AngularDamping>("AngularDamping")
        .Field<&BoatHitTarget::SamplePoints>("SamplePoints");
}

// --- glass

void GlassHitTarget::Start() {
    HitTarget::Start();
    rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
}

void GlassHitTarget::OnPrepareSimulation(engine::Boxed payload) {
    HitTarget::OnPrepareSimulation(payload);
    move_ = true;
}

void GlassHitTarget::FixedUpdate() {
    if (!move_) return;
    if (engine::Rigidbody* body = rigidbody_.get()) body->SetVelocity(MovementVelocity);
}

// Hides the whole pane and turns its collider off; showing the shards is left to OnHit and
// BreakApart, which differ in whether they give them a velocity.
void GlassHitTarget::Shatter() {
    if (engine::SceneObject* whole = renderer.get()) whole->SetActive(false);
    if (auto* collider = sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void GlassHitTarget::OnHit(const engine::Collision& collision) {
    Shatter();
    if (engine::Rigidbody* body = rigidbody_.get()) body->isKinematic = true;
    const engine::Vector3 contact = collision.GetContact(0).point;
    std::vector<float> distances;
    float farthest = 0.0f;
    // The first pass shows the shards and finds the greatest squared distance from the contact,
    // which the second pass needs before it can scale any speed. A null shard still stores a 0 so
    // that distances and glassParts share their indexes.
    for (const auto& part : glassParts) {
        engine::Rigidbody* shard = part.get();
        if (shard == nullptr) {
            distances.push_back(0.0f);
            continue;
        }
        shard->sceneObject()->SetActive(true);
        const float d = (contact - shard->transform()->position()).SqrMagnitude();
        distances.push_back(d);
        farthest = std::max(farthest, d);
    }
    // Shards near the contact fly fastest. With squared distances 0, 1 and 4 the factors are 2,
    // 1.5 and 0, so the farthest shard gets no velocity.
    for (size_t i = 0; i < glassParts.size(); ++i) {
        engine::Rigidbody* shard = glassParts[i].get();
        if (shard == nullptr) continue;
        // Every shard on the contact point: all fly at twice the relative speed.
        const float factor = farthest > 0.0f ? 2.0f * (1.0f - distances[i] / farthest) : 2.0f;
        shard->SetVelocity(collision.relativeVelocity * factor);
    }
}

void GlassHitTarget::OnLevelSucceed(engine::Boxed payload) {
    HitTarget::OnLevelSucceed(payload);
    if (didHit_ || keepMoving) return;
    // Stops FixedUpdate from rewriting the velocity, so the freed body can move by physics until
    // BreakApart runs.
    move_ = false;
    if (engine::Rigidbody* body = rigidbody_.get()) {
        body->isKinematic = false;
        body->constraints = engine::RigidbodyConstraints::None;
    }
    StartRoutine(BreakApart());
}

// Waits a tenth of a second, then swaps the pane for its shards without setting their velocity, as
// there is no collision to take one from.
engine::Routine GlassHitTarget::BreakApart() {
    co_await engine::WaitForSeconds{0.1f};
    Shatter();
    for (const auto& part : glassParts)
        if (engine::Rigidbody* shard = part.get()) shard->sceneObject()->SetActive(true);
}

void GlassHitTarget::OnReset(engine::Boxed payload) {
    HitTarget::OnReset(payload);
    for (const auto& part : glassParts)
        if (engine::Rigidbody* shard = part.get()) shard->sceneObject()->SetActive(false);
    if (engine::SceneObject* whole = renderer.get()) whole->SetActive(true);
}

engine::Transform* GlassHitTarget::GetLookAtTransform() { return transform(); }

void GlassHitTarget::Describe(engine::TypeBuilder<GlassHitTarget>& t) {
    t.Base<HitTarget>()
        .Field<&GlassHitTarget::MovementVelocity>("MovementVelocity")
        .Field<&GlassHitTarget::glassParts>("glassParts")
        .Field<&GlassHitTarget::renderer>("renderer")
        .Field<&GlassHitTarget::keepMoving>("keepMoving");
}

} // namespace game
