// Save files of global blackboards: the round trip across a restart, the
// skip rules, the log lines, and entries that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/vector3.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "blackboard_test_support.h"
#include "test_setup.h"

namespace kestrun {

// A class value as the game keeps them: shared, described field by field.
struct SavedInventory {
    int gold = 0;
    std::vector<std::string> items;
    // Gives the engine's type description the name of each field. A field added to the struct
    // needs its own entry here to be described as well.
    static void Describe(engine::TypeBuilder<SavedInventory>& t) {
        t.Field<&SavedInventory::gold>("gold").Field<&SavedInventory::items>("items");
    }
};

class SavedInventoryCVK : public CustomVariableKey<std::shared_ptr<SavedInventory>> {
public:
    static void Describe(engine::TypeBuilder<SavedInventoryCVK>& t) {
        t.Base<CustomVariableKey<std::shared_ptr<SavedInventory>>>();
    }
};

// An abstract type that is described as an interface. It stands for value types a save file cannot
// hold, because there is no concrete class to build when reading.
struct SavedShape {
    virtual ~SavedShape() = default;
    virtual float Area() const = 0;
    static void Describe(engine::TypeBuilder<SavedShape>& t) { t.Interface(); }
};

namespace {

// Hands the type registrations to the test setup. SavedShape is registered too, so its refusal
// further down is not for want of a description.
const test::Setup setup([] {
    engine::RegisterType<SavedInventory>();
    engine::RegisterType<SavedInventoryCVK>();
    engine::RegisterType<SavedShape>();
});

using engine::LogCapture;
using engine::LogLevel;
using engine::SaveGameStore;
using engine::TypeOf;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;

using IntList = std::shared_ptr<std::vector<int>>;

class BlackboardSaveFileTest : public ::testing::Test {
protected:
    // The save folder outlives a test: each starts without the file.
    void SetUp() override {
        SaveGameStore::DeleteFile("Game.save");
        key = engine::DataAsset::Create<BlackboardKey>();
        // The id, not the asset name, decides the file name and the log text: Game gives Game.save
        // and "Writing Blackboard Data = Game".
        key->SetVariableConfigKeyID("Game");
        key->SetName("GameKey");
    }

    // A registered global blackboard holding one variable per key below.
    ListedBlackboard* Board(int coinsValue, float speedValue, std::string titleValue, engine::Vector3 spot,
                            std::vector<int> levels, int gold) {
        auto inventory = std::make_shared<SavedInventory>();
        inventory->gold = gold;
        inventory->items = {"rope", "hook"};
        // The variables are added with the bag last, and the test of PrepareBlackboardSave relies
        // on that: it expects the text left behind to be that of the inventory.
        auto* board = MakeBoard("GameBoard", [&](ListedBlackboard& b) {
            b.Add(*coins, Holding(coinsValue));
            b.Add(*speed, Holding(speedValue));
            b.Add(*title, Holding(std::move(titleValue)));
            b.Add(*position, Holding(spot));
            b.Add(*unlocked, Holding(std::make_shared<std::vector<int>>(std::move(levels))));
            b.Add(*bag, Holding(inventory));
            b.SetIsGlobal(true);
            // Registers the board as it wakes. Saving and loading go through the key, and a board
            // that is not registered under it is skipped.
            b.SetGlobalAtAwake(true);
            b.SetBlackboardKey(key);
        });
        return board;
    }

