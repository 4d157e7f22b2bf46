/*
 * Runs a block that hangs still until the simulation starts, then falls under physics and can be
 * cut by ropes. Awake freezes the body and subscribes to the start event, whose handler releases
 * it and unsubscribes. Slice only accepts or refuses; DelayedCut then takes the block out of the
 * ropes' way over several physics steps before asking the base class for the cut. The base class
 * asks PrepareSlice how to cut and replaces the block with two new objects.
 */
#include "game/rope/mechanisms/slicable_stop_target.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/rope/rope_collider.h"

namespace game {

namespace {
// Category 0 with an empty mask: no rope touches the block.
constexpr int32_t kNoRopeFilter = 1;
} // namespace

void SlicableStopTarget::Awake() {
    rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rigidbody_.get()) body->isKinematic = true;
    if (velmor::GameEvent* started = SimulationStartedEvent.get())
        started->AddInstantListener(this, &SlicableStopTarget::OnSimulationStarted);
}

// Covers a block destroyed before the simulation starts, which would otherwise leave the event
// holding a listener to a dead object.
void SlicableStopTarget::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (velmor::GameEvent* started = SimulationStartedEvent.get())
        started->RemoveInstantListener(this, &SlicableStopTarget::OnSimulationStarted);
}

void SlicableStopTarget::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    // The listener is dropped on its first call, so a later raise of the event does not release
    // the body again.
    if (velmor::GameEvent* started = SimulationStartedEvent.get())
        started->RemoveInstantListener(this, &SlicableStopTarget::OnSimulationStarted);
    if (engine::Rigidbody* body = rigidbody_.get()) body->isKinematic = false;
}

void SlicableStopTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody_.get();
    // While kinematic the block is moved by no force, so the pull starts only once the simulation
    // has released it.
    if (body == nullptr || body->isKinematic) return;
    // The pull grows with distance: at z = 2 and the default force of 1 it is 2 toward the plane,
    // at z = 0 nothing. Acceleration mode makes it independent of the block's mass.
    body->AddForce(engine::Vector3::Forward() * (moveBackToCenterForce * -transform()->position().z),
                   engine::ForceMode::Acceleration);
}

bool SlicableStopTarget::Slice(const engine::Plane& plane, int sliceId, SliceCallback callback) {
    const float now = engine::Time::time();
    if ((sliceId == 0 && _lastSliceTime + delayBetweenSlices > now) || (sliceId != 0 && sliceId == _sliceId))
        return false;
    if (sceneObject()->GetComponent<SlicePending>() != nullptr) return false;
    // Time and id are stored at acceptance, not when the cut runs, so the delay counts from the
    // request.
    _lastSliceTime = now;
    _sliceId = sliceId;
    StartRoutine(DelayedCut(plane, std::move(callback)));
    return true;
}

// The plane and callback are taken by value because the routine outlives the call to Slice;
// references could dangle after the first wait.
engine::Routine SlicableStopTarget::DelayedCut(engine::Plane plane, SliceCallback callback) {
    co_await engine::WaitForFixedUpdate{};
    engine::RopeCollider* ropeCollider = sceneObject()->GetComponent<engine::RopeCollider>();
    if (ropeCollider != nullptr) ropeCollider->filter = kNoRopeFilter;
    co_await engine::WaitForFixedUpdate{};
    // The collider is looked up afresh, since it may have gone during the wait. The filter change
    // gets one physics step to take effect before the collider is switched off.
    if (engine::RopeCollider* still = sceneObject()->GetComponent<engine::RopeCollider>()) still->SetEnabled(false);
    co_await engine::WaitForFixedUpdate{};
    co_await engine::NextFrame{};
    // The ropes now pass through; the block itself is cut last.
    RequestSlice(plane, std::move(callback));
}

std::optional<SliceData> SlicableStopTarget::PrepareSlice(const engine::Plane& plane) {
    // No user data is needed: the plain cut copies the block's velocities to the pieces by itself.
    return SliceData{SliceHandling::PlainObject, plane, nullptr};
}

void SlicableStopTarget::Describe(engine::TypeBuilder<SlicableStopTarget>& t) {
    t.Base<Sliceable>()
        .Field<&SlicableStopTarget::_sliceId>("_sliceId")
        .Field<&SlicableStopTarget::_lastSliceTime>("_lastSliceTime")
        .Field<&SlicableStopTarget::delayBetweenSlices>("delayBetweenSlices")
        .Field<&SlicableStopTarget::SimulationStartedEvent>("SimulationStartedEvent")
        .Field<&SlicableStopTarget::LastContactTime>("LastContactTime")
        .Field<&SlicableStopTarget::TotalContactTime>("TotalContactTime")
        .Field<&SlicableStopTarget::moveBackToCenterForce>("moveBackToCenterForce");
}

} // namespace game
