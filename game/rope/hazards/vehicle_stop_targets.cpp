/*
 * Gives the train, boat and plane their own variations on one course: prepare with a kinematic
 * body, launch at StartVelocity, correct the motion each fixed step, and test for a stop against
 * the launch direction. They share the stretch, slowing and slide-in helpers of VehicleMotion,
 * while the boat and plane can also balance on sample points. Stop tests are not all passive: the
 * boat's raises drag, and the plane's can start a routine that drops the plane, levels it out and
 * flies it on.
 */
#include "game/rope/hazards/vehicle_stop_targets.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "game/rope/targets/moving_hit_targets.h"

namespace game {

namespace {

float StepLength() { return engine::Time::fixedDeltaTime(); }

// A missing body answers false, so it never counts as stopped. For a launch of {0, 0, 8}, a
// velocity of {3, 0, -0.1} gives -0.8 and counts as stopped.
bool MovesNoLongerForward(const engine::Rigidbody* body, engine::Vector3 startVelocity) {
    return body != nullptr && engine::Vector3::Dot(startVelocity, body->velocity()) <= 0.0f;
}

// Changes only the z scale; x and y keep what the model has. zAcceleration is the z velocity
// difference between two fixed steps.
void StretchModel(engine::Transform* model, float zAcceleration, float scalingFactor, float creationScale,
                  float scaleBackSpeed) {
    if (model == nullptr) return;
    engine::Vector3 scale = model->localScale();
    scale.z = VehicleMotion::Stretch(scale.z, zAcceleration, StepLength(), scalingFactor, creationScale, scaleBackSpeed);
    model->SetLocalScale(scale);
}

// The shortest turn of the world forward axis onto the object's heading.
engine::Quaternion Heading(const engine::Transform& frame) {
    return engine::Quaternion::FromToRotation(engine::Vector3::Forward(), frame.forward());
}

// The clamp keeps a large rate times step from overshooting b: t 1.5 gives exactly b, while going
// from 4 to 0 with t 0.25 gives 3.
engine::Vector3 LerpVector(engine::Vector3 a, engine::Vector3 b, float t) {
    t = engine::Mathf::Clamp01(t);
    return a + (b - a) * t;
}

} // namespace

// --- train

void TrainStopTarget::Awake() {
    StopTarget::Awake();
    // Read from the authored model, before OnEnable can swap in the store look. A look with
    // another z scale is still eased toward this value.
    if (engine::Transform* model = Model.get()) zScale_ = model->localScale().z;
}

void TrainStopTarget::OnEnable() {
    StopTarget::OnEnable();
    VehicleMotion::TakeLook(*this, Model);
}

void TrainStopTarget::OnPrepareToSimulation(engine::Boxed payload) {
    StopTarget::OnPrepareToSimulation(payload);
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    if (MoveAnimation) {
        VehicleMotion::SlideIn(*this, Model.get(), StartVelocity, PrepareAnimationDuration, true);
        return;
    }
    // Without the animation there is nothing to wait for, so the body turns dynamic at once. With
    // MoveOnPrepare the train is then already rolling before the simulation starts.
    body->isKinematic = false;
    if (MoveOnPrepare) {
        body->SetVelocity(StartVelocity);
        lastVelocity_ = body->velocity();
    }
}

void TrainStopTarget::Move() {
    // A train launched during preparation must not be launched again, as that would give back any
    // speed it has lost since.
    if (MoveOnPrepare) return;
    if (engine::Rigidbody* body = rigidbody.get()) {
        body->SetVelocity(StartVelocity);
        lastVelocity_ = body->velocity();
    }
}

void TrainStopTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody.get();
    if (!isStarted_ || body == nullptr) return;
    // The velocity is read before the sideways slowing. If the train's right axis has a z part,
    // that correction therefore shows up in the next step's difference.
    const engine::Vector3 v = body->velocity();
    StretchModel(Model.get(), v.z - lastVelocity_.z, ScallingFactor, zScale_, ScaleBackSpeed);
    lastVelocity_ = v;
    VehicleMotion::SlowSideways(*body, *transform(), StepLength(), HorizontalSpeedSlowing);
}

