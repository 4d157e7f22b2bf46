/*
 * Turns the rope solver's contact reports into timed cuts of blocks. Start listens for the level
 * events, the simulation start subscribes OnContacts to the solver, and either outcome or
 * destruction ends that through StopWatching. The timing state lives on each SlicableStopTarget,
 * not in the manager, so blocks are counted independently. A finished count calls Slice, whose
 * result returns through OnSliced and leads to AdoptPieces.
 */
#include "game/rope/mechanisms/cube_slice_manager.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/rope/rope_collider.h"
#include "game/rope/mechanisms/slicable_stop_target.h"

namespace game {

void CubeSliceManager::Start() {
    if (velmor::GameEvent* e = _simulationStartedEvent.get())
        e->AddInstantListener(this, &CubeSliceManager::OnSimulationStarted);
    if (velmor::GameEvent* e = _levelSucceedEvent.get()) e->AddInstantListener(this, &CubeSliceManager::OnLevelSucceed);
    if (velmor::GameEvent* e = _levelFailedEvent.get()) e->AddInstantListener(this, &CubeSliceManager::OnLevelFailed);
}

void CubeSliceManager::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Still needed here because the simulation may never have started, and only its start removes
    // this listener otherwise.
    if (velmor::GameEvent* e = _simulationStartedEvent.get())
        e->RemoveInstantListener(this, &CubeSliceManager::OnSimulationStarted);
    StopWatching();
}

void CubeSliceManager::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    if (velmor::GameEvent* e = _simulationStartedEvent.get())
        e->RemoveInstantListener(this, &CubeSliceManager::OnSimulationStarted);
    engine::RopeSolver* solver = _tevSolver.get();
    if (solver == nullptr) {
        engine::Debug::LogError("CubeSliceManager has no _tevSolver: no rope contact is counted", this);
        return;
    }
    // An id of 0 means no subscription; a live one is kept rather than overwritten, since its id
    // is needed to cancel it.
    if (subscription_ != 0) return;
    // The solver is remembered along with the id, so a later change of _tevSolver cannot send the
    // cancellation to the wrong solver.
    subscribedSolver_ = solver;
    subscription_ = solver->SubscribeContacts(
        [this](engine::RopeSolver&, const std::vector<engine::RopeContact>& contacts) { OnContacts(contacts); });
}

void CubeSliceManager::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    StopWatching();
}

void CubeSliceManager::OnLevelFailed(engine::Boxed payload) {
    (void)payload;
    StopWatching();
}

// Runs on an outcome and again on destruction; the zeroed id keeps the second pass from cancelling
// twice. The solver's callback holds a bare this, so it must be cancelled before the manager goes
// away.
void CubeSliceManager::StopWatching() {
    if (velmor::GameEvent* e = _levelSucceedEvent.get()) e->RemoveInstantListener(this, &CubeSliceManager::OnLevelSucceed);
    if (velmor::GameEvent* e = _levelFailedEvent.get()) e->RemoveInstantListener(this, &CubeSliceManager::OnLevelFailed);
    if (engine::RopeSolver* solver = subscribedSolver_.get(); solver != nullptr && subscription_ != 0)
        solver->UnsubscribeContacts(subscription_);
    subscription_ = 0;
}

void CubeSliceManager::OnContacts(const std::vector<engine::RopeContact>& contacts) {
    engine::RopeSolver* solver = subscribedSolver_.get();
    if (solver == nullptr) return;
    for (const engine::RopeContact& contact : contacts) {
        const engine::RopeCollider* collider = solver->colliderAt(contact.bodyB);
        if (collider == nullptr) continue;
        auto* target = collider->sceneObject()->GetComponent<SlicableStopTarget>();
        if (target == nullptr) continue;
        const float now = engine::Time::time();
        // With a limit of 0.25, a gap of 0.3 s starts a new count at one physics step, while a gap
        // of 0.1 s adds its whole 0.1 s as if the rope had never let go.
        if (now - target->LastContactTime > _contactTimeNeededToSlice) {
            target->LastContactTime = now;
            target->TotalContactTime = engine::Time::fixedDeltaTime();
        } else {
            // Several contacts with one block in the same report do not count faster: the first
            // adds the gap, and the others find a difference of 0.
            target->TotalContactTime += now - target->LastContactTime;
            target->LastContactTime = now;
        }
        if (target->TotalContactTime > _contactTimeNeededToSlice) {
            // Reset before the cut is requested, so further contacts in this report do not ask
            // again; a block still pressed has to fill a whole new count.
            target->TotalContactTime = 0.0f;
            target->Slice(engine::Plane(engine::Vector3::Forward(), contact.point), 0,
                          [manager = engine::Ref<CubeSliceManager>(this)](const SliceResult& result) {
                              // The callback keeps a Ref instead of this, so a result that arrives
                              // after the manager is destroyed is dropped.
                              if (CubeSliceManager* alive = manager.get()) alive->OnSliced(result);
                          });
        }
    }
}

void CubeSliceManager::OnSliced(const SliceResult& result) {
    if (!result.sliced) return;
    engine::Debug::Log("sliced", this);
    StartRoutine(AdoptPieces(result.negative, result.positive));
}

// The pieces are passed by value because the routine can outlive the result that OnSliced only
// borrows. Either piece may be null and is then skipped.
engine::Routine CubeSliceManager::AdoptPieces(engine::Ref<engine::SceneObject> negative,
                                              engine::Ref<engine::SceneObject> positive) {
    for (engine::SceneObject* piece : {negative.get(), positive.get()})
        if (piece != nullptr) piece->transform()->SetParent(transform(), true);
    co_await engine::WaitFrames{2};
}

void CubeSliceManager::Describe(engine::TypeBuilder<CubeSliceManager>& t) {
    t.Base<velmor::SingletonBehaviour<CubeSliceManager>>()
        .Field<&CubeSliceManager::_tevSolver>("_tevSolver")
        .Field<&CubeSliceManager::_simulationStartedEvent>("_simulationStartedEvent")
        .Field<&CubeSliceManager::_levelSucceedEvent>("_levelSucceedEvent")
        .Field<&CubeSliceManager::_levelFailedEvent>("_levelFailedEvent")
        .Field<&CubeSliceManager::_contactTimeNeededToSlice>("_contactTimeNeededToSlice");
}

} // namespace game
