// The level's coins, the triple offer, the next-level button and the app review.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/results/level_coins.h"
#include "result_services_double.h"

namespace game {
namespace {

// Drives LevelCoins from the grant through the triple offer to the next-level request, over an
// inventory that starts at 500 coins, and then AppReviewCheck by itself. The fixture gives
// LevelCoins callbacks that count next levels and haptics, record the coin flight and read a clock
// the test moves. The flight does not run by itself: the callback keeps the step totals, and Fly
// replays them before ending the flight. ServicesDouble records the service requests, so tests can
// compare their order as well as their number.
constexpr const char* kCoin = "Currency=Coin";

struct Coins : ::testing::Test {
    test_support::ServicesDouble services;
    std::shared_ptr<InventoryData> inventory = std::make_shared<InventoryData>();
    int nextLevels = 0;
    int haptics = 0;
    float time = 0.0f;
    // The flight's steps, run by the test.
    std::vector<int> steps;
    std::function<void(int)> onStep;
    std::function<void()> onEnd;
    // Declared after inventory because members are initialised in declaration order and the shared
    // pointer must exist before it is passed on.
    LevelCoins coins{inventory, kCoin, {[this] { ++nextLevels; }, [this] { ++haptics; },
                             [this](int from, int to, std::function<void(int)> step, std::function<void()> end) {
                                 // The starting total is no step: a flight from 540 to 620 records
                                 // 550, 560 up to 620, which is eight steps.
                                 for (int total = from + 10; total <= to; total += 10) steps.push_back(total);
                                 onStep = std::move(step);
                                 onEnd = std::move(end);
                             },
                             [this] { return time; }}};

    Coins() { inventory->SetItemCount(kCoin, 500); }
    void Fly(float spacing) {
        for (int total : steps) {
            // Needs a flight begun by Triple, since calling an empty std::function throws. The
            // clock moves after the step, so the first step comes at time 0.
            onStep(total);
            time += spacing;
        }
        onEnd();
    }
};

TEST_F(Coins, ALevelsCoinsAreCreditedOnceWhenGrantedAndTheOfferShowsThreeTimesThem) {
    EXPECT_TRUE(coins.Grant(40));
    EXPECT_EQ(inventory->GetItemCount(kCoin), 540);
    EXPECT_EQ(coins.TripleOfferText(), 120);
    EXPECT_TRUE(coins.NextButtonInteractable());
    EXPECT_FALSE(coins.Finished()) << "the coin task waits for a triple that may never come";
    EXPECT_EQ(services.calls, (std::vector<std::string>{"SUCCESS", "ready?double_mfzs"}));
}

TEST_F(Coins, TriplingStoresTheWholeTotalAtOnceAndTheFlightShowsIt) {
    coins.Grant(40);
    coins.Triple();
    // 500 + 3 * 40 = 620: the 40 already granted is part of the triple, not added to it.
    EXPECT_EQ(inventory->GetItemCount(kCoin), 620) << "120 above the value before the level, kept even if the flight stops";
    EXPECT_EQ(nextLevels, 1) << "the next level is asked for right after the video";
    EXPECT_FALSE(coins.NextButtonInteractable());
    // The shown total still starts at the 540 of the grant while the inventory already holds 620.
    EXPECT_EQ(coins.ShownCoins(), 540);
    Fly(0.05f);
    EXPECT_EQ(coins.ShownCoins(), 620);
    EXPECT_TRUE(coins.Finished());
    EXPECT_TRUE(coins.NextButtonInteractable());
    EXPECT_EQ(haptics, 3) << "8 steps 0.05 s apart: a haptic at most every 0.1 s";
    // The inventory would grow again if a finished triple could be repeated.
    coins.Triple();
    EXPECT_EQ(inventory->GetItemCount(kCoin), 620) << "tripled once";
}

TEST_F(Coins, AVideoNotWatchedToTheEndChangesNothing) {
    services.watchToTheEnd = false;
    coins.Grant(40);
    coins.Triple();
    EXPECT_EQ(inventory->GetItemCount(kCoin), 540);
    EXPECT_EQ(nextLevels, 0);
    EXPECT_TRUE(coins.TripleOffered()) << "the offer stays";
}

TEST_F(Coins, NoReadyVideoMeansNoOfferButTheCoinsAllTheSame) {
    services.adReady = false;
    EXPECT_FALSE(coins.Grant(40));
    coins.Triple();
    EXPECT_EQ(inventory->GetItemCount(kCoin), 540);
}

TEST_F(Coins, TheInterstitialComesAtTheGrantOnOppoAndAtTheNextButtonElsewhere) {
    for (const std::string channel : {"oppo", "vivo"}) {
        // Both passes share one double, so the record is emptied before each channel.
        services.calls.clear();
        services.channel = channel;
        // Haptic, flight and clock may stay empty because this path never triples.
        LevelCoins level{inventory, kCoin, {[this] { ++nextLevels; }, {}, {}, {}}};
        level.Grant(10);
        level.NextLevel();
        const bool oppo = channel == "oppo";
        const std::vector<std::string> expected =
            oppo ? std::vector<std::string>{"SUCCESS", "interstitial activity_win staged", "ready?double_mfzs",
                                            "stat 100", "native close"}
                 : std::vector<std::string>{"SUCCESS", "ready?double_mfzs", "interstitial game_win staged", "stat 100",
                                            "native close"};
        EXPECT_EQ(services.calls, expected) << channel;
    }
    // One request per channel; the double closes each interstitial at once, so no wait is needed.
    EXPECT_EQ(nextLevels, 2);
}

TEST_F(Coins, WithoutAnInventoryOrServicesNothingIsCreditedAndNothingFails) {
    // The fixture's double registered itself earlier; this takes it away again.
    ResultServices::Reset();
    LevelCoins level{nullptr, kCoin, {}};
    EXPECT_FALSE(level.Grant(40));
    level.Triple();
    level.NextLevel();
    EXPECT_EQ(inventory->GetItemCount(kCoin), 500);
}

TEST(AppReview, IsAskedForOnceAtLevelThree) {
    test_support::ServicesDouble services;
    AppReviewCheck check;
    engine::LogCapture log;
    EXPECT_FALSE(check.Check(2));
    EXPECT_TRUE(check.Check(3));
    // The check remembers that it asked, so a second level 3 returns false.
    EXPECT_FALSE(check.Check(3));
    EXPECT_FALSE(check.Check(4));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"review info", "review flow"}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"App review requested"}));
}

} // namespace
} // namespace game
