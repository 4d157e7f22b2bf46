// Key lists of finder setups and the global finders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/finders/global_variable_finder.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "blackboard_test_support.h"
#include "variable_finder_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test_support::FakeActor;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;

// Keeps the order of the list, because the order in which keys are merged is part of what the
// tests compare.
std::vector<std::string> Ids(const std::vector<KeyListSetup::KeyRef>& keys) {
    std::vector<std::string> ids;
    for (const auto& key : keys) ids.push_back(key->OwnID());
    return ids;
}

TEST(KeyListSetupTest, KeysFollowTheListFlags) {
    auto* list = engine::DataAsset::Create<CVKList>();
    list->Keys() = {MakeKey<intCVK>("listed")};
    struct Case {
        bool fromList;
        bool merge;
        std::vector<std::string> ids;
    };
    // The flag for the list decides first: without it the merge flag has no effect and the setup's
    // own keys are used. With it the listed keys replace the own ones, or follow them when merging
    // is on, as in "own", "listed".
    const Case cases[] = {
        {false, false, {"own"}},
        {false, true, {"own"}},
        {true, false, {"listed"}},
        {true, true, {"own", "listed"}},
    };
    for (const Case& c : cases) {
        KeyListSetup setup;
        setup.FromCVKList = c.fromList;
        setup.MergeLists = c.merge;
        setup.cvkList_ = list;
        setup.selfKeys_ = {MakeKey<intCVK>("own")};
        EXPECT_EQ(Ids(setup.Keys()), c.ids);
        EXPECT_EQ(Ids(setup.Keys()), c.ids); // a second read appends nothing
    }
    // Asking for keys from a list asset that was never set gives an empty list and not a failure.
    KeyListSetup withoutAsset;
    withoutAsset.FromCVKList = true;
    EXPECT_TRUE(withoutAsset.Keys().empty());
}

TEST(KeyListSetupTest, MergeListsShowsOnlyWhereItActs) {
    GlobalVariableFindSetup setup;
    EXPECT_FALSE(setup.ShowMergeLists());
    // Merging matters only when keys come from a list asset, so the option appears with this flag.
    setup.FromCVKList = true;
    EXPECT_TRUE(setup.ShowMergeLists());
    // A setup that serves any key uses no key list, so the merge option is hidden again although
    // the list flag is still set.
    setup.CheckForAnything = true;
    EXPECT_FALSE(setup.ShowMergeLists());
}

// The two blackboards registered as globals, and an asking one whose global finder is set up per case.
class GlobalVariableFinderTest : public test_support::TwoBlackboardsTest {
protected:
    // Name and id are the same text, so a log message that names the key shows the id given here.
    BlackboardKey* Key(const std::string& id) {
        auto* key = engine::DataAsset::Create<BlackboardKey>();
        key->SetVariableConfigKeyID(id);
        key->SetName(id);
        return key;
    }
    // A setup that serves just the given keys from the blackboard registered under the key.
    GlobalVariableFindSetup Listed(BlackboardKey* key, std::vector<KeyListSetup::KeyRef> keys) {
        GlobalVariableFindSetup setup;
        setup.BlackboardKey = key;
        setup.selfKeys_ = std::move(keys);
        return setup;
    }
    // A setup that serves whatever its blackboard holds, without a list of keys.
    GlobalVariableFindSetup Anything(BlackboardKey* key) {
        GlobalVariableFindSetup setup;
        setup.BlackboardKey = key;
        setup.CheckForAnything = true;
        return setup;
    }
    ListedBlackboard* Asking(std::vector<GlobalVariableFindSetup> setups) {
        // The finder is added and filled in the callback, so it is already in the board's list
        // when the board initialises its finders.
        return MakeBoard("Asking", [&](ListedBlackboard& b) {
            // Placed on the board's own scene object, so destroying that object at the end of a
            // case removes the finder too.
            auto* finder = b.sceneObject()->AddComponent<GlobalVariableFinder>();
            finder->Setups() = std::move(setups);
            b.VariableFinders().push_back(finder);
        });
    }

    BlackboardKey* firstKey = Key("First");
    BlackboardKey* secondKey = Key("Second");

    // The first board holds speed but no coins, the second holds both. The expected results below
    // rest on this difference.
    void SetUp() override {
        GlobalBlackboardKeeper::Add(firstKey, first);
        GlobalBlackboardKeeper::Add(secondKey, second);
    }
};

