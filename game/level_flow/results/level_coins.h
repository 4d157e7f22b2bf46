#pragma once
// The coins of a won level and the result screen's two buttons, as the
// result graph's coin and bottom-button tasks run them: the coins go to the
// player inventory under the coin's item-key text, the ads through the
// services of result_services.h:
//
//   LevelCoins coins{playerInventory, "Currency=Coin", hooks};
//   if (coins.Grant(40)) ShowTripleOffer(coins.TripleOfferText());   // +40 credited at once
//   coins.Triple();              // after the video: +80 more, the flight only shows it
//   coins.NextLevel();           // the next-level button
//
// Why the tripled coins are stored at once: the flight stops when its widget
// is hidden and the next level is asked for right after the video, so coins
// credited step by step could be lost; the flight counts up what is stored.

#include <functional>
#include <memory>
#include <string>

#include "game/meta/inventory/data/inventory_data.h"

namespace game {

class LevelCoins {
public:
    struct Hooks {
        // Raises the next-level signal.
        std::function<void()> nextLevel;
        // A light-impact haptic.
        std::function<void()> haptic;
        // Flies coins counting from one total to another: a step per shown total, then the end.
        std::function<void(int from, int to, std::function<void(int)> onStep, std::function<void()> onEnd)> flight;
        // The game time now.
        std::function<float()> now;
        // The next-level button becomes interactable or not.
        std::function<void(bool)> nextInteractable;
        // The video paid: the triple offer is over.
        std::function<void()> tripled;
    };

    // Without an inventory nothing is credited (and nothing fails).
    LevelCoins(std::shared_ptr<InventoryData> inventory, std::string currencyKey, Hooks hooks);
    // Callbacks given out (the video's, the flight's) hold the coins weakly.
    LevelCoins(const LevelCoins&) = delete;
    LevelCoins& operator=(const LevelCoins&) = delete;

    // Credits the level's coins once; true when the triple offer is shown
    // (only with a triple button and a ready video).
    bool Grant(int gainedCoins, bool hasTripleButton = true);
    int TripleOfferText() const { return 3 * gainedCoins_; }
    // The triple button's click: asks for the rewarded video.
    void Triple();
    // The next-level button's click.
    void NextLevel();

    // The flight's steps and end.
    void OnCurrentCoinChanged(int total);
    void OnAllCoinsCollected();

    int ShownCoins() const { return shownCoins_; }
    bool NextButtonInteractable() const { return nextInteractable_; }
    bool TripleOffered() const { return tripleOffered_; }
    // The coin task's success: the tripled coins have all arrived.
    bool Finished() const { return finished_; }

private:
    void OnRewarded();
    void Store(int total);
    void SetNextInteractable(bool interactable);
    // Runs body with this object while it is alive.
    std::function<void()> Weakly(void (LevelCoins::*body)());

    std::shared_ptr<InventoryData> inventory_;
    std::string currencyKey_;
    Hooks hooks_;
    int gainedCoins_ = 0;
    int shownCoins_ = 0;
    float vibrationTimer_ = -1.0f;
    bool tripleOffered_ = false;
    bool nextInteractable_ = false;
    bool finished_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The next-level button's click: the interstitial ("game_win", except on the
// "oppo" channel, which had its own at the grant), the statistic, the native
// ad closed, then nextLevel.
void NextLevelClick(const std::function<void()>& nextLevel);

// Asks for the app review once, at level 3, for the life of the object.
class AppReviewCheck {
public:
    // True when this call asked for the review.
    bool Check(int levelNumber);
    bool Requested() const { return requested_; }

private:
    bool requested_ = false;
};

} // namespace game