bool TrainStopTarget::CheckStopped() { return MovesNoLongerForward(rigidbody.get(), StartVelocity); }

void TrainStopTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    // Unlike the car, the train does not consult IncreaseDragOnHit here. A missing body also gets
    // past the stop test, hence the second check.
    if (!CheckStopped())
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 0.5f;
}

float TrainStopTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    return body == nullptr ? 0.0f : VehicleMotion::KineticEnergy(body->mass, StartVelocity);
}

void TrainStopTarget::OnReset(engine::Boxed payload) {
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
    // Ends the work of FixedUpdate and makes IsStopped answer false until the next StartMovement;
    // the base call then restores the pose.
    isStarted_ = false;
    StopTarget::OnReset(payload);
}

void TrainStopTarget::Describe(engine::TypeBuilder<TrainStopTarget>& t) {
    t.Base<StopTarget>()
        .Field<&TrainStopTarget::StartVelocity>("StartVelocity")
        .Field<&TrainStopTarget::ScallingFactor>("ScallingFactor")
        .Field<&TrainStopTarget::ScaleBackSpeed>("ScaleBackSpeed")
        .Field<&TrainStopTarget::Model>("Model")
        .Field<&TrainStopTarget::PrepareAnimationDuration>("PrepareAnimationDuration")
        .Field<&TrainStopTarget::HorizontalSpeedSlowing>("HorizontalSpeedSlowing")
        .Field<&TrainStopTarget::MoveAnimation>("MoveAnimation")
        .Field<&TrainStopTarget::MoveOnPrepare>("MoveOnPrepare");
}

// --- boat

void BoatStopTarget::Start() {
    // Keeps the authored vector before StartVelocity is turned to the heading. A boat facing +x
    // with {0, 0, 5} launches at {5, 0, 0}. FixedUpdate turns the kept vector by the current
    // heading, and starting from the turned one would apply the heading twice.
    realStartVelocity_ = StartVelocity;
    if (UseForward) StartVelocity = Heading(*transform()) * StartVelocity;
}

void BoatStopTarget::OnEnable() {
    StopTarget::OnEnable();
    VehicleMotion::TakeLook(*this, Model);
}

void BoatStopTarget::OnPrepareToSimulation(engine::Boxed payload) {
    StopTarget::OnPrepareToSimulation(payload);
    // Slides in along StartVelocity as Start left it, so with UseForward the preparation event has
    // to come after Start.
    VehicleMotion::SlideIn(*this, Model.get(), StartVelocity, PrepareAnimationDuration, MoveAnimation);
}

void BoatStopTarget::Move() {
    if (engine::Rigidbody* body = rigidbody.get()) body->SetVelocity(StartVelocity);
}

// Slowing and balancing also run before the start; only the forced velocity waits for isStarted_.
// That velocity replaces the whole vector, vertical part included, so any speed lost since the
// last step is restored.
void BoatStopTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    if (isStarted_ && ContiousVelocity) body->SetVelocity(Heading(*transform()) * realStartVelocity_);
    VehicleMotion::SlowSideways(*body, *transform(), StepLength(), HorizontalSpeedSlowing);
    BalanceOnSamplePoints(*body, SamplePoints, AngularDamping);
}

// Not a plain question: every call that finds the boat stopped also sets the drag to 4.
bool BoatStopTarget::CheckStopped() {
    isStopped_ = MovesNoLongerForward(rigidbody.get(), StartVelocity);
    if (isStopped_)
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 4.0f;
    return isStopped_;
}

void BoatStopTarget::OnHit(engine::Boxed payload) {
    StopTarget::OnHit(payload);
    // Overrides the 10 the base may just have set, so a hit leaves the drag at 1 whatever
    // IncreaseDragOnHit says. The order of the two steps matters.
    if (engine::Rigidbody* body = rigidbody.get()) body->drag = 1.0f;
}

void BoatStopTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    // Asks the plain test instead of CheckStopped, which would change isStopped_ and perhaps the
    // drag.
    if (!MovesNoLongerForward(rigidbody.get(), StartVelocity))
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 3.0f;
    // Clearing the flag also ends the forced velocity, which would otherwise keep overriding the
    // drag. From here on IsStopped answers false.
    if (StopOnLevelSucceed) isStarted_ = false;
}

float BoatStopTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    return body == nullptr ? 0.0f : VehicleMotion::KineticEnergy(body->mass, StartVelocity);
}

void BoatStopTarget::Describe(engine::TypeBuilder<BoatStopTarget>& t) {
    t.Base<StopTarget>()
        .Field<&BoatStopTarget::StartVelocity>("StartVelocity")
        .Field<&BoatStopTarget::ContiousVelocity>("ContiousVelocity")
        .Field<&BoatStopTarget::UseForward>("UseForward")
        .Field<&BoatStopTarget::HorizontalSpeedSlowing>("HorizontalSpeedSlowing")
        .Field<&BoatStopTarget::SamplePoints>("SamplePoints")
        .Field<&BoatStopTarget::AngularDamping>("AngularDamping")
        .Field<&BoatStopTarget::Model>("Model")
        .Field<&BoatStopTarget::PrepareAnimationDuration>("PrepareAnimationDuration")
        .Field<&BoatStopTarget::MoveAnimation>("MoveAnimation")
        .Field<&BoatStopTarget::StopOnLevelSucceed>("StopOnLevelSucceed");
}

// --- plane

void AirPlaneStopTarget::Awake() {
    StopTarget::Awake();
    if (engine::Transform* model = Model.get()) zScale_ = model->localScale().z;
}

void AirPlaneStopTarget::OnEnable() {
    StopTarget::OnEnable();
    // OnEnable can run many times, so the flag keeps the handler from being added twice. This
    // subscription outlasts disabling and is removed only in OnDestroy.
    if (!listeningGotClose_) {
        if (velmor::GameEvent* event = GotClose.get()) {
            event->AddInstantListener(this, &AirPlaneStopTarget::OnGotClose);
            listeningGotClose_ = true;
        } else {
            engine::Debug::LogError("A plane needs its GotClose event", this);
        }
    }
    VehicleMotion::TakeLook(*this, Model);
}

void AirPlaneStopTarget::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (listeningGotClose_)
        if (velmor::GameEvent* event = GotClose.get()) event->RemoveInstantListener(this, &AirPlaneStopTarget::OnGotClose);
    listeningGotClose_ = false;
}

void AirPlaneStopTarget::OnPrepareToSimulation(engine::Boxed payload) {
    StopTarget::OnPrepareToSimulation(payload);
    engine::Rigidbody* body = rigidbody.get();
    engine::Transform* model = Model.get();
    if (body == nullptr) return;
    body->isKinematic = true;
    if (model != nullptr) {
        model->SetLocalRotation(engine::Quaternion::Euler(StartRotation));
        // With StartVelocity {0, 0, 10}, duration 2 and FlightHeight 6, the model begins 20 units
        // back and 6 up. It glides to 3 above its parent's origin in 2 seconds, then settles onto
        // the origin during the extra time.
        model->SetPosition(transform()->position() - StartVelocity * PrepareAnimationDuration +
                           engine::Vector3::Up() * FlightHeight);
        engine::Tweens::Sequence()
            .Append(engine::Tweens::LocalMove(model, engine::Vector3::Up() * (FlightHeight / 2.0f),
                                              PrepareAnimationDuration)
                        .SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::LocalMove(model, engine::Vector3{}, ExtraPrepareAnimationDuration));
        // Runs beside the sequence, not in it. The one-second delay makes the turn finish a second
        // after the moves.
        engine::Tweens::LocalRotate(model, engine::Quaternion::Identity(),
                                    PrepareAnimationDuration + ExtraPrepareAnimationDuration)
            .SetDelay(1.0f);
    }
    // The body turns dynamic just before the first move ends, while the model still has its
    // settling move to go. This happens without a model too.
    StartRoutine(BecomeDynamicAfter(PrepareAnimationDuration - 0.01f));
}

engine::Routine AirPlaneStopTarget::BecomeDynamicAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = false;
}