TEST_F(GlobalVariableFinderTest, ServesByTheSetupsInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<GlobalVariableFindSetup> setups;
        bool speedFound;
        // The exact variable expected for speed, which tells which of the two boards served it;
        // null when nothing should be found.
        const IVariable<>* speedVariable;
        bool coinsFound;
    };
    // A listed key goes before setups that take anything, whatever their order: in the second case
    // speed comes from the second board although a take-anything setup stands first. A listed key
    // also stays with its blackboard: in the fourth case coins are listed for the first board,
    // which lacks them, so they are not found although the second board has them. Among
    // take-anything setups the first that holds the key wins, and a miss goes on to the next:
    // speed from the first board, coins from the second.
    const std::vector<Case> cases = {
        {"no setups", {}, false, nullptr, false},
        {"listed key from its blackboard",
         {Anything(firstKey), Listed(secondKey, {speed})},
         true,
         secondSpeed.get(),
         false},
        {"first of two check-for-anything", {Anything(firstKey), Anything(secondKey)}, true, firstSpeed.get(), true},
        {"listed key its blackboard lacks is not found",
         {Listed(firstKey, {coins}), Anything(secondKey)},
         true,
         secondSpeed.get(),
         false},
        {"check-for-anything ignores its key list",
         {[&] {
             auto setup = Anything(firstKey);
             // Coins are listed on a setup that takes anything. The list is ignored and the first
             // board holds no coins, so only speed is found.
             setup.selfKeys_ = {coins};
             return setup;
         }()},
         true,
         firstSpeed.get(),
         false},
        {"unregistered blackboard", {Anything(Key("Nowhere")), Listed(Key("Gone"), {coins})}, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* asking = Asking(c.setups);
        // Some cases miss on purpose, and the Get calls then log errors; the capture takes them
        // in.
        LogCapture log;
        // With true the question includes the finders. With false it would cover only the asking
        // board's own entries, which are empty here.
        EXPECT_EQ(asking->HasKey(*speed, true), c.speedFound);
        EXPECT_EQ(asking->HasKey(*coins, true), c.coinsFound);
        EXPECT_EQ(asking->Get(*speed, false).get(), c.speedVariable);
        EXPECT_EQ(asking->Get(*coins, false) != nullptr, c.coinsFound);
        // Each case gets a board of its own, so nothing from one set of finders reaches the next.
        engine::Object::DestroyImmediate(asking->sceneObject());
    }
}

// A fetch through a key that names no registered blackboard says which key,
// then the asking blackboard logs its own miss.
TEST_F(GlobalVariableFinderTest, AnUnregisteredBlackboardKeyIsNamedBeforeTheAskersMiss) {
    auto* asking = Asking({Listed(Key("Gone"), {coins})});
    LogCapture log;
    EXPECT_EQ(asking->Get(*coins, false), nullptr);
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "VariableFinder: no global blackboard is registered under BlackboardKey = Gone");
    // Finding the text at position 0 makes this a check of the beginning only; the rest of the
    // message is left open.
    EXPECT_EQ(errors[1].rfind("Key = coins not contained in Asking", 0), 0u) << errors[1];
}

TEST_F(GlobalVariableFinderTest, AFoundVariableIsTheServingBlackboardsObject) {
    auto* asking = Asking({Anything(secondKey)});
    // Writes through the variable that the asking board returned. The serving board then reads 21,
    // so both use one object and a write by the asker is seen by all who share it.
    asking->Get(*coins, false)->SetValue(21);
    EXPECT_EQ(second->Get(*coins, false)->Value(), 21);
    EXPECT_FALSE(asking->HasKey(*coins, false)); // nothing was copied in
}

TEST_F(GlobalVariableFinderTest, AFinderIsAskedOnlyAfterItsBlackboardInitialisedIt) {
    // This finder is in no board's finder list, so nothing initialises it until the test does.
    GlobalVariableFinder* finder = engine::SceneObject::Create("Loose")->AddComponent<GlobalVariableFinder>();
    finder->Setups() = {Anything(secondKey)};
    std::shared_ptr<IVariable<int>> found;
    // The setup is complete and its blackboard registered, and still the answer is no: before
    // initialisation a finder serves nothing.
    EXPECT_FALSE(finder->FindVariable(*first, *coins, found));
    EXPECT_FALSE(finder->CanFindVariable(*first, *coins));
    finder->InitializeIfNot();
    EXPECT_TRUE(finder->FindVariable(*first, *coins, found));
    EXPECT_EQ(found.get(), secondCoins.get());
}

TEST_F(GlobalVariableFinderTest, ABlackboardRegisteredAfterInitialisationIsFound) {
    BlackboardKey* lateKey = Key("Late");
    auto* asking = Asking({Listed(lateKey, {coins})});
    // The first question is asked while the key leads nowhere, so the finder has already run once
    // without success.
    EXPECT_FALSE(asking->HasKey(*coins, true));
    // The second board gets a further key. The finder finds it without being initialised again, so
    // the board behind a key must be looked up at each question and not once at the start.
    GlobalBlackboardKeeper::Add(lateKey, second);
    EXPECT_EQ(asking->Get(*coins, false).get(), secondCoins.get());
}

