/*
 * Keeps one process-wide stage of enabled solvers and of animators waiting for their IK, and works
 * through it when the player loop calls Step. Solvers stay listed from one Step to the next, while
 * queued animators are used up by a single one. The stage joins the loop lazily, on the way into
 * Add or QueueAnimator.
 */
#include "engine/animation/ik_pass.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/ik_solvers.h"
#include "engine/core/loop/application.h"
#include "engine/core/loop/player_loop.h"

namespace engine {
namespace {

struct Stage {
    std::vector<Ref<IKSolver>> solvers;
    std::vector<Ref<Animator>> animators;
};

Stage& S() {
    static Stage stage;
    return stage;
}

void ClearStage() {
    S().solvers.clear();
    S().animators.clear();
}

void JoinLoop() {
    // The static's initializer runs once, so ClearStage is hooked a single time however often this
    // is called.
    static const bool resetHooked = (AddResetHook(&ClearStage), true);
    (void)resetHooked;
    PlayerLoop::AddIKHook(&IKPass::Step);
}

} // namespace

void IKPass::Add(IKSolver& solver) {
    JoinLoop();
    auto& solvers = S().solvers;
    // A solver already listed keeps its place and is not solved twice.
    if (std::find(solvers.begin(), solvers.end(), Ref<IKSolver>(&solver)) == solvers.end()) solvers.emplace_back(&solver);
}

void IKPass::Remove(IKSolver& solver) {
    auto& solvers = S().solvers;
    solvers.erase(std::remove(solvers.begin(), solvers.end(), Ref<IKSolver>(&solver)), solvers.end());
}

void IKPass::QueueAnimator(Animator& animator) {
    JoinLoop();
    S().animators.emplace_back(&animator);
}

void IKPass::Step() {
    // Taken out first: an IK handler may step an animator again (next frame's stage).
    std::vector<Ref<Animator>> animators;
    animators.swap(S().animators);
    for (const Ref<Animator>& animator : animators)
        if (animator) animator->RunPendingIK();
    auto& live = S().solvers;
    live.erase(std::remove(live.begin(), live.end(), nullptr), live.end());
    // A snapshot: a solve may enable or disable solvers.
    const std::vector<Ref<IKSolver>> solvers = live;
    // The snapshot still holds solvers that an earlier solve disabled, so the state is asked again
    // right before each Solve.
    for (const Ref<IKSolver>& solver : solvers)
        if (solver && solver->isActiveAndEnabled()) solver->Solve();
}

} // namespace engine