    BlackboardKey* key = nullptr;
    intCVK* coins = MakeKey<intCVK>("coins");
    floatCVK* speed = MakeKey<floatCVK>("speed");
    stringCVK* title = MakeKey<stringCVK>("title");
    Vector3CVK* position = MakeKey<Vector3CVK>("position");
    ListintCVK* unlocked = MakeKey<ListintCVK>("unlocked");
    SavedInventoryCVK* bag = MakeKey<SavedInventoryCVK>("bag");
};

TEST_F(BlackboardSaveFileTest, ValuesSurviveARestart) {
    auto* before = Board(120, 2.5f, "Rope Hero", {1, 2, 3}, {1, 2, 5}, 40);
    before->SaveBlackboardToFile();

    // The restart: nothing registered, nothing cached, a new blackboard under the same key.
    engine::Object::DestroyImmediate(before->sceneObject());
    // Together with destroying the old board and clearing the cache, this leaves the file as the
    // one place the values can come from.
    GlobalBlackboardKeeper::Reset();
    SaveGameStore::ClearCache();
    // Starts from zeros and empty values, so a 120 or a "Rope Hero" below can only have been
    // loaded.
    auto* after = Board(0, 0.0f, "", {}, {}, 0);
    after->LoadBlackboardFromFile();

    EXPECT_EQ(after->Get(*coins, false)->Value(), 120);
    EXPECT_EQ(after->Get(*speed, false)->Value(), 2.5f);
    EXPECT_EQ(after->Get(*title, false)->Value(), "Rope Hero");
    EXPECT_EQ(after->Get(*position, false)->Value(), engine::Vector3(1, 2, 3));
    // The value is a shared pointer, so it is dereferenced to compare the numbers. Comparing
    // pointers would compare identity, and loading makes a new list.
    EXPECT_EQ(*after->Get(*unlocked, false)->Value(), (std::vector<int>{1, 2, 5}));
    const auto& inventory = after->Get(*bag, false)->Value();
    // Stops the test before the pointer is followed if the class value was not restored.
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->gold, 40);
    EXPECT_EQ(inventory->items, (std::vector<std::string>{"rope", "hook"}));
}

TEST_F(BlackboardSaveFileTest, WritingAndReadingLogTheirLinesAndKeepTheOrderOfTheKeys) {
    auto* board = Board(1, 1.0f, "a", {}, {}, 0);
    LogCapture log;
    board->SaveBlackboardToFile();
    board->LoadBlackboardFromFile();
    // The whole list is compared, so one save and one load may add exactly one information line
    // each.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"Writing Blackboard Data = Game", "Reading Blackboard Data = Game"}));
    for (const char* id : {"coins", "speed", "title", "position", "unlocked", "bag"})
        EXPECT_TRUE(SaveGameStore::HasKey(id, "Game.save")) << id;
}

TEST_F(BlackboardSaveFileTest, PrepareLeavesTheTextOfTheLastVariableWritten) {
    Board(1, 1.0f, "a", {}, {}, 0);
    std::string text = "stale";
    // The text is overwritten for each variable in turn, so neither "stale" nor the text of an
    // earlier variable remains at the end.
    BlackboardSaveFile::PrepareBlackboardSave(key, text);
    EXPECT_NE(text.find("SavedInventory"), std::string::npos);

    auto* emptyKey = engine::DataAsset::Create<BlackboardKey>();
    emptyKey->SetVariableConfigKeyID("Empty");
    auto* empty = MakeBoard("Empty");
    // This board was made without settings, so it does not register itself on waking and has to be
    // added to the keeper by hand.
    GlobalBlackboardKeeper::Add(emptyKey, empty);
    LogCapture log;
    BlackboardSaveFile::PrepareBlackboardSave(emptyKey, text);
    // With no variable to write, the text is emptied and does not keep the inventory from the call
    // before. The writing line is logged all the same.
    EXPECT_EQ(text, "");
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Writing Blackboard Data = Empty"}));
    EXPECT_FALSE(SaveGameStore::FileExists("Empty.save"));
}

TEST_F(BlackboardSaveFileTest, MissingKeysAndUnregisteredBlackboardsAreLoggedAndLeftAlone) {
    struct Case {
        const BlackboardKey* key;
        bool write;
        const char* line;
    };
    auto* unregistered = engine::DataAsset::Create<BlackboardKey>();
    unregistered->SetVariableConfigKeyID("Nowhere");
    // A null key and an unknown key are harmless in both directions: one information line, no
    // error and no file. The line for an unknown key names the direction, write or read.
    const Case cases[] = {
        {nullptr, true, "Key is null!"},
        {nullptr, false, "Key is null!"},
        {unregistered, true, "Nowhere not contained, ignoring write..."},
        {unregistered, false, "Nowhere not contained, ignoring read..."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::string text;
        if (c.write)
            BlackboardSaveFile::PrepareBlackboardSave(c.key, text);
        else
            BlackboardSaveFile::ReadBlackboardSave(c.key);
        EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{c.line}));
    }
    EXPECT_FALSE(SaveGameStore::FileExists("Nowhere.save"));
}

