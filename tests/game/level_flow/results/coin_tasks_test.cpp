// The coin task and the bottom buttons on a success-panel set of real
// buttons, texts, animator and coin-fly widget.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "game/level_flow/results/gain_coins.h"
#include "game/level_flow/results/set_bottom_buttons.h"
#include "result_services_double.h"
#include "result_world.h"
#include "studio/widgets/ui_coin_collect.h"

namespace game {
namespace {

// Both tasks share one panel set and one next-level signal. The player starts with 500 coins and
// the level gains 40, so a plain credit ends at 540 and a tripled one at 500 + 120 = 620.
struct CoinTasks : ::testing::Test {
    test_support::ServicesDouble services;
    test_support::ResultWorld world;
    test_support::PanelSetParts set = world.MakeSet("Set1");
    // Goes up with each raise of the next-level signal, whichever task or button raised it.
    std::shared_ptr<int> nextLevels = world.Count(world.nextLevel);
    GainCoins coins;
    SetBottomButtons buttons;

    CoinTasks() {
        world.SetCoins(500);
        world.PutSet(world.usedKey, set.set);
        Wire(coins);
        Wire(buttons);
    }
    // The task gets the key of the used set, not the set itself, so a test can swap the set on the
    // board after wiring.
    void Wire(GainCoins& task) {
        task.SuccessPanelBlackboardKey = world.panelKey;
        task.UsedPanelSetCVK = world.usedKey;
        task.PlayerInventoryBBKey = world.playerKey;
        task.PlayerInventoryCVK = world.inventoryKey;
        task.CurrencyKey = world.coin;
        task.GainedCoins.SetValue(40);
        task.NextLevelSignal = world.nextLevel;
    }
    void Wire(SetBottomButtons& task) {
        task.SuccessPanelBBKey = world.panelKey;
        task.UsedPanelSetCVK = world.usedKey;
        task.NextLevelSignal = world.nextLevel;
    }
    // A widget that flies four coins, then holds its 2 s tail.
    velmor::UICoinCollect* AddFlight() {
        auto* widget = set.triple->sceneObject()->AddComponent<velmor::UICoinCollect>();
        widget->CoinTemplate = engine::SceneObject::Create("Coin");
        widget->NumberOfAnimatedCoin = 4;
        widget->firstDuration = 0.1f;
        widget->secondDuration = 0.1f;
        return widget;
    }
    // One frame is 1/30 s, so 30 frames make one second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Application::Step(1.0f / 30.0f);
    }
};

TEST_F(CoinTasks, TheCoinsAreCreditedOnceAndTheTaskRunsOnWhileTheOfferStands) {
    EXPECT_EQ(coins.Execute(), engine::TaskStatus::Running);
    EXPECT_EQ(world.Coins(), 540);
    EXPECT_EQ(set.coinText->text, "40");
    EXPECT_EQ(set.tripleText->text, "120");
    EXPECT_TRUE(set.triple->sceneObject()->activeSelf());
    EXPECT_TRUE(set.next->interactable);
    // A second passes without a click: the offer doesn't time out, and the coins aren't credited
    // again.
    Frames(30);
    EXPECT_EQ(coins.status(), engine::TaskStatus::Running) << "no triple, no end";
    EXPECT_EQ(world.Coins(), 540);
    EXPECT_EQ(*nextLevels, 0);
}

// The first run credits 40 for 540 coins. The reward then adds only the missing 80, as the triple
// counts from the 500 held before. The inventory is complete at the click, while the task waits
// for the flight, and the next button stays locked until it ends.
TEST_F(CoinTasks, TriplingStoresAllAtOnceRaisesTheNextLevelAndEndsWhenTheFlightArrives) {
    velmor::UICoinCollect* widget = AddFlight();
    coins.Execute();
    ASSERT_TRUE(set.triple->Click());
    EXPECT_EQ(world.Coins(), 620) << "120 above the value before the level, at once";
    EXPECT_EQ(*nextLevels, 1) << "right after the video";
    EXPECT_FALSE(set.next->interactable);
    EXPECT_EQ(coins.status(), engine::TaskStatus::Running);
    EXPECT_EQ(set.triple->onClick.listenerCount(), 0) << "unbound after the reward";
    // The limit of 150 frames is five seconds, enough for the short flight and its 2 s tail, and
    // keeps a task that never ends from hanging the test.
    for (int frame = 0; frame < 150 && coins.status() == engine::TaskStatus::Running; ++frame) Frames(1);
    EXPECT_EQ(coins.status(), engine::TaskStatus::Success);
    EXPECT_EQ(widget->current(), 620);
    EXPECT_EQ(coins.coins()->ShownCoins(), 620);
    EXPECT_TRUE(set.next->interactable);
    EXPECT_EQ(world.Coins(), 620);
}

// With no flight to wait for, the task succeeds within the click itself, and no frame has to run.
TEST_F(CoinTasks, WithoutAFlightWidgetTheTripledCoinsArriveAtOnce) {
    coins.Execute();
    set.triple->Click();
    EXPECT_EQ(coins.status(), engine::TaskStatus::Success);
    EXPECT_EQ(world.Coins(), 620);
    EXPECT_TRUE(set.next->interactable);
}

// The button is switched on beforehand to show that the task hides it, rather than leaving it as
// it was.
TEST_F(CoinTasks, NoReadyVideoOrNoTripleButtonMeansNoOfferButTheCoinsAllTheSame) {
    services.adReady = false;
    set.triple->sceneObject()->SetActive(true); // shown for an earlier level
    coins.Execute();
    EXPECT_FALSE(set.triple->sceneObject()->activeSelf());
    EXPECT_EQ(world.Coins(), 540);

    test_support::PanelSetParts bare = world.MakeSet("Bare", false);
    world.PutSet(world.usedKey, bare.set);
    // Cleared so that the comparison below covers the second run alone.
    services.calls.clear();
    coins.Stop();
    coins.Execute();
    // Every run of the task credits its 40 coins again: 540 + 40 = 580.
    EXPECT_EQ(world.Coins(), 580);
    EXPECT_EQ(services.calls, std::vector<std::string>{"SUCCESS"}) << "no video asked for without a button";
}

// A null set only takes away the display: the credit still happens, and the button task reports
// success instead of failing.
TEST_F(CoinTasks, WithoutAUsedSetTheCoinsAreCreditedAllTheSame) {
    world.PutSet(world.usedKey, nullptr);
    EXPECT_EQ(coins.Execute(), engine::TaskStatus::Running);
    EXPECT_EQ(world.Coins(), 540);
    EXPECT_EQ(buttons.Execute(), engine::TaskStatus::Success);
}

TEST_F(CoinTasks, WithoutThePlayerInventoryTheCoinsAreShownButNotCreditedAndTheMissIsLogged) {
    // This key has no entry on the player's board, so the inventory can't be found, while the
    // panel set still can.
    coins.PlayerInventoryCVK = engine::DataAsset::Create<InventoryDataCVK>();
    coins.PlayerInventoryCVK->SetOwnID("Elsewhere");
    engine::LogCapture log;
    EXPECT_EQ(coins.Execute(), engine::TaskStatus::Running);
    EXPECT_EQ(set.coinText->text, "40");
    EXPECT_EQ(world.Coins(), 500);
    EXPECT_TRUE(log.Contains("GainCoins: PlayerInventoryCVK \"Elsewhere\" cannot be read from its blackboard."));
    EXPECT_TRUE(set.next->interactable) << "the level still goes on";
}

// Two runs credit 500 + 40 + 40 = 580. The triple then counts from the 540 held before the second
// run, so 540 + 120 = 660. A handler left over from the first run would show as a second listener
// and a second next-level signal.
TEST_F(CoinTasks, ARunAgainOnTheSamePanelBindsTheTripleOnceAndAnEarlierFlightEndsNothing) {
    AddFlight();
    coins.Execute();
    coins.Stop();
    coins.Execute();
    EXPECT_EQ(world.Coins(), 580);
    EXPECT_EQ(set.triple->onClick.listenerCount(), 1);
    set.triple->Click();
    EXPECT_EQ(world.Coins(), 660);
    EXPECT_EQ(*nextLevels, 1);
}

// Leaving the block destroys both tasks, which must take their handlers off the buttons, or a
// click would call into destroyed objects. The fixture's own tasks never run here, so the listener
// counts concern only these two. The 540 is the one credit made by Execute.
TEST_F(CoinTasks, AGoneTaskLeavesNoHandlerOnTheButtons) {
    {
        GainCoins gone;
        Wire(gone);
        gone.Execute();
        SetBottomButtons goneButtons;
        Wire(goneButtons);
        goneButtons.Execute();
    }
    EXPECT_EQ(set.triple->onClick.listenerCount(), 0);
    EXPECT_EQ(set.next->onClick.listenerCount(), 0);
    set.triple->Click();
    set.next->Click();
    EXPECT_EQ(world.Coins(), 540);
    EXPECT_EQ(*nextLevels, 0);
}

TEST_F(CoinTasks, TheNextButtonRaisesTheNextLevelOnceEvenAfterRunsOnTheSamePanel) {
    services.channel = "vivo";
    EXPECT_EQ(buttons.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(buttons.Execute(), engine::TaskStatus::Success);
    // Drops the calls made by the two runs, so the list below holds only what the click did, in
    // order. A handler bound twice would repeat them.
    services.calls.clear();
    ASSERT_TRUE(set.next->Click());
    EXPECT_EQ(*nextLevels, 1);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"interstitial game_win staged", "stat 100", "native close"}));
}

TEST_F(CoinTasks, AnUnlockPlaysTheSetsHighlight) {
    struct Row {
        bool equipment, mapStage, highlight;
    };
    for (const Row& row : std::vector<Row>{{false, false, false}, {true, false, true}, {false, true, true}}) {
        // A trigger set by one row would still be set in the next. Without this reset the third
        // row could pass on what the second left behind.
        set.dynamic->ResetTrigger(SetBottomButtons::kUnlockTrigger);
        buttons.EquipmentUnlocked.SetValue(row.equipment);
        buttons.MapStageUnlocked.SetValue(row.mapStage);
        buttons.Execute();
        EXPECT_EQ(set.dynamic->GetBool(SetBottomButtons::kUnlockTrigger), row.highlight)
            << row.equipment << row.mapStage;
    }
}

} // namespace
} // namespace game
