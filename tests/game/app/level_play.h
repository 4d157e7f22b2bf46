#pragma once
// Plays one level of the default content as the headless run does: the
// application starts, the progression points at the level, and the scripted
// player draws one known solution (or nothing), presses start and waits for
// the decision.
//
//   const LevelPlay play = PlayLevel(3, 0);
//   EXPECT_TRUE(play.record.won);

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "game/app/autoplay.h"

namespace game::test {

struct LevelPlay {
    Autoplay::LevelRecord record;
    // Every level played, in order (record is the first).
    std::vector<Autoplay::LevelRecord> records;
    bool finished = false;
    int frames = 0;
    // Every rigid body's and every rope particle's position when the level
    // was decided, in scene order: the determinism check compares them.
    std::vector<engine::Vector3> positions;
    int errors = 0;
    std::string firstError;
    std::vector<std::string> log;
};

// Level numbers of content/flow/LevelList, 1-based, and each level's count of known solutions.
struct ContentLevel {
    int number = 0;
    std::string scene;
    int solutions = 0;
    // The level refuses some drawings at the start button.
    bool corrected = false;
};
std::vector<ContentLevel> ContentLevels();
inline void PrintTo(const ContentLevel& level, std::ostream* out) { *out << level.scene; }

// `prepare` runs once the application is up, before the level loads.
LevelPlay PlayLevel(int levelNumber, int solution, const std::function<void()>& prepare = {});

// The level's refused couple drawn and started first, then its first known solution.
LevelPlay PlayLevelRefusedFirst(int levelNumber);

// `levels` levels from `levelNumber` on, by their first known solutions, from the content at `root`.
LevelPlay PlayLevels(const std::string& root, int levelNumber, int levels, const std::function<void()>& prepare = {});

} // namespace game::test
