// The inventory's operations and the order of their events: the amount
// event, then the change with the total read after its handlers, then the
// key leaving; bulk operations raise nothing.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/diagnostics/debug.h"
#include "game/meta/inventory/items/item_count_config.h"
#include "inventory_world.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;
// The text form of a key, word type and value joined by an equals sign; the configuration tests
// build the same key from its words.
constexpr const char* kCoin = "Currency=Coin";

// The log is attached before the test body runs, so it sees every event and is called ahead of
// handlers a test subscribes itself. Taking the lines also empties it, so each check covers only
// what happened since the last one.
struct Inventory : ::testing::Test {
    InventoryData inventory;
    EventLog events;
    void SetUp() override { events.Attach(inventory); }
};

TEST_F(Inventory, AddingToAnAbsentKeyInsertsItAndRaisesInOrder) {
    EXPECT_EQ(inventory.AddItem(kCoin, 5), 5);
    EXPECT_EQ(inventory.GetItemCount(kCoin), 5);
    EXPECT_EQ(events.Take(), (Lines{"keyAdded Currency=Coin", "added Currency=Coin 5", "changed Currency=Coin 5"}));
    // The key is present now, so no keyAdded comes; the amount event says 0 while the change still
    // reports the total, 5.
    EXPECT_EQ(inventory.AddItem(kCoin, 0), 0);
    EXPECT_EQ(events.Take(), (Lines{"added Currency=Coin 0", "changed Currency=Coin 5"})) << "events fire also for 0";
}

TEST_F(Inventory, RemovingIsClampedAndAutoRemoveDropsTheKeyLast) {
    // Both settings run on the same inventory. The first round leaves the key at 0, and the set to
    // 5 starts the second from the same count.
    for (const bool autoRemove : {false, true}) {
        inventory.SetAutoRemoveKeysOnZeroAmount(autoRemove);
        inventory.SetItemCount(kCoin, 5);
        // Drops the events of the set-up, which differ between the rounds: the key is new only in
        // the first.
        events.Take();
        // Asking for 8 with 5 held removes 5, and both the return value and the event carry the 5.
        EXPECT_EQ(inventory.RemoveItem(kCoin, 8), 5) << "the amount actually removed";
        EXPECT_EQ(inventory.GetItemCount(kCoin), 0);
        Lines expected{"removed Currency=Coin 5", "changed Currency=Coin 0"};
        if (autoRemove) expected.push_back("keyRemoved Currency=Coin");
        EXPECT_EQ(events.Take(), expected);
        EXPECT_EQ(inventory.ContainsKey(kCoin), !autoRemove) << "without auto-remove the key stays at 0";
    }
}

// An absent key is not treated as a count of 0: the call returns 0, writes a log line and does not
// create the key's events.
TEST_F(Inventory, RemovingFromAnAbsentKeyLogsAndRaisesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(inventory.RemoveItem(kCoin, 3), 0);
    EXPECT_TRUE(log.Contains("Key no longer exists"));
    EXPECT_TRUE(events.Take().empty());
}

// The amount event carries the difference and the change the new total: 7 to 3 is a removal of 4,
// 3 to 10 an addition of 7.
TEST_F(Inventory, SetRaisesTheRiseOrFallAndNothingWhenUnchanged) {
    inventory.SetItemCount(kCoin, 7);
    events.Take();
    EXPECT_EQ(inventory.SetItemCount(kCoin, 3), 3);
    EXPECT_EQ(events.Take(), (Lines{"removed Currency=Coin 4", "changed Currency=Coin 3"}));
    inventory.SetItemCount(kCoin, 3);
    EXPECT_TRUE(events.Take().empty());
    inventory.SetItemCount(kCoin, 10);
    EXPECT_EQ(events.Take(), (Lines{"added Currency=Coin 7", "changed Currency=Coin 10"}));
    // Auto-remove acts on removals; the same flag leaves a key alone when a set brings it to 0.
    inventory.SetAutoRemoveKeysOnZeroAmount(true);
    inventory.SetItemCount(kCoin, 0);
    EXPECT_TRUE(inventory.ContainsKey(kCoin)) << "a set never drops a key";
}

// The key's first value reaches the displays: a set on an absent key is a rise from 0.
TEST_F(Inventory, SetOnAnAbsentKeyRisesFromZero) {
    EXPECT_EQ(inventory.SetItemCount(kCoin, 100), 100);
    EXPECT_EQ(events.Take(), (Lines{"keyAdded Currency=Coin", "added Currency=Coin 100", "changed Currency=Coin 100"}));
    inventory.SetItemCount("Skin=Red", 0);
    EXPECT_EQ(events.Take(), (Lines{"keyAdded Skin=Red"})) << "unlocked at 0: no amount changed";
    EXPECT_TRUE(inventory.ContainsKey("Skin=Red"));
}

// Adding 5 makes the total 5, then the handler adds 100 while the first call is still raising its
// events. The inner call reports 105 and finishes; the outer one reads the total afterwards and
// reports 105 too, not 5.
TEST_F(Inventory, TheChangeReportsTheTotalAfterTheAmountHandlers) {
    struct Doubler {
        InventoryData* inventory;
        void OnAdded(std::string key, int) {
            // Unsubscribing comes before the nested add, which would otherwise call this handler
            // again without end.
            inventory->UnsubscribeItemAdded({this, &Doubler::OnAdded});
            inventory->AddItem(key, 100);
        }
    } doubler{&inventory};
    inventory.SubscribeItemAdded({&doubler, &Doubler::OnAdded});
    inventory.AddItem(kCoin, 5);
    EXPECT_EQ(events.Take(), (Lines{"keyAdded Currency=Coin", "added Currency=Coin 5", "added Currency=Coin 100",
                                    "changed Currency=Coin 105", "changed Currency=Coin 105"}));
}

