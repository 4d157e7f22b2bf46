// The level list, its check at load, the two increment rules and the
// progression overriders.

#include <gtest/gtest.h>

#include <set>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "game/level_flow/progression/debug_level_loader.h"
#include "game/level_flow/progression/level_increment_listeners.h"
#include "game/level_flow/progression/progression_overriders.h"
#include "../game_mode/game_mode_world.h"

namespace game {
namespace {

using test_support::Asset;
using test_support::MakeKey;

// Both faulty lists still load as non-null objects. The check only logs, so a caller that needs a
// usable list can't rely on the load result. Level indexes count from zero, so index 1 of the good
// list is "Level2".
TEST(LevelList, AWrongEntryOrAnEmptyListIsLoggedWhenTheListLoads) {
    engine::Resources::Initialize("tests/game/level_flow/data");
    engine::LogCapture log;
    auto* good = engine::Resources::Load<LevelListConfig>("flow/GoodList");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(good->TotalLevelCount(), 2);
    EXPECT_EQ(good->GetLevel(1), "Level2");

    ASSERT_NE(engine::Resources::Load<LevelListConfig>("flow/WrongList"), nullptr);
    ASSERT_NE(engine::Resources::Load<LevelListConfig>("flow/EmptyList"), nullptr);
    // The whole error log is compared, so this also proves that the good list added nothing.
    // Messages come in load order, and within one list in entry order.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Level list flow/WrongList.asset.json: _levelScenes[1] \"Level3\" is not a scene of build.json.",
                  "Level list flow/WrongList.asset.json: _levelScenes[2] is empty.",
                  "Level list flow/EmptyList.asset.json: _levelScenes is empty; no level can be loaded."}));
}

// With two scenes the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
// first one before the start. Both give an empty scene name. Only the message for index 2 is
// compared, as it is the first one logged.
TEST(LevelList, AnIndexOutsideTheListIsLoggedAndNamesNoScene) {
    auto* list = Asset<LevelListConfig>();
    list->SetName("flow/Levels");
    list->SetLevelScenes({"A", "B"});
    engine::LogCapture log;
    EXPECT_EQ(list->GetLevel(2), "");
    EXPECT_EQ(list->GetLevel(-1), "");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).front(), "Level list flow/Levels has no level at index 2 (2 levels)");
}

// The progression board and one increment listener of each rule.
struct Progression : ::testing::Test {
    kestrun::BlackboardKey* boardKey = Asset<kestrun::BlackboardKey>();
    kestrun::VariableBlackboard* board =
        engine::SceneObject::Create("Progression")->AddComponent<kestrun::VariableBlackboard>();
    // The event both increment rules answer. Raising it stands for one completed level.
    kestrun::EventSignalContainer<>* change = Asset<kestrun::EventSignalContainer<>>();
    LevelListConfig* list = Asset<LevelListConfig>();
    std::map<std::string, kestrun::intCVK*> keys;

