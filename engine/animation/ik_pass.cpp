#include "engine/animation/ik_pass.h"

#include <algorithm>
#include <vector>

#include "engine/animation/ik_solvers.h"
#include "engine/core/loop/application.h"
#include "engine/core/loop/player_loop.h"

namespace engine {
namespace {

std::vector<Ref<IKSolver>>& Solvers() {
    static std::vector<Ref<IKSolver>> solvers;
    return solvers;
}

void ClearSolvers() { Solvers().clear(); }

} // namespace

void IKPass::Add(IKSolver& solver) {
    static const bool resetHooked = (AddResetHook(&ClearSolvers), true);
    (void)resetHooked;
    PlayerLoop::AddUpdateHook(&IKPass::Step);
    auto& solvers = Solvers();
    if (std::find(solvers.begin(), solvers.end(), Ref<IKSolver>(&solver)) == solvers.end()) solvers.emplace_back(&solver);
}

void IKPass::Remove(IKSolver& solver) {
    auto& solvers = Solvers();
    solvers.erase(std::remove(solvers.begin(), solvers.end(), Ref<IKSolver>(&solver)), solvers.end());
}

void IKPass::Step() {
    auto& live = Solvers();
    live.erase(std::remove(live.begin(), live.end(), nullptr), live.end());
    // A snapshot: a solve may enable or disable solvers.
    const std::vector<Ref<IKSolver>> solvers = live;
    for (const Ref<IKSolver>& solver : solvers)
        if (solver && solver->isActiveAndEnabled()) solver->Solve();
}

} // namespace engine