void AirPlaneStopTarget::Move() {
    if (engine::Rigidbody* body = rigidbody.get()) {
        body->SetVelocity(StartVelocity);
        // Keeps the launch from being read as acceleration in the first fixed step.
        lastVelocity_ = body->velocity();
    }
}

void AirPlaneStopTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody.get();
    if (!isStarted_ || body == nullptr) return;
    const engine::Vector3 v = body->velocity();
    StretchModel(Model.get(), v.z - lastVelocity_.z, ScallingFactor, zScale_, ScaleBackSpeed);
    lastVelocity_ = v;
    VehicleMotion::SlowSideways(*body, *transform(), StepLength(), HorizontalSpeedSlowing);
    if (Balance) BalanceOnSamplePoints(*body, SamplePoints, AngularDamping);
}

bool AirPlaneStopTarget::CheckStopped() {
    const bool stopped = MovesNoLongerForward(rigidbody.get(), StartVelocity);
    // Polling for a stop is what starts the fall. The routine raises isFalling_, which keeps later
    // polls from starting another. The particle stays hidden until the routine begins to level
    // out.
    if (stopped && FallOnStopped && !isFalling_) {
        ShowParticle(false);
        if (flyBack_) StopRoutine(flyBack_);
        flyBack_ = StartRoutine(FallAndFlyBack());
    }
    return stopped;
}

void AirPlaneStopTarget::ShowParticle(bool shown) {
    if (engine::SceneObject* particle = FlightParticle.get()) particle->SetActive(shown);
}

// Phase 1 is the fall, 2 the levelling out, 3 the flight onward and 4 the end. The body is fetched
// again after every wait because it may be destroyed while the routine is suspended; the routine
// then ends in whatever phase it had reached.
engine::Routine AirPlaneStopTarget::FallAndFlyBack() {
    isFalling_ = true;
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) co_return;
    body->constraints = engine::RigidbodyConstraints::None;
    phase_ = 1;
    for (float elapsed = 0.0f; elapsed < FallDuration;) {
        co_await engine::WaitForFixedUpdate{};
        if ((body = rigidbody.get()) == nullptr) co_return;
        const float h = StepLength();
        const engine::Vector3 v = body->velocity();
        // A zero velocity gives no direction to look along, so the rotation is left alone.
        if (v.SqrMagnitude() > 0.0f) {
            const engine::Quaternion look = engine::Quaternion::LookRotation(v, engine::Vector3::Forward());
            // The share elapsed / FallDuration makes the nose follow the velocity slowly at first
            // and faster later. Halfway through, with speed 4 and a step of 0.02, the weight is
            // 0.04; on the first step it is 0.
            transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), look,
                                                               FallingLookTowardSpeed * (elapsed / FallDuration) * h));
        }
        elapsed += h;
        // Only z is damped, toward 0.01; x and y target their own values, so the fall itself goes
        // on. From z 1 with damping 2 and a step of 0.02, the result is 0.9604.
        body->SetVelocity(LerpVector(v, engine::Vector3{v.x, v.y, 0.01f}, FallingZVelocityDamping * h));
    }
    phase_ = 2;
    ShowParticle(true);
    engine::Vector3 level = transform()->forward();
    level.y = 0.0f;
    // Turns the whole falling speed into level flight: a plane dropping at about 6 units a second
    // aims to fly at about 6 along its flattened heading. The target is fixed here and serves both
    // remaining phases.
    const engine::Vector3 target = engine::Vector3::Normalize(level) * body->velocity().Magnitude();
    body->drag = 0.0f;
    for (float elapsed = 0.0f; elapsed < PrepareToFlightBackDuration;) {
        co_await engine::WaitForFixedUpdate{};
        if ((body = rigidbody.get()) == nullptr) co_return;
        const float h = StepLength();
        if (target.SqrMagnitude() > 0.0f) {
            const engine::Quaternion look = engine::Quaternion::LookRotation(target, engine::Vector3::Up());
            transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), look, TideUpRotationSpeed * h));
        }
        // Closes a fixed share of the remaining gap each step, so the change is quick at first and
        // then tapers. A speed setting of 3 with a step of 0.02 closes 6 percent.
        body->SetVelocity(LerpVector(body->velocity(), target, TideUpVelocitySpeed * h));
        elapsed += h;
    }
    phase_ = 3;
    // Replaces all constraints, so height is held while rotation stays free. No null check is
    // needed, as nothing has been awaited since the last one.
    body->constraints = engine::RigidbodyConstraints::FreezePositionY;
    for (float elapsed = 0.0f; elapsed < 5.0f; elapsed += StepLength()) {
        if ((body = rigidbody.get()) == nullptr) co_return;
        // Set anew on every step for 5 seconds, about 250 times at a step of 0.02, so collisions
        // or drag cannot slow the plane for long.
        body->SetVelocity(target);
        co_await engine::WaitForFixedUpdate{};
    }
    phase_ = 4;
}

void AirPlaneStopTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    // Sets the drag without asking CheckStopped, which could start the fall as a side effect.
    if (engine::Rigidbody* body = rigidbody.get()) body->drag = 1.0f;
}

float AirPlaneStopTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    return body == nullptr ? 0.0f : VehicleMotion::KineticEnergy(body->mass, StartVelocity);
}

void AirPlaneStopTarget::OnReset(engine::Boxed payload) {
    StopTarget::OnReset(payload);
    // A routine left running would go on steering the body away from the restored pose. The handle
    // is cleared so that CheckStopped does not try to stop it again.
    if (flyBack_) StopRoutine(flyBack_);
    flyBack_ = {};
}

void AirPlaneStopTarget::OnGotClose(engine::Boxed payload) {
    (void)payload;
    if (engine::Rigidbody* body = rigidbody.get()) body->drag = 0.1f;
}

void AirPlaneStopTarget::Describe(engine::TypeBuilder<AirPlaneStopTarget>& t) {
    // Working state such as phase_, flyBack_ and lastVelocity_ is not listed; the methods above
    // fill it as they run.
    t.Base<StopTarget>()
        .Field<&AirPlaneStopTarget::StartVelocity>("StartVelocity")
        .Field<&AirPlaneStopTarget::ScallingFactor>("ScallingFactor")
        .Field<&AirPlaneStopTarget::ScaleBackSpeed>("ScaleBackSpeed")
        .Field<&AirPlaneStopTarget::Model>("Model")
        .Field<&AirPlaneStopTarget::PrepareAnimationDuration>("PrepareAnimationDuration")
        .Field<&AirPlaneStopTarget::ExtraPrepareAnimationDuration>("ExtraPrepareAnimationDuration")
        .Field<&AirPlaneStopTarget::FlightHeight>("FlightHeight")
        .Field<&AirPlaneStopTarget::HorizontalSpeedSlowing>("HorizontalSpeedSlowing")
        .Field<&AirPlaneStopTarget::StartRotation>("StartRotation")
        .Field<&AirPlaneStopTarget::GotClose>("GotClose")
        .Field<&AirPlaneStopTarget::FlightParticle>("FlightParticle")
        .Field<&AirPlaneStopTarget::FallOnStopped>("FallOnStopped")
        .Field<&AirPlaneStopTarget::FallDuration>("FallDuration")
        .Field<&AirPlaneStopTarget::FallingLookTowardSpeed>("FallingLookTowardSpeed")
        .Field<&AirPlaneStopTarget::FallingZVelocityDamping>("FallingZVelocityDamping")
        .Field<&AirPlaneStopTarget::PrepareToFlightBackDuration>("PrepareToFlightBackDuration")
        .Field<&AirPlaneStopTarget::TideUpRotationSpeed>("TideUpRotationSpeed")
        .Field<&AirPlaneStopTarget::TideUpVelocitySpeed>("TideUpVelocitySpeed")
        .Field<&AirPlaneStopTarget::Balance>("Balance")
        .Field<&AirPlaneStopTarget::SamplePoints>("SamplePoints")
        .Field<&AirPlaneStopTarget::AngularDamping>("AngularDamping");
}

} // namespace game
