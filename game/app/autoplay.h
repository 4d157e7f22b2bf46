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
// the result screen's stars and coins and presses its next button. Playing
// the road (retry), a lost level's fail panel is awaited and its RETRY
// clicked through the UI event system, and the level is played again:
//
//   Autoplay player({.solution = 0, .retry = true, .loseOnPurpose = 2});
//   // "Autoplay: Level2 lost (no rope): fail panel, retry"
//   // "Autoplay: Level2 drew 1-3: won, 3 stars, 40 coins"
//
// With takeOffer, the purposeful loss's fail panel is answered with its
// extra-rope offer (a rewarded video) when the offer shows; a rewarded
// video restarts the level with the extra rope, anything else leaves the
// panel to its RETRY:
//
//   // "Autoplay: Level2 lost (no rope): fail panel, extra-rope offer: rewarded, restarted"
//
// An interstitial displayed on the way (the ad layer's, at a level's greet)
// is logged with the level it came before and kept in that level's record:
//
//   // "Autoplay: interstitial \"level_start\" before Level4"
//
// A later step of the road is played by one more phase here: wait for the
// step's screen, press what a player presses, log one line.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/payload_signals.h"

namespace game {

class FailPanel;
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
        // A lost attempt that is retried does not count.
        int levels = 0;
        // A lost level waits for the fail panel, clicks its RETRY and is played again.
        bool retry = false;
        // The Nth level played (1 the first) is first played with nothing
        // drawn, lost and retried; 0 none. Needs retry.
        int loseOnPurpose = 0;
        // The purposeful loss takes the fail panel's extra-rope offer when it shows.
        bool takeOffer = false;
    };

    struct LevelRecord {
        std::string level;
        // The couples drawn, as "3-5 1-2"; "nothing" when none; a press of
        // start before the last reads "start" ("2-3 start 1-2").
        std::string drawn;
        int refusals = 0;
        bool won = false;
        // Lost, and played again from the fail panel's RETRY (or its offer).
        bool retried = false;
        // The fail panel's extra-rope offer was taken: "rewarded", "not rewarded"; empty when not.
        std::string offer;
        int stars = 0;
        int coins = 0;
        // The placement of the interstitial displayed before this attempt; empty when none was.
        std::string interstitial;
    };

    explicit Autoplay(Options options) : options_(options) {}
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Acts on the frame about to run: call it before each frame.
    void Step();
    // A level is being played (found, not yet left).
    bool Playing() const { return phase_ != Phase::FindLevel; }
    bool Finished() const { return options_.levels > 0 && counted_ >= options_.levels; }
    const std::vector<LevelRecord>& Records() const { return records_; }

private:
    enum class Phase { FindLevel, Press, Drag, Release, Settle, Start, Refused, Outcome, Result, FailPanel, Leave };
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
    void PressRetry();
    // Once, on the purposeful loss: true when the offer was pressed this frame.
    bool TakeOffer(FailPanel& panel, const std::string& what);
    void LeaveForRetry();
    void Record();
    void Log(const std::string& outcome);
    void PointerAt(engine::Vector3 world);
    // Listens to the ad layer's interstitial-displayed result once the content has one.
    void WatchInterstitials();
    void OnInterstitialDisplayed(kestrun::AdEventArgs args);

    Options options_;
    Phase phase_ = Phase::FindLevel;
    engine::Ref<LevelWiring> wiring_;
    engine::Ref<LevelSolutions> solutions_;
    std::vector<Move> moves_;
    size_t move_ = 0;
    int frame_ = 0;
    // The frame the fail panel was first seen on, -1 before.
    int shownAt_ = -1;
    engine::Vector3 from_{}, to_{};
    LevelRecord current_;
    std::vector<LevelRecord> records_;
    // Records that count towards options_.levels.
    int counted_ = 0;
    // This attempt is the purposeful loss; it has been played.
    bool losingOnPurpose_ = false;
    bool lostOnPurpose_ = false;
    bool offerTaken_ = false;
    engine::Ref<kestrun::AdEventSignalContainer> interstitialDisplayed_;
    bool watchedInterstitials_ = false;
    // Displayed since the last level was found: its placement.
    std::string pendingInterstitial_;
};

} // namespace game