    // Every variable must exist on the board before a listener or Read uses it, because Read and
    // Write dereference what Get returns without a check. All six start at 0.
    Progression() {
        engine::Application::SetPlaying(true);
        boardKey->SetVariableConfigKeyID("Progression");
        // The listeners' fields hold only boardKey and no pointer to the board, so this
        // registration is what leads their Global lookups to the board the tests read.
        kestrun::GlobalBlackboardKeeper::Add(boardKey, board);
        for (const char* name : {"CurrentAttemptCount", "LatestCompletedLevelAttemptCount", "LatestCompletedLevelIndex",
                                 "LoadedLevelIndex", "LevelIndex", "LevelCount"}) {
            keys[name] = MakeKey<kestrun::intCVK>(name);
            board->SetValueOrCreateNewAndSet(*keys[name], engine::Boxed::Of(0));
        }
    }
    // Replaces the whole list. The scene at index i is named "Level" plus i + 1, so Levels(3)
    // gives Level1, Level2, Level3, and Levels(0) leaves the list empty.
    void Levels(int count) {
        std::vector<std::string> scenes;
        for (int i = 0; i < count; ++i) scenes.push_back("Level" + std::to_string(i + 1));
        list->SetLevelScenes(scenes);
    }
    int Read(const char* name) { return board->Get(*keys.at(name), false)->Value(); }
    void Write(const char* name, int value) { board->Get(*keys.at(name), false)->SetValue(value); }
    // Works for any rule that has these six fields under the same names. The order matters: the
    // fields, the list and the event are set first, and only then is the prepare step called by
    // hand, since that is where the rule subscribes to the event.
    template <class Rule>
    Rule* Listener() {
        auto* rule = engine::SceneObject::Create("Increment")->AddComponent<Rule>();
        const std::pair<kestrun::VarField<kestrun::intCVK>*, const char*> fields[] = {
            {&rule->currentAttemptCount, "CurrentAttemptCount"},
            {&rule->latestCompletedLevelAttemptCount, "LatestCompletedLevelAttemptCount"},
            {&rule->latestCompletedLevelIndex, "LatestCompletedLevelIndex"},
            {&rule->loadedLevelIndex, "LoadedLevelIndex"},
            {&rule->levelIndex, "LevelIndex"},
            {&rule->levelCount, "LevelCount"}};
        // A name that the constructor did not put into keys makes at() throw here, instead of
        // leaving the field with a null key.
        for (const auto& [field, name] : fields) {
            field->Key = keys.at(name);
            field->Options = kestrun::VariableFieldOptions::Global;
            field->BlackboardKey = boardKey;
        }
        rule->levelListConfig = list;
        rule->overrideLevelIncrementEvent = change;
        rule->OnApplicationPrepare(false);
        return rule;
    }
};

TEST_F(Progression, TheIncrementTableOfBothRules) {
    struct Row {
        // levelIndex is the level just completed, so the index to load is derived from levelIndex
        // + 1.
        int levels, levelIndex, defaultLoads, randomLoads; // -1: random in 0..levels-1
    };
    // Completing 19 of 20 gives 20, one past the last index: the default rule goes back to 0 and
    // the random rule draws. Completing 5 gives 6, which both load as it is. With an empty list
    // the default rule still stores 6, while the random rule stores 0.
    const std::vector<Row> rows = {{20, 19, 0, -1}, {20, 5, 6, 6}, {0, 5, 6, 0}};
    for (const Row& row : rows) {
        for (const bool random : {false, true}) {
            Levels(row.levels);
            // Each raise advances the progress, so the starting values are written again for every
            // run.
            Write("LevelIndex", row.levelIndex);
            Write("CurrentAttemptCount", 4);
            // The two listener types are unrelated pointers to the conditional operator, so one
            // side is cast to the shared base to give the expression a type.
            kestrun::ZidazizApplicationBehaviour* rule =
                random ? static_cast<kestrun::ZidazizApplicationBehaviour*>(Listener<RandomIfOutOfLevelsLevelIncrementSAB>())
                       : Listener<DefaultLevelIncrementSAB>();
            change->Raise();
            const int expected = random ? row.randomLoads : row.defaultLoads;
            const std::string where = std::to_string(row.levels) + " levels at " + std::to_string(row.levelIndex) +
                                      (random ? " random" : " default");
            if (expected >= 0) {
                EXPECT_EQ(Read("LoadedLevelIndex"), expected) << where;
            } else {
                EXPECT_GE(Read("LoadedLevelIndex"), 0) << where;
                EXPECT_LT(Read("LoadedLevelIndex"), row.levels) << where;
            }
            // The same bookkeeping holds for both rules. From levelIndex 19, LevelIndex becomes
            // 20, LevelCount 21 and the latest completed index 19. The 4 attempts move to the
            // completed level and the current count restarts at 0. LevelIndex isn't wrapped, only
            // LoadedLevelIndex is.
            EXPECT_EQ(Read("LevelIndex"), row.levelIndex + 1) << where;
            EXPECT_EQ(Read("LevelCount"), row.levelIndex + 2) << where;
            EXPECT_EQ(Read("LatestCompletedLevelIndex"), row.levelIndex) << where;
            EXPECT_EQ(Read("LatestCompletedLevelAttemptCount"), 4) << where;
            EXPECT_EQ(Read("CurrentAttemptCount"), 0) << where;
            // Destroying the rule ends its subscription. Otherwise it would answer the next row's
            // raise as well, and LevelIndex would go up by two.
            engine::Object::DestroyImmediate(rule->sceneObject());
        }
    }
}