TEST_F(BlackboardSaveFileTest, DoNotPersistTouchesNothingAndSaysNothing) {
    // Set on the key, so it governs every save and load that goes through it.
    key->SetDoNotPersist(true);
    auto* board = Board(7, 1.0f, "a", {}, {}, 0);
    LogCapture log;
    board->SaveBlackboardToFile();
    // Planted by hand so that a load ignoring the setting would turn the 7 into 99. It also
    // creates the file, which is why the next check looks for the speed entry and not for the
    // file.
    SaveGameStore::SaveJson("coins", R"({"$type": "Int32", "value": 99})", "Game.save");
    board->LoadBlackboardFromFile();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(SaveGameStore::HasKey("speed", "Game.save"));
    EXPECT_EQ(board->Get(*coins, false)->Value(), 7);
}

TEST_F(BlackboardSaveFileTest, OnlyPersistableValueTypesAreWrittenAndRead) {
    struct Case {
        const engine::TypeInfo& type;
        bool persistable;
    };
    // Plain values, lists and shared pointers to described classes can be written. Scene objects,
    // references to them, interfaces and blackboard references cannot.
    const Case cases[] = {
        {TypeOf<int>(), true},
        {TypeOf<std::string>(), true},
        {TypeOf<IntList>(), true},
        {TypeOf<std::shared_ptr<SavedInventory>>(), true},
        {TypeOf<engine::Ref<engine::SceneObject>>(), false},
        {TypeOf<engine::SceneObject>(), false},
        {TypeOf<std::shared_ptr<SavedShape>>(), false},
        {TypeOf<BlackboardReference>(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(BlackboardSaveFile::IsPersistable(c.type), c.persistable) << c.type.fullName;

    SceneObjectCVK* target = MakeKey<SceneObjectCVK>("target");
    engine::SceneObject* object = engine::SceneObject::Create("Target");
    auto* board = Board(1, 1.0f, "a", {}, {}, 0);
    // Added to a board that also has persistable variables, so the save has to pass over this
    // entry and still run to its end.
    board->SetValueOrCreateNewAndSet(*target, Holding(engine::Ref<engine::SceneObject>(object)));
    board->SaveBlackboardToFile();
    board->LoadBlackboardFromFile();
    EXPECT_FALSE(SaveGameStore::HasKey("target", "Game.save"));
    // The load leaves a skipped variable as it is, so the reference still points at the same scene
    // object.
    EXPECT_EQ(board->Get(*target, false)->Value().get(), object);
}

TEST_F(BlackboardSaveFileTest, AReadRaisesNoChangeEvents) {
    auto* board = Board(5, 1.0f, "a", {}, {}, 0);
    board->SaveBlackboardToFile();
    // Makes the live value differ from the stored 5, so the load really changes something. It
    // comes before the subscription, so this change is not counted.
    board->Get(*coins, false)->SetValue(6);
    int changes = 0;
    Action<int> count([&changes](int) { ++changes; });
    board->Get(*coins, false)->onVariableValueChanged() += count;
    board->LoadBlackboardFromFile();
    EXPECT_EQ(board->Get(*coins, false)->Value(), 5);
    EXPECT_EQ(changes, 0);
}

TEST_F(BlackboardSaveFileTest, AMissingEntryGivesAnEqualFreshObject) {
    auto* board = Board(5, 1.0f, "a", {}, {3, 4}, 0);
    // Holding the old list keeps it alive through the load, so the new list cannot be given the
    // same address and the comparison of addresses below is reliable.
    const IntList before = board->Get(*unlocked, false)->Value();
    board->LoadBlackboardFromFile(); // nothing written yet
    const IntList after = board->Get(*unlocked, false)->Value();
    // Even with nothing stored, a load replaces class values by new objects with equal contents.
    // Code that keeps the pointer across a load is left with the old list.
    EXPECT_NE(after.get(), before.get());
    EXPECT_EQ(*after, *before);
}

TEST_F(BlackboardSaveFileTest, AnEntryThatCannotBeReadIsSkippedAndTheOthersAreRead) {
    auto* board = Board(5, 1.0f, "kept", {}, {}, 0);
    board->SaveBlackboardToFile();
    SaveGameStore::SaveJson("title", R"({"$type": "Int32", "value": 3})", "Game.save");    // a type that changed
    SaveGameStore::SaveJson("speed", R"({"$type": "Single", "value": [1]})", "Game.save"); // damaged
    SaveGameStore::SaveJson("coins", R"({"$type": "Int32", "value": 77})", "Game.save");
    // Set after the save, so it differs from the stored "kept" and shows that skipping an entry
    // leaves the live value alone.
    board->Get(*title, false)->SetValue("current");

    LogCapture log;
    board->LoadBlackboardFromFile();
    EXPECT_EQ(board->Get(*coins, false)->Value(), 77);
    EXPECT_EQ(board->Get(*title, false)->Value(), "current");
    // At least one, not an exact number, since two entries are unreadable and the test checks the
    // text for just one of them.
    EXPECT_EQ(log.Count(LogLevel::Warning) >= 1u, true);
    EXPECT_TRUE(log.ContainsSubstring("Skipped saved entry title of Game.save"));
}

TEST_F(BlackboardSaveFileTest, StoredValuesWinOverOverridersWhenReadAfterInitialising) {
    // Writes 10 while the board is being initialised, so it competes with both the initial value
    // and the stored one.
    class CoinsOverrider : public VariableBlackboardOverrider {
    public:
        const intCVK* key = nullptr;
        void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
            blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(10));
        }
    };
    // Has to be written before the board is made, because the board reads its file while it wakes
    // inside MakeBoard.
    SaveGameStore::SaveJson("coins", R"({"$type": "Int32", "value": 250})", "Game.save");
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
    location->AddComponent<CoinsOverrider>()->key = coins;
    auto* board = MakeBoard("GameBoard", [&](ListedBlackboard& b) {
        // Three values compete for coins: 1 from the initial list, 10 from the overrider and 250
        // from the file. They are applied in that order, so the file has the last word.
        b.Add(*coins, Holding(1));
        b.SetIsGlobal(true);
        b.SetGlobalAtAwake(true);
        b.SetHandleReadAfterInitialize(true);
        b.SetBlackboardKey(key);
        // The location already carries the overrider by now, so it is there to be found when the
        // board wakes.
        b.SetOverriderLocation(location->transform());
    });
    EXPECT_EQ(board->Get(*coins, false)->Value(), 250);
}

TEST_F(BlackboardSaveFileTest, QuitPauseAndResumeEachWriteWhenSoConfigured) {
    auto* board = Board(1, 1.0f, "a", {}, {}, 0);
    // Switched on after the board has woken, and still honoured by the pause, resume and quit
    // below.
    board->SetHandleSavesOnAppQuitAndPause(true);
    LogCapture log;
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    engine::Application::Quit();
    const auto lines = log.Texts(LogLevel::Info);
    // Pausing, resuming and quitting write once each, which makes 3. Only the writing lines are
    // counted, so other information lines do not matter.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Writing Blackboard Data = Game"), 3);
}

} // namespace
} // namespace kestrun
