// The registry of global blackboards and the registration of scene
// blackboards over their lifetime.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/code_built/configurable_blackboard.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;

// Id and name are separate inputs: lookups by text go by the id, while the log lines show the
// name.
BlackboardKey* MakeBlackboardKey(const std::string& id, const std::string& name) {
    auto* key = engine::DataAsset::Create<BlackboardKey>();
    key->SetVariableConfigKeyID(id);
    key->SetName(name);
    return key;
}

// Counts the calls and ignores which key they carry, so tests can check how often the keeper
// raised an event but not for whom.
struct EventCounts {
    int added = 0;
    int removed = 0;
    void Added(const BlackboardKey*) { ++added; }
    void Removed(const BlackboardKey*) { ++removed; }
};

class GlobalBlackboardKeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Handlers are bound to the address of the fixture's counter object and are in place
        // before the test body registers its first board.
        GlobalBlackboardKeeper::onBlackboardAdded() += Action<const BlackboardKey*>(&events, &EventCounts::Added);
        GlobalBlackboardKeeper::onBlackboardRemoved() += Action<const BlackboardKey*>(&events, &EventCounts::Removed);
    }
    EventCounts events;
    BlackboardKey* game = MakeBlackboardKey("Game", "GameKey");
};

TEST_F(GlobalBlackboardKeeperTest, AddAndRemoveByKeyAndById) {
    auto* board = MakeBoard("GameBoard");
    // Opened after the board is made, so the list compared at the end holds only what the keeper
    // itself logs.
    LogCapture log;
    GlobalBlackboardKeeper::Add(game, board);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), board);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(std::string("Game")), board);
    EXPECT_TRUE(GlobalBlackboardKeeper::Contains(game));
    EXPECT_TRUE(GlobalBlackboardKeeper::Contains(std::string("Game")));
    EXPECT_EQ(GlobalBlackboardKeeper::AllBlackboards().size(), 1u);

    // One removal by key has to clear both routes, the lookup by key object and the one by id
    // text.
    GlobalBlackboardKeeper::Remove(game);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), nullptr);
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(std::string("Game")));
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "Added Global Blackboard Key = GameKey (BlackboardKey) BB = GameBoard (ListedBlackboard)",
                  "Removed Global Blackboard Key = GameKey (BlackboardKey)"}));
}

TEST_F(GlobalBlackboardKeeperTest, AMissAnswersNullWithoutAMessage) {
    intCVK* coins = test_support::MakeKey<intCVK>("coins");
    // The keeper's lookups are quiet on a miss, unlike a board's own Get, so code may probe for a
    // board or one of its variables without filling the log.
    LogCapture log;
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), nullptr);
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(game));
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariable(game, *coins), nullptr);
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariable(std::string("Game"), *coins), nullptr);
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariableBoxed(game, *coins), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GlobalBlackboardKeeperTest, VariablesAreReachedThroughTheRegisteredBlackboard) {
    intCVK* coins = test_support::MakeKey<intCVK>("coins");
    // Held by the test as well, so comparing addresses shows that each route returns the board's
    // variable itself and not a copy.
    auto held = Holding(5);
    auto* board = MakeBoard("GameBoard", [&](ListedBlackboard& b) { b.Add(*coins, held); });
    GlobalBlackboardKeeper::Add(game, board);
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariable(game, *coins).get(), held.get());
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariable(std::string("Game"), *coins).get(), held.get());
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariableBoxed(game, *coins).get(), held.get());
    // The keys reach the registry through the lookup it installs.
    EXPECT_EQ(coins->GetGlobal(game).get(), held.get());
}

TEST_F(GlobalBlackboardKeeperTest, TwoKeysWithOneIdShareTheIdEntry) {
    // Another key object with the same id text "Game". The keeper tells keys apart by object, but
    // there is just one entry per id text.
    BlackboardKey* second = MakeBlackboardKey("Game", "SecondKey");
    auto* first = MakeBoard("First");
    auto* other = MakeBoard("Second");
    GlobalBlackboardKeeper::Add(game, first);
    GlobalBlackboardKeeper::Add(second, other);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), first);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(second), other);
    // The later registration took over the id entry, while each key object still leads to its own
    // board.
    EXPECT_EQ(GlobalBlackboardKeeper::Get(std::string("Game")), other);

    // Removing by key also drops the entry for its id text, even though that entry led to the
    // other board by now. The second board can then be reached only through its key object.
    GlobalBlackboardKeeper::Remove(game);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(second), other);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(std::string("Game")), nullptr);
}

TEST_F(GlobalBlackboardKeeperTest, EventsCountRegistrationsAndRemovalsOfAbsentKeys) {
    auto* board = MakeBoard("GameBoard");
    GlobalBlackboardKeeper::Add(game, board);
    GlobalBlackboardKeeper::Remove(game);
    GlobalBlackboardKeeper::Add(game, board);
    // Two registrations and one removal so far; adding the same key again after its removal counts
    // as new.
    EXPECT_EQ(events.added, 2);
    EXPECT_EQ(events.removed, 1);
    // Removing a key that was never added raises the event too, taking the count from 1 to 2.
    // Listeners must not read each removal event as the end of a registration.
    GlobalBlackboardKeeper::Remove(MakeBlackboardKey("Nothing", "Nothing"));
    EXPECT_EQ(events.removed, 2);
}