TEST_F(Progression, AfterTheLastLevelTheRandomRuleDrawsOverTheWholeList) {
    Levels(20);
    Listener<RandomIfOutOfLevelsLevelIncrementSAB>();
    std::set<int> drawn;
    // With even draws over 20 levels, one given level is missed in all 200 with a chance of about
    // 0.00004, so asking for more than 10 different levels leaves a wide margin. The set is
    // sorted, so its first and last elements are the smallest and largest index drawn.
    for (int i = 0; i < 200; ++i) {
        Write("LevelIndex", 19);
        change->Raise();
        drawn.insert(Read("LoadedLevelIndex"));
    }
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_GE(*drawn.begin(), 0);
    EXPECT_LE(*drawn.rbegin(), 19);
}

TEST_F(Progression, TheRulesLogAndAReplayedPrepareSubscribesOnce) {
    Levels(3);
    engine::LogCapture log;
    auto* rule = Listener<RandomIfOutOfLevelsLevelIncrementSAB>();
    // Listener has already prepared the rule once. A second subscription would make the single
    // raise below move LevelIndex from 0 to 2 instead of 1.
    rule->OnApplicationPrepare(true);
    change->Raise();
    EXPECT_EQ(Read("LevelIndex"), 1) << "one subscription";
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Random Level Increment Initialized", "Random Level Increment Initialized"}));
    engine::Object::DestroyImmediate(rule->sceneObject());
    // A new capture holds only what is logged from here on, which keeps the two messages of the
    // random rule out of the comparison.
    engine::LogCapture defaults;
    Listener<DefaultLevelIncrementSAB>();
    change->Raise();
    EXPECT_EQ(defaults.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Override Level Increment is Being Used..."}));
    // One raise by the default rule takes LevelIndex from 1 to 2. It would be 3 if the destroyed
    // random rule were still subscribed.
    EXPECT_EQ(Read("LevelIndex"), 2) << "the destroyed rule no longer answers";
}

TEST_F(Progression, TheOverridersInstallTheLevelListAndTheDifficulty) {
    Levels(2);
    auto* object = engine::SceneObject::Create("MainFSM");
    object->SetActive(false);
    auto* mainBoard = object->AddComponent<kestrun::VariableBlackboard>();
    auto* levels = object->AddComponent<MainFSMDefaultVBO>();
    auto* levelListKey = MakeKey<kestrun::ILevelListConfigCVK>("LevelList");
    levels->levelConfig.Key = levelListKey;
    levels->levelConfig.InitialValue = list;
    auto* difficulty = object->AddComponent<DifficultyVBO>();
    auto* factorKey = MakeKey<kestrun::floatCVK>("DifficultyFactor");
    auto* inverseKey = MakeKey<kestrun::floatCVK>("InverseDifficultyFactor");
    difficulty->difficultyFactor.Key = factorKey;
    difficulty->difficultyFactor.InitialValue = 1.5f;
    difficulty->inverseDifficultyFactor.Key = inverseKey;
    difficulty->inverseDifficultyFactor.InitialValue = 0.5f;
    // Nothing has put these three keys on mainBoard, so the overriders have to create the
    // variables as well as set them.
    levels->ApplyOverrides(*mainBoard);
    difficulty->ApplyOverrides(*mainBoard);
    // Compares pointers: the board must hold this very list, not an equal one.
    EXPECT_EQ(mainBoard->Get(*levelListKey, false)->Value().get(), list);
    EXPECT_FLOAT_EQ(mainBoard->Get(*factorKey, false)->Value(), 1.5f);
    EXPECT_FLOAT_EQ(mainBoard->Get(*inverseKey, false)->Value(), 0.5f);
}

} // namespace
} // namespace game

