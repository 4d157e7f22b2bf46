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

namespace game {
class FailPanel;
}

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

// The progression's saved CurrentLevelIndex in the folder's Progression.save; -1 without one.
int SavedLevelIndex(const std::string& folder);

// A click where the named UI element lies on the screen, through the UI
// event system, as the player's pointer gives it; false when it is not there.
bool ClickOnScreen(const std::string& name);

// A new, empty save folder for this test, made the save store's folder (the
// engine's reset points the store back at its default): every run of the
// game here keeps its progress apart from the others' and from the user's.
std::string UseFreshSaveFolder();

struct PlayOptions {
    std::string root = "content";
    // The 1-based level to start at; 0 starts where the saved progress stands.
    int level = 1;
    Autoplay::Options player{.solution = 0, .levels = 1};
    // Kept in; empty: a fresh folder.
    std::string saveFolder;
    // Runs once the application is up, before the level loads.
    std::function<void()> prepare;
};

// A run of the game from a fresh engine, as a new process would start it, to
// the player's last level; the run then quits (saving) and the engine is reset.
LevelPlay Play(const PlayOptions& options);

// `prepare` runs once the application is up, before the level loads.
LevelPlay PlayLevel(int levelNumber, int solution, const std::function<void()>& prepare = {});

// The level's refused couple drawn and started first, then its first known solution.
LevelPlay PlayLevelRefusedFirst(int levelNumber);

// The level played with nothing drawn, on a fresh save folder, up to its
// fail panel; the application keeps running. Null when the
// level was not lost or no fail panel showed.
FailPanel* LoseLevelToItsFailPanel(int levelNumber, const std::function<void()>& prepare = {});

// `levels` levels from `levelNumber` on, by their first known solutions, from the content at `root`.
LevelPlay PlayLevels(const std::string& root, int levelNumber, int levels, const std::function<void()>& prepare = {});

} // namespace game::test
