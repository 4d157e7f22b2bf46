// The player inventory saved and restored with its blackboard's save file:
// the dictionary's JSON text sits as a string inside the save entry, keys
// held at 0 come back at 0, and what a damaged entry holds is reported by
// file and key while the rest is kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"
#include "game/meta/inventory/data/inventory_read.h"
#include "inventory_world.h"

namespace game::test {
namespace {

// Key, file and entry names appear word for word in the expected log lines below, so they must be
// changed together with those.
constexpr const char* kCoin = "Currency=Coin";
constexpr const char* kFile = "Player.save";
constexpr const char* kEntry = "PlayerInventory";

// A save folder of the test's own, kept over the engine reset that stands for a restart.
struct SaveFolder : ::testing::Test {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("inventory-save-" + std::to_string(::getpid()));
    void SetUp() override {
        // Clears what an aborted run may have left under the same process id.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::SaveGameStore::SetFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // A new process on the same folder: nothing of the engine kept, nothing cached.
    void Restart() {
        engine::ResetEngineState();
        // The reset forgets the folder as well, so it is set again; the files in it are what
        // carries over.
        engine::SaveGameStore::SetFolder(folder);
    }
};

// Each call makes a fresh inventory. The coin count marks it, so a test can tell the authored
// object from a restored one.
InventoryDataRef Holding(int coins) {
    auto inventory = std::make_shared<InventoryData>();
    inventory->SetDisplayName("Player");
    inventory->SetItemCount(kCoin, coins);
    return inventory;
}

// Turns a text into a JSON string literal by escaping quotes and backslashes, which is enough for
// the one-line texts used here; control characters pass through unescaped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The save entry of an inventory whose dictionary text is dictionary.
std::string EntryWith(const std::string& dictionary) {
    // The dictionary goes in as a quoted string, not as a nested object, so it is parsed in a
    // second step and may be broken while the entry around it is valid.
    return R"({"$type":"InventoryData","value":{"_serializedJson_itemDictionary":)" + Quoted(dictionary) +
           R"(,"_serializedObject_itemDictionary":[],"_autoRemoveKeysOnZeroAmount":false,"_displayName":"Player"}})";
}

// Takes the inside of the list, comma-separated [key,count] arrays, unchecked, so that tests can
// write malformed pairs.
std::string Pairs(const std::string& pairs) {
    return R"({"$type":"Dictionary<String,Int32>","value":[)" + pairs + "]}";
}

TEST_F(SaveFolder, ASavedInventoryComesBackWithItsKeysHeldAtZero) {
    {
        // The block ends the first board's life before the restart, so the second can get the
        // counts only from the file.
        PlayerBoard board{Holding(0)};
        InventoryData* inventory = board.Inventory();
        EXPECT_EQ(inventory, board.authored.get()) << "the overrider installs the authored object itself";
        inventory->SetItemCount(kCoin, 120);
        inventory->SetItemCount("Skin=Red", 0);
        board.board->SaveBlackboardToFile();
        // Reads the raw entry back to pin down the stored format; a missing entry becomes an empty
        // text and fails the searches.
        const std::string entry = engine::SaveGameStore::LoadJson(kEntry, kFile).value_or("");
        EXPECT_NE(entry.find(R"("_serializedJson_itemDictionary":"{\"$type\":\"Dictionary<String,Int32>\")"),
                  std::string::npos)
            << "the dictionary is JSON text inside the entry: " << entry;
        EXPECT_NE(entry.find(R"([\"Skin=Red\",0])"), std::string::npos) << entry;
    }
    Restart();
    // The authored inventory holds 5 coins and the saved one 120, so the count shows which of them
    // was installed.
    PlayerBoard restored{Holding(5), true};
    InventoryData* inventory = restored.Inventory();
    ASSERT_NE(inventory, nullptr);
    EXPECT_NE(inventory, restored.authored.get()) << "the saved inventory replaces the authored one";
    EXPECT_EQ(inventory->GetItemCount(kCoin), 120);
    EXPECT_TRUE(inventory->ContainsKey("Skin=Red"));
    EXPECT_EQ(inventory->GetItemCount("Skin=Red"), 0);
    // A key that was never set stays absent, so the red skin at 0 comes from the file and not from
    // a default answer.
    EXPECT_FALSE(inventory->ContainsKey("Skin=Blue"));
    EXPECT_EQ(inventory->DisplayName(), "Player");
}

// Damage has two levels. When the entry or its dictionary text cannot be read at all, the authored
// inventory with 5 coins stays; when a single pair is bad, that pair is dropped and the coins
// after it still load as 7.
TEST_F(SaveFolder, ADamagedEntryIsReportedByFileAndKeyAndTheRestIsKept) {
    struct Case {
        const char* what;
        std::string entry;
        int coins;             // 5: the authored inventory was kept
        const char* logged;
    };
    // The bad pair stands ahead of the good one in each list, so reading has to go on past it. The
    // last count, 2147483648, is one more than an Int32 can hold and must be rejected, not wrapped
    // to a negative number.
    const std::vector<Case> cases = {
        {"an entry that is not an inventory", "\"garbage\"", 5, "Skipped saved entry PlayerInventory of Player.save"},
        {"a dictionary text that is not JSON", EntryWith("{not json"), 5,
         "Player.save, entry PlayerInventory: item dictionary: the text is not valid JSON"},
        {"a non-string key", EntryWith(Pairs(R"([5,3],["Currency=Coin",7])")), 7,
         "Player.save, entry PlayerInventory: item dictionary: [0]: expected a string"},
        {"a negative count", EntryWith(Pairs(R"(["Skin=Red",-3],["Currency=Coin",7])")), 7,
         "Player.save, entry PlayerInventory: item \"Skin=Red\": count -3 is negative; that item is left out"},
        {"a count that is not an integer", EntryWith(Pairs(R"(["Skin=Red",2.5],["Currency=Coin",7])")), 7,
         "Player.save, entry PlayerInventory: item dictionary: [0]: value 2.5 is not a valid Int32; that item is left out"},
        {"a count past 2^31", EntryWith(Pairs(R"(["Skin=Red",2147483648],["Currency=Coin",7])")), 7,
         "Player.save, entry PlayerInventory: item dictionary: [0]: value 2147483648 is not a valid Int32"},
    };
    for (const Case& c : cases) {
        // Each case begins with a fresh engine, so no board or cached entry of the case before can
        // affect it.
        Restart();
        engine::SaveGameStore::SaveJson(kEntry, c.entry, kFile);
        // With the cache dropped, the board has to read the entry back from the file.
        engine::SaveGameStore::ClearCache();
        engine::LogCapture log;
        PlayerBoard board{Holding(5), true};
        InventoryData* inventory = board.Inventory();
        ASSERT_NE(inventory, nullptr) << c.what;
        EXPECT_EQ(inventory->GetItemCount(kCoin), c.coins) << c.what;
        EXPECT_FALSE(inventory->ContainsKey("Skin=Red")) << c.what;
        // In the case with the numeric key, 5 must not be turned into the text "5".
        EXPECT_FALSE(inventory->ContainsKey("5")) << c.what;
        EXPECT_TRUE(log.ContainsSubstring(c.logged)) << c.what;
    }
}

// Calls the reader directly, without a board, to show what it returns: null when the entry or the
// dictionary as a whole is unreadable, and an inventory when only some of the items are bad.
TEST(InventorySaveEntry, TheReaderNamesTheFileAndKeyAndRefusesAnUnreadableDictionary) {
    engine::LogCapture log;
    EXPECT_EQ(ReadInventorySaveEntry("[", {}, kFile, kEntry), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Player.save, entry PlayerInventory: the entry is not an inventory"));
    // Valid JSON of the wrong shape: the list is not a typed dictionary, so the whole inventory is
    // refused.
    EXPECT_EQ(ReadInventorySaveEntry(EntryWith("[1,2]"), {}, kFile, kEntry), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Player.save, entry PlayerInventory: the saved inventory is skipped"));

    // The negative Gem is left out and the 3 coins are kept, so the result is an inventory and not
    // null.
    InventoryDataRef read = ReadInventorySaveEntry(EntryWith(Pairs(R"(["Gem",-1],["Currency=Coin",3])")), {}, kFile, kEntry);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AvailableItemKeys(), std::vector<std::string>{kCoin});
    // The reader has already logged the Gem problem and cleared the list, so a caller that reports
    // remaining problems does not repeat it.
    EXPECT_TRUE(read->ReadProblems().empty()) << "reported once";

    InventoryData empty;
    empty.SetSerializedJson("");
    empty.Deserialize();
    EXPECT_EQ(empty.ItemKeyCount(), 0);
    EXPECT_TRUE(empty.ReadProblems().empty()) << "an empty text is a new inventory";
}

} // namespace
} // namespace game::test