TEST_F(GlobalVariableFinderTest, TheAskingBlackboardIsPassedOverAndTheNextFinderAsked) {
    // Both setups point to the key that will shortly lead back to the asking board: one lists
    // coins, the other takes anything.
    auto* asking = Asking({Listed(firstKey, {coins}), Anything(firstKey)});
    auto* next = asking->sceneObject()->AddComponent<GlobalVariableFinder>();
    next->Setups() = {Anything(secondKey)};
    asking->VariableFinders().push_back(next);
    // Replaces the first board under this key by the asking board itself. The board could not be
    // registered earlier, as it has to exist first.
    GlobalBlackboardKeeper::Add(firstKey, asking);

    LogCapture log;
    // The first finder has only the asker to offer and passes. The question then moves on to the
    // second finder, which serves coins from the second board, without any message.
    EXPECT_EQ(asking->Get(*coins, false).get(), secondCoins.get());
    EXPECT_TRUE(asking->HasKey(*coins, true));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GlobalVariableFinderTest, FromActorAsksTheBlackboardOfTheActorHeldNow) {
    auto* actorKey = MakeKey<ActorVariableKey>("player");
    auto* hero = engine::SceneObject::Create("Hero")->AddComponent<FakeActor>();
    auto* villain = engine::SceneObject::Create("Villain")->AddComponent<FakeActor>();
    hero->blackboard = first;
    villain->blackboard = second;
    // Kept by the test, so the actor can be changed later while the setup and the finder stay as
    // they are.
    auto actorVariable = Holding(ActorValue(hero));
    BlackboardKey* gameKey = Key("Game");
    // The game board holds nothing but the actor variable. Any speed or coins found must therefore
    // come from the actor's blackboard and not from this one.
    auto* game = MakeBoard("Game", [&](ListedBlackboard& b) { b.Add(*actorKey, actorVariable); });
    GlobalBlackboardKeeper::Add(gameKey, game);

    GlobalVariableFindSetup setup = Anything(gameKey);
    setup.FromActor = true;
    setup.FromActorCVK = actorKey;
    auto* asking = Asking({setup});
    EXPECT_EQ(asking->Get(*speed, false).get(), firstSpeed.get());
    EXPECT_FALSE(asking->HasKey(*coins, true));

    // Only the value of the actor variable changes. The next question already goes to the other
    // actor's board, so the finder must not keep the board it found before.
    actorVariable->SetValue(ActorValue(villain));
    EXPECT_EQ(asking->Get(*speed, false).get(), secondSpeed.get());
    EXPECT_TRUE(asking->HasKey(*coins, true));

    // With no actor held there is no blackboard to ask, and the answer is a plain no.
    actorVariable->SetValue(ActorValue());
    LogCapture log;
    EXPECT_FALSE(asking->HasKey(*speed, true));
}

TEST_F(GlobalVariableFinderTest, AnActorWhoseBlackboardIsTheAskerAnswersNo) {
    auto* actorKey = MakeKey<ActorVariableKey>("player");
    auto* self = engine::SceneObject::Create("Self")->AddComponent<FakeActor>();
    BlackboardKey* gameKey = Key("Game");
    auto* game = MakeBoard("Game", [&](ListedBlackboard& b) { b.Add(*actorKey, Holding(ActorValue(self))); });
    GlobalBlackboardKeeper::Add(gameKey, game);
    GlobalVariableFindSetup setup = Anything(gameKey);
    setup.FromActor = true;
    setup.FromActorCVK = actorKey;
    auto* asking = Asking({setup});
    // Set after the asking board exists, which closes the loop: the finder goes from the game
    // board to the actor and from there back to the asker.
    self->blackboard = asking;

    LogCapture log;
    EXPECT_FALSE(asking->HasKey(*speed, true));
    // Meeting the asker again counts as not found and is no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(GlobalVariableFinderTest, FinderChainsThatLeadBackAreCut) {
    // Ring asks Back for anything and Back asks Ring: a key neither holds.
    BlackboardKey* ringKey = Key("Ring");
    BlackboardKey* backKey = Key("Back");
    // The board behind this key does not exist yet. That is fine, because the key is resolved when
    // a question is asked.
    auto* ring = Asking({Anything(backKey)});
    auto* back = Asking({Anything(ringKey)});
    GlobalBlackboardKeeper::Add(ringKey, ring);
    GlobalBlackboardKeeper::Add(backKey, back);

    LogCapture log;
    // Ring asks Back, whose finder asks Ring again. Without a stop the two would call each other
    // without end, so this test also fails if the call never returns.
    EXPECT_FALSE(ring->HasKey(*coins, true));
    EXPECT_EQ(ring->Get(*coins, false), nullptr);
    // Both boards are named Asking, so the message fits whichever of them noticed the loop.
    EXPECT_TRUE(log.Contains("Variable finders of Asking lead back to it for key coins"));
}

TEST_F(GlobalVariableFinderTest, TheAssetFinderServesEveryBlackboardFromOneTable) {
    auto* asset = engine::DataAsset::Create<SOGlobalVariableFinder>();
    asset->Setups() = {Listed(secondKey, {coins})};
    // The asset is in no board's finder list here, so the test takes over the initialising.
    asset->InitializeIfNot();
    std::shared_ptr<IVariable<int>> found;
    EXPECT_TRUE(asset->FindVariable(*first, *coins, found));
    EXPECT_EQ(found.get(), secondCoins.get());
    // The table leads coins to the second board. For the first board that is an answer, for the
    // second it is the asker itself and so a miss, though both use the same asset.
    EXPECT_FALSE(asset->FindVariable(*second, *coins, found)); // the asker itself
    // The pointer still held the variable from the successful call before, so null shows that a
    // miss clears the output.
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(asset->CanFindVariable(*first, *coins));
}

} // namespace
} // namespace kestrun
