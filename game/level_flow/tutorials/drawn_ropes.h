#pragma once
// Questions about the ropes drawn so far, asked by the tutorials, the hints
// and the acceptance check of a corrected level:
//
//   if (RopesFormSolution(controller->Ropes(), solution)) ...   // exactly that drawing
//   float left = RemainingAfterConnection(*controller, rope);   // inside OnPinConnected
//
// A rope joins a couple when its two pins carry the couple's ids in either
// order; a rope without both pins (still being drawn) joins nothing.

#include <memory>
#include <vector>

#include "game/rope/drawing/level_solutions.h"

namespace engine {
class Rope;
}

namespace game {

class RopeController;
class RopePack;

using DrawnRopes = std::vector<std::shared_ptr<RopePack>>;

bool RopeJoins(const RopePack& rope, const SolutionCouple& couple);
bool AnyRopeJoins(const DrawnRopes& ropes, const SolutionCouple& couple);
// As many ropes as couples, and every rope joins one of them.
bool RopesFormSolution(const DrawnRopes& ropes, const LevelSolution& solution);
// Every rope joins some couple of the solution.
bool RopesArePartOf(const DrawnRopes& ropes, const LevelSolution& solution);

// The rope budget left once the rope just announced is paid for: the
// drawing controller announces a rope before it charges it, so a listener
// of its pin-connected event would otherwise read the budget of the
// drawing before that rope. A rope the controller does not charge (built
// by other code) leaves the budget as it is.
float RemainingAfterConnection(RopeController& controller, const engine::Rope* rope);

} // namespace game