namespace game {
namespace {

// The level jump over the progression board, with the game-mode flags and requests.
struct LevelJump : Progression {
    kestrun::boolCVK* prepared = MakeKey<kestrun::boolCVK>("IsGameModePrepared");
    kestrun::boolCVK* running = MakeKey<kestrun::boolCVK>("IsGameModeRunning");
    kestrun::EventSignalContainer<>* preparedMain = Asset<kestrun::EventSignalContainer<>>();
    // Names of the requests in the order they were raised, so a test can check the sequence as
    // well as the count.
    std::vector<std::string> raised;
    DebugLevelLoader* loader = engine::SceneObject::Create("Debug")->AddComponent<DebugLevelLoader>();

    LevelJump() {
        // The jump is closed at first: the prepared flag is false and preparedMain has not been
        // raised. The running flag is true, so a jump that is let through has a level to stop.
        board->SetValueOrCreateNewAndSet(*prepared, engine::Boxed::Of(false));
        board->SetValueOrCreateNewAndSet(*running, engine::Boxed::Of(true));
        Levels(20);
        loader->levelListConfig = list;
        loader->preparedMain = preparedMain;
        loader->finalizeGameMode = Counted("Finalize");
        loader->stopGameMode = Counted("Stop");
        loader->endGameMode = Counted("End");
        Bind(loader->isGameModePrepared, prepared);
        Bind(loader->isGameModeRunning, running);
        // The base constructor has run by now and filled keys. The name must match one of its
        // entries, because operator[] would add a null key for an unknown one.
        Bind(loader->loadedLevelIndex, keys["LoadedLevelIndex"]);
        Bind(loader->currentLevelIndex, keys["LevelIndex"]);
        Bind(loader->currentLevelCount, keys["LevelCount"]);
        test_support::Frames(1);
    }
    // The bool and int fields have different types but the same three members, so one template
    // wires both to the progression board.
    template <class Field, class Key>
    void Bind(Field& field, Key* key) {
        field.Key = key;
        field.Options = kestrun::VariableFieldOptions::Global;
        field.BlackboardKey = boardKey;
    }
    // The name is captured by value because the handler outlives this call. It also holds the
    // fixture's this, so the signal must not be raised once the fixture is gone.
    kestrun::EventSignalContainer<>* Counted(std::string name) {
        auto* signal = Asset<kestrun::EventSignalContainer<>>();
        signal->Register(kestrun::Action<>([this, name] { raised.push_back(name); }));
        return signal;
    }
};

// There are two separate conditions, tested in turn: first preparedMain has not been raised, then
// it has but the prepared flag is still false. In both cases no request goes out and LevelIndex
// stays 0 instead of becoming 7.
TEST_F(LevelJump, IsRefusedBeforeTheGameModeWasPrepared) {
    engine::LogCapture log;
    loader->options.Level = 7;
    loader->options.SetLevel();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"You cannot debug load level, if game mode wasn't prepared!"}))
        << "before the application was prepared";
    preparedMain->Raise();
    loader->options.SetLevel();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Read("LevelIndex"), 0);
}

// Both conditions are met here. Level 23 lies outside the 20 scenes, so only the index to load is
// wrapped to 3. LevelIndex keeps 23 and LevelCount is one more. The running level is stopped and
// ended before the finalize request.
TEST_F(LevelJump, EndsTheRunningLevelPointsTheProgressionAtTheLevelAndFinalizes) {
    preparedMain->Raise();
    board->Get(*prepared, false)->SetValue(true);
    loader->options.Level = 23;
    loader->options.SetLevel();
    EXPECT_EQ(raised, (std::vector<std::string>{"Stop", "End", "Finalize"}));
    EXPECT_EQ(Read("LoadedLevelIndex"), 3) << "23 mod 20";
    EXPECT_EQ(Read("LevelIndex"), 23);
    EXPECT_EQ(Read("LevelCount"), 24);
    raised.clear();
    board->Get(*running, false)->SetValue(false);
    loader->LoadLevel(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"Finalize"})) << "nothing to stop";
}

} // namespace
} // namespace game
