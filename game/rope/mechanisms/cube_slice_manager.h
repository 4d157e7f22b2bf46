#pragma once
// The level's slicer: between SimulationStarted and the outcome it reads
// the rope solver's contact report and adds up, per sliceable block, how
// long ropes have pressed on it. Gaps of up to _contactTimeNeededToSlice
// count as contact; a longer gap starts a new count. Once a count passes
// _contactTimeNeededToSlice the block is asked for a cut through the
// contact point with a world-forward normal, and its count restarts.
// The pieces of a cut block become children of the manager's object.
//
//   contacts at 0.00 .. 0.20 s, none until 0.50 s, again from 0.50 s:
//   the second series starts at one physics step and cuts after 0.25 s more.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/rope/rope_contact.h"
#include "engine/rope/rope_solver.h"
#include "game/rope/mechanisms/sliceable.h"
#include "studio/events/game_event.h"
#include "studio/scene/singleton_behaviour.h"

namespace game {

class CubeSliceManager : public velmor::SingletonBehaviour<CubeSliceManager> {
public:
    engine::Ref<engine::RopeSolver> _tevSolver;
    engine::Ref<velmor::GameEvent> _simulationStartedEvent;
    engine::Ref<velmor::GameEvent> _levelSucceedEvent;
    engine::Ref<velmor::GameEvent> _levelFailedEvent;
    float _contactTimeNeededToSlice = 0.25f;

    bool IsWatching() const { return subscription_ != 0; }

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnSliced(const SliceResult& result);
    // The handler of one solver report (public so a recorded report can be replayed).
    void OnContacts(const std::vector<engine::RopeContact>& contacts);

    static void Describe(engine::TypeBuilder<CubeSliceManager>& t);

private:
    void OnSimulationStarted(engine::Boxed payload);
    void OnLevelSucceed(engine::Boxed payload);
    void OnLevelFailed(engine::Boxed payload);
    void StopWatching();
    engine::Routine AdoptPieces(engine::Ref<engine::SceneObject> negative, engine::Ref<engine::SceneObject> positive);

    int subscription_ = 0;
    engine::Ref<engine::RopeSolver> subscribedSolver_;
};

} // namespace game