TEST_F(GlobalBlackboardKeeperTest, ADestroyedBlackboardReadsAsAMiss) {
    auto* board = MakeBoard("GameBoard");
    GlobalBlackboardKeeper::Add(game, board);
    // No Remove call follows. Both the key route and the id route must still treat a destroyed
    // board as absent and not hand it out.
    engine::Object::DestroyImmediate(board);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), nullptr);
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(std::string("Game")));
}

TEST_F(GlobalBlackboardKeeperTest, VariableConfigKeyIdAndBlackboardIdAreOneText) {
    // Two accessors read one stored text, so setting it through the config name changes the id
    // used for the blackboard as well.
    game->SetVariableConfigKeyID("Renamed");
    EXPECT_EQ(game->BlackboardID(), "Renamed");
    EXPECT_EQ(game->VariableConfigKeyID(), "Renamed");
}

// --- registration of scene blackboards

class BlackboardRegistrationTest : public GlobalBlackboardKeeperTest {
protected:
    // The default type lets tests call this without naming a board class.
    template <class Board = ListedBlackboard>
    Board* Global(const std::string& name, BlackboardKey* key, bool atAwake) {
        // The settings are made in the callback because registration at awake happens while the
        // board is being created; set afterwards, they would come too late for it.
        return MakeBoard<Board>(name, [&](Board& b) {
            b.SetIsGlobal(true);
            b.SetGlobalAtAwake(atAwake);
            b.SetBlackboardKey(key);
        });
    }
};

TEST_F(BlackboardRegistrationTest, GlobalAtAwakeRegistersAndBuildsAtCreationOthersAtTheFirstFrame) {
    BlackboardKey* late = MakeBlackboardKey("Late", "LateKey");
    auto* early = Global("Early", game, true);
    auto* lateBoard = Global("LateBoard", late, false);
    // Without any frame having run, the early board is registered, initialised and has its
    // overrides applied, so whoever finds it can use it at once.
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), early);
    EXPECT_TRUE(early->IsInitialized());
    EXPECT_TRUE(early->IsOverridesApplied());
    EXPECT_EQ(GlobalBlackboardKeeper::Get(late), nullptr);
    EXPECT_FALSE(lateBoard->IsInitialized());

    // The late board is registered in this first frame but stays uninitialised: for it,
    // registering and building are separate steps.
    engine::Application::Step(0.01f);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(late), lateBoard);
    EXPECT_FALSE(lateBoard->IsInitialized());
    // One event for each board: the frame did not register the early board a second time.
    EXPECT_EQ(events.added, 2);
}

TEST_F(BlackboardRegistrationTest, AConfigurableBlackboardMayInitialiseAtCreationBeforeRegistering) {
    auto* board = MakeBoard<ConfigurableBlackboard>("Config", [&](ConfigurableBlackboard& b) {
        b.SetIsGlobal(true);
        b.SetBlackboardKey(game);
        // Initialising at awake and registering at awake are independent settings. Only the first
        // is switched on here, so the board is ready right after creation but not yet in the
        // registry.
        b.SetInitializeAtAwake(true);
        b.SetHandleReadAfterInitialize(true);
    });
    EXPECT_TRUE(board->IsInitialized());
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), nullptr);
}

TEST_F(BlackboardRegistrationTest, ADestroyedBlackboardRemovesOnlyItsOwnRegistration) {
    auto* first = Global("First", game, true);
    // The second board takes over the key, and the first remains alive without being the
    // registered one.
    auto* replacement = Global("Replacement", game, true);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), replacement);

    // Destroying the scene object takes the board component with it. The board must check that the
    // key still leads to itself before removing anything; otherwise it would throw out its
    // replacement.
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), replacement);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(std::string("Game")), replacement);
    // No removal event either, since the registration under the key has not ended.
    EXPECT_EQ(events.removed, 0);

    // This board does own the registration, so its end clears the key and raises the one removal
    // event.
    engine::Object::DestroyImmediate(replacement->sceneObject());
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), nullptr);
    EXPECT_EQ(events.removed, 1);
}

TEST_F(BlackboardRegistrationTest, AKeyOfTheSameIdKeepsItsIdEntryWhenTheFirstIsDestroyed) {
    // Different key objects with the same id "Game". The second registration takes the id entry,
    // while the first keeps its entry by key object.
    BlackboardKey* twin = MakeBlackboardKey("Game", "TwinKey");
    auto* first = Global("First", game, true);
    auto* second = Global("Second", twin, true);
    // Only the first board's key entry may go. This differs from a direct Remove call on the
    // keeper, which drops the id entry whichever board it leads to.
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(GlobalBlackboardKeeper::Get(game), nullptr);
    EXPECT_EQ(GlobalBlackboardKeeper::Get(std::string("Game")), second);
}

TEST_F(BlackboardRegistrationTest, AGlobalBlackboardWithoutAKeyIsAConfigurationError) {
    // Opened before the board is made, because registration at awake logs its error during
    // creation.
    LogCapture log;
    auto* board = Global("Keyless", nullptr, true);
    // The missing key is reported once and the board goes on existing, just without being
    // registered.
    EXPECT_FALSE(board->IsRegisteredToGlobal());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

} // namespace
} // namespace kestrun