TEST_F(Inventory, RemoveAllZeroesOrDropsEveryKeyAndRaisesOnlyItsOwnEvent) {
    inventory.SetItemCount(kCoin, 5);
    inventory.SetItemCount("Skin=Red", 1);
    events.Take();
    inventory.RemoveAll();
    EXPECT_EQ(events.Take(), (Lines{"removeAll"}));
    EXPECT_EQ(inventory.ItemKeyCount(), 2);
    EXPECT_EQ(inventory.TotalItemCount(), 0);
    // The two keys left at 0 by the first call go now: the flag decides whether keys survive, and
    // setting it does not itself drop any.
    inventory.SetAutoRemoveKeysOnZeroAmount(true);
    inventory.RemoveAll();
    EXPECT_EQ(inventory.ItemKeyCount(), 0);
}

// Removing 0 is refused for an absent key and allowed for one held at 0, so callers can tell an
// item never owned from one used up.
TEST_F(Inventory, AbsentAndHeldAtZeroStayApart) {
    EXPECT_FALSE(inventory.CanRemoveItem(kCoin, 0));
    inventory.SetItemCount(kCoin, 0);
    EXPECT_TRUE(inventory.CanRemoveItem(kCoin, 0));
    EXPECT_FALSE(inventory.CanRemoveItem(kCoin, 1));
    EXPECT_TRUE(inventory.ContainsKey(kCoin));
    EXPECT_EQ(inventory.AvailableItemKeys(), (Lines{kCoin}));
    EXPECT_TRUE(inventory.CanAddItem(kCoin, -5));
}

TEST_F(Inventory, CountsStopAtTheEndsOfTheirRangeAndTheTotalDoesNotWrap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    inventory.SetItemCount(kCoin, kMax - 1);
    // Only 1 of the 10 fits below the largest int, so the count stops there instead of turning
    // negative.
    inventory.AddItem(kCoin, 10);
    EXPECT_EQ(inventory.GetItemCount(kCoin), kMax);
    inventory.SetItemCount("Gem", kMax);
    // The sum of two full counts does not fit an int; the total has to be added up in 64 bits.
    EXPECT_EQ(inventory.TotalItemCount(), 2 * std::int64_t{kMax});
}

// Starts from 5 coins and one red skin, with a configuration of 10 coins and a rope at 0. Adding
// gives 15 coins and inserts the rope; setting gives 10. Neither touches the skin. Removing takes
// out both configured keys, and equalizing leaves exactly the configured ones, so the skin goes.
TEST_F(Inventory, ConfigurationsAddSetRemoveAndEqualizeWithoutEvents) {
    auto* config = engine::DataAsset::Create<CD_ItemCountConfig>();
    config->SetName("Start");
    ItemKeyProvider* coin = Coin();
    ItemKeyProvider* rope = Item({Word("Rope", "Red")});
    config->Dictionary()[coin] = 10;
    // A count of 0 still matters: it brings the key into the inventory, as an item known but not
    // held.
    config->Dictionary()[rope] = 0;
    inventory.SetItemCount(kCoin, 5);
    inventory.SetItemCount("Skin=Red", 1);
    events.Take();

    inventory.AddItemsFromConfig(*config);
    EXPECT_EQ(inventory.GetItemCount(kCoin), 15);
    EXPECT_TRUE(inventory.ContainsKey("Rope=Red"));
    inventory.SetItemsFromConfig(*config);
    EXPECT_EQ(inventory.GetItemCount(kCoin), 10);
    inventory.RemoveItemsByConfig(*config);
    EXPECT_EQ(inventory.AvailableItemKeys(), (Lines{"Skin=Red"}));
    inventory.EqualizeFromConfig(*config);
    EXPECT_EQ(inventory.AvailableItemKeys(), (Lines{kCoin, "Rope=Red"}));
    EXPECT_TRUE(events.Take().empty());

    // Initializing replaces the whole content and does not merge; a null table gives an empty
    // inventory. Both are silent like the other bulk operations.
    kestrun::StringIntDictionary defaults{{"A", 1}};
    inventory.Initialize(&defaults);
    EXPECT_EQ(inventory.AvailableItemKeys(), (Lines{"A"}));
    inventory.Initialize(nullptr);
    EXPECT_EQ(inventory.ItemKeyCount(), 0);
    EXPECT_TRUE(events.Take().empty());
}

// The configuration is keyed by item object, so both coins fit in it. They meet only when the
// table keyed by text is built: the 10 stays, the 99 is left out, and the log names the later
// item.
TEST(InventoryConfig, TwoItemsWithOneKeyTextKeepTheFirstAndAreReported) {
    auto* config = engine::DataAsset::Create<CD_ItemCountConfig>();
    config->SetName("Start");
    config->Dictionary()[Item({Word("Currency", "Coin")}, "Coin")] = 10;
    config->Dictionary()[Item({Word("Currency", "Coin")}, "CoinAgain")] = 99;
    engine::LogCapture log;
    const kestrun::StringIntDictionary table = config->GetDictionary();
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(*table.Find(kCoin), 10);
    EXPECT_TRUE(log.ContainsSubstring("Start: CoinAgain has the key text \"Currency=Coin\" of an earlier entry"));
}

} // namespace
} // namespace game::test
