#pragma once
// The scripted player of a run without a player: on each level it draws one
// of the level's known solutions with the scripted pointer, presses start,
// waits for the decision and lets the level flow go on; one record and one
// log line per level played.
//
//   Autoplay player({.solution = 0});
//   while (!player.Finished()) { player.Step(); engine::Application::Step(dt); }
//
// It plays through the same input and buttons a player uses, so a level it
// wins is a level a player can win with that drawing; after a win it reads
// the result screen's stars and coins and presses its next button.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/math/vector3.h"

namespace game {

class LevelWiring;
class LevelSolutions;

class Autoplay {
public:
    struct Options {
        // The known solution drawn; past the level's last, the last; -1 draws nothing.
        int solution = 0;
        // On a level that refuses drawings, first draw its first refused couple and
        // press start (refused), then draw the solution.
        bool refusedFirst = false;
        // Levels to play before Finished(); 0 plays on until the run stops it.
        int levels = 0;
    };

    struct LevelRecord {
        std::string level;
        // The couples drawn, as "3-5 1-2"; "nothing" when none; a press of
        // start before the last reads "start" ("2-3 start 1-2").
        std::string drawn;
        int refusals = 0;
        bool won = false;
        int stars = 0;
        int coins = 0;
    };

    explicit Autoplay(Options options) : options_(options) {}

    // Acts on the frame about to run: call it before each frame.
    void Step();
    // A level is being played (found, not yet left).
    bool Playing() const { return phase_ != Phase::FindLevel; }
    bool Finished() const { return options_.levels > 0 && static_cast<int>(records_.size()) >= options_.levels; }
    const std::vector<LevelRecord>& Records() const { return records_; }

private:
    enum class Phase { FindLevel, Press, Drag, Release, Settle, Start, Refused, Outcome, Result, Leave };
    // One move of the player: a rope from pin to pin, or a press of start (pins 0, 0).
    struct Move {
        int from = 0, to = 0;
        bool IsStart() const { return from == 0 && to == 0; }
    };

    void FindLevel();
    void PlanMoves();
    void NextMove();
    void BeginCouple();
    void PressStart();
    void PressNext();
    void Record();
    void PointerAt(engine::Vector3 world);

    Options options_;
    Phase phase_ = Phase::FindLevel;
    engine::Ref<LevelWiring> wiring_;
    engine::Ref<LevelSolutions> solutions_;
    std::vector<Move> moves_;
    size_t move_ = 0;
    int frame_ = 0;
    engine::Vector3 from_{}, to_{};
    LevelRecord current_;
    std::vector<LevelRecord> records_;
};

} // namespace game
