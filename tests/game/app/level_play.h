#pragma once
// Plays one level of the default content as the headless run does: the
// application starts, the progression points at the level, and the scripted
// player draws one known solution (or nothing), presses start and waits for
// the decision.
//
//   const LevelPlay play = PlayLevel(3, 0);
//   EXPECT_TRUE(play.record.won);

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "game/app/autoplay.h"

namespace game::test {

struct LevelPlay {
    Autoplay::LevelRecord record;
    bool finished = false;
    int frames = 0;
    // Every rigid body's and every rope particle's position when the level
    // was decided, in scene order: the determinism check compares them.
    std::vector<engine::Vector3> positions;
    int errors = 0;
    std::string firstError;
};

// Level numbers of content/flow/LevelList, 1-based, and each level's count of known solutions.
struct ContentLevel {
    int number = 0;
    std::string scene;
    int solutions = 0;
};
std::vector<ContentLevel> ContentLevels();
inline void PrintTo(const ContentLevel& level, std::ostream* out) { *out << level.scene; }

LevelPlay PlayLevel(int levelNumber, int solution);

} // namespace game::test
