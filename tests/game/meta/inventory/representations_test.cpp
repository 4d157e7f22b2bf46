// Representations: lists walked depth first into the keeper's table (first
// occurrence wins), the overriders that install keepers and lists, and the
// item-key dictionary's cache.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/code_built/scriptable_configurable_blackboard.h"
#include "game/meta/inventory/representations/representation_overriders.h"
#include "inventory_world.h"

namespace game::test {
namespace {

using Names = std::vector<std::string>;

// The name is what TableOrder prints, so two boards stored under the same item text can be told
// apart.
kestrun::ScriptableConfigurableBlackboard* ItemBoard(const std::string& name) {
    auto* board = engine::DataAsset::Create<kestrun::ScriptableConfigurableBlackboard>();
    board->SetName(name);
    return board;
}

// The item name serves as keyword value, asset name and, when no board is passed, board name.
// Pair("a1") is thus listed by TableOrder as "Item=a1:a1".
ItemKPToSVBPair Pair(const std::string& item, kestrun::BaseScriptableVariableBlackboard* board = nullptr) {
    return {Item({Word("Item", item)}, item), board != nullptr ? board : ItemBoard(item)};
}

ItemRepresentationList* List(const std::string& name, std::vector<ItemKPToSVBPair> pairs,
                             std::vector<ItemRepresentationList*> subLists = {}) {
    auto* list = engine::DataAsset::Create<ItemRepresentationList>();
    list->SetName(name);
    list->Pairs() = std::move(pairs);
    for (ItemRepresentationList* sub : subLists) list->SubLists().emplace_back(sub);
    return list;
}

// Writes the table as "key:board" in the dictionary's own iteration order, so comparing the result
// checks the order of insertion as well as the contents.
Names TableOrder(const InventoryRepresentationKeeper& keeper) {
    Names order;
    for (const auto& [key, board] : keeper.Dictionary()) order.push_back(key + ":" + board->name());
    return order;
}

TEST(RepresentationKeeper, ListsAreWalkedDepthFirstAndTheFirstOccurrenceWins) {
    // The walk takes A's own pairs a1 and a2, goes down into B for b1 and c1, and then reaches C.
    // By then Item=c1 is taken, so B's board stays, C's is dropped and the repeat is logged.
    ItemRepresentationList* b = List("B", {Pair("b1"), Pair("c1", ItemBoard("c1 of B"))});
    ItemRepresentationList* a = List("A", {Pair("a1"), Pair("a2")}, {b});
    ItemRepresentationList* c = List("C", {Pair("c1", ItemBoard("c1 of C"))});
    InventoryRepresentationKeeper keeper;
    keeper.ItemRepresentationLists() = {a, c};
    engine::LogCapture log;
    keeper.Initialize();
    EXPECT_EQ(TableOrder(keeper), (Names{"Item=a1:a1", "Item=a2:a2", "Item=b1:b1", "Item=c1:c1 of B"}));
    EXPECT_TRUE(log.Contains("Key = Item=c1 was re-added again, this should not be happening,if this was "
                             "intentional disregard this but know that you should not do that!"));
    EXPECT_TRUE(keeper.Contains("Item=a1"));
    // Indexing with an unknown text gives null, so a caller has to check the board before using
    // it.
    EXPECT_EQ(keeper["Item=missing"], nullptr);
}

TEST(RepresentationKeeper, AnEmptyKeeperHoldsNothingAndASubListCycleEnds) {
    InventoryRepresentationKeeper empty;
    empty.Initialize();
    EXPECT_FALSE(empty.Contains("Item=a1"));

    ItemRepresentationList* a = List("A", {Pair("a1")});
    ItemRepresentationList* b = List("B", {Pair("b1")}, {a});
    // The loop can be closed only once both lists exist. Starting from A, the walk collects a1,
    // then b1, and then meets A again below B; it logs that and turns back, which leaves two pairs
    // instead of endless recursion.
    a->SubLists().emplace_back(b);
    engine::LogCapture log;
    EXPECT_EQ(a->GetRepresentationsWithSubLists().size(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("ItemRepresentationList B: the sub-list A leads back to a list that holds it"));
}

TEST(RepresentationOverriders, TheKeeperAndTheStoreListsAreInstalledIntoTheBlackboard) {
    // The player board is already awake at this point, so overriders added to its object below are
    // applied by explicit ApplyOverrides calls.
    PlayerBoard board;
    auto* keeperKey = engine::DataAsset::Create<InventoryRepresentationKeeperCVK>();
    keeperKey->SetOwnID("Keeper");
    auto* listKey = engine::DataAsset::Create<ItemRepresentationListCVK>();
    listKey->SetOwnID("Market1");
    ItemRepresentationList* market = List("Market", {Pair("rope")});

    engine::SceneObject* object = board.board->sceneObject();
    auto* keeperVbo = object->AddComponent<InventoryRepresentationKeeperVBO>();
    keeperVbo->representationKeeperCVK = keeperKey;
    keeperVbo->representationKeeper = std::make_shared<InventoryRepresentationKeeper>();
    // The list has to be in the keeper before the override is applied, because installing also
    // initialises the keeper and that is when its table is filled.
    keeperVbo->representationKeeper->ItemRepresentationLists() = {market};
    auto* listVbo = object->AddComponent<ItemRepresentationListVBO>();
    listVbo->key = listKey;
    listVbo->list = market;
    keeperVbo->ApplyOverrides(*board.board);
    listVbo->ApplyOverrides(*board.board);

    auto keeper = keeperKey->GetGlobal(board.key);
    ASSERT_TRUE(keeper);
    // Compares addresses: the blackboard shares the authored keeper and does not hold a copy, so a
    // change made through either one is seen by both.
    EXPECT_EQ(keeper->Value().get(), keeperVbo->representationKeeper.get()) << "the authored keeper itself";
    EXPECT_TRUE(keeper->Value()->Contains("Item=rope")) << "initialised when installed";
    EXPECT_EQ(listKey->GetGlobal(board.key)->Value().get(), market);
}

TEST(ItemKeyIntDictionary, TheCacheIsRebuiltWhenTheDictionaryChangesSize) {
    auto* data = engine::DataAsset::Create<ItemKeyIntDictionaryData>();
    data->SetName("Prices");
    data->Data()[Item({Word("Rope", "Red")})] = 3;
    // This lookup builds the cache while the dictionary has one entry. Without it, the later check
    // for Blue would pass on a first build and say nothing about rebuilding.
    EXPECT_TRUE(data->ContainsStringKey("Rope=Red"));
    EXPECT_FALSE(data->ContainsStringKey("Rope=Blue"));
    data->Data()[Item({Word("Rope", "Blue")})] = 5;
    EXPECT_TRUE(data->ContainsStringKey("Rope=Blue")) << "a new entry changes the size";

    // A different asset with the same text: the dictionary now has 3 entries but just 2 distinct
    // texts. The cache has to remember the dictionary's size and not its own, or 2 against 3 would
    // force a rebuild, and another error, at both lookups below.
    data->Data()[Item({Word("Rope", "Blue")}, "BlueAgain")] = 9;
    engine::LogCapture log;
    EXPECT_TRUE(data->ContainsStringKey("Rope=Blue"));
    EXPECT_TRUE(data->ContainsStringKey("Rope=Red"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a repeated text is reported once, not at every lookup";
    // The entry found first keeps its place, so the price stays 5 and the later 9 is not taken
    // over.
    EXPECT_EQ(*data->ItemKeyCache().Find("Rope=Blue"), 5);
}

} // namespace
} // namespace game::test
