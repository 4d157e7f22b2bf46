// Which known solution the drawn ropes form: the exact match the stars and
// the tutorial read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/rope/drawing/level_solutions.h"
#include "rope_level.h"

namespace game::test {
namespace {

// Turns pairs of pin IDs into a solution, keeping their order, so tests can list couples
// compactly.
LevelSolution Solution(std::vector<std::pair<int, int>> couples) {
    LevelSolution solution;
    for (const auto& [one, two] : couples) solution.SolutionCouples.push_back({one, two});
    return solution;
}

TEST(DrawnSolution, TheFirstKnownSolutionTheRopesFormExactlyInAnyOrderAndEitherDirection) {
    RopeLevel level;
    auto* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
    // The indices are the expected results. Entries 1 and 2 are equal on purpose, so the lower
    // index must win, and entry 3 contains the whole of entry 0.
    solutions->Solutions = {Solution({{3, 5}}), Solution({{3, 7}, {7, 5}}), Solution({{3, 7}, {7, 5}}),
                            Solution({{3, 5}, {5, 9}})};
    // Builds a pack from two pin colliders without any rope object, so the match has to work from
    // the pins at the ends alone.
    auto rope = [&level](int from, int to) {
        auto pack = std::make_shared<RopePack>();
        pack->SetStartCollider(level.PinCollider(from));
        pack->SetEndCollider(level.PinCollider(to));
        return pack;
    };
    // Has a start but no end collider, like a rope still in the hand.
    auto loose = std::make_shared<RopePack>();
    loose->SetStartCollider(level.PinCollider(3));
    struct Row {
        const char* name;
        std::vector<std::shared_ptr<RopePack>> ropes;
        int solution;
    };
    // A match needs equal counts and a rope of its own for each couple. Ropes 3-5 and 5-3 are two,
    // as many as solution 3 has couples, but both cover 3-5 and leave 5-9 open.
    const std::vector<Row> rows = {
        {"one couple", {rope(3, 5)}, 0},
        {"swapped ends", {rope(5, 3)}, 0},
        {"another order, swapped ends: the first of two equal solutions", {rope(5, 7), rope(7, 3)}, 1},
        {"a strict part of a solution", {rope(3, 7)}, -1},
        {"a solution and one rope more", {rope(3, 5), rope(5, 9), rope(3, 7)}, -1},
        {"the same couple twice for two couples", {rope(3, 5), rope(5, 3)}, -1},
        {"a rope that is not a couple", {rope(3, 9)}, -1},
        {"a rope without its end pin", {loose}, -1},
        {"no rope drawn", {}, -1},
    };
    for (const Row& row : rows) EXPECT_EQ(FindDrawnSolution(*solutions, row.ropes), row.solution) << row.name;
}

// An empty solution would trivially match an empty list of ropes, so that case must give -1. With
// one rope drawn, the empty entry at index 0 is passed over and index 1 is found.
TEST(DrawnSolution, NoRopeFormsNoSolutionEvenAgainstAnEmptyOne) {
    RopeLevel level;
    auto* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
    solutions->Solutions = {LevelSolution{}, Solution({{3, 5}})};
    EXPECT_EQ(FindDrawnSolution(*solutions, {}), -1);
    level.Draw(3, 5);
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    EXPECT_EQ(FindDrawnSolution(*solutions, level.controller->Ropes()), 1) << "a drawn rope, from the controller";
}

} // namespace
} // namespace game::test
