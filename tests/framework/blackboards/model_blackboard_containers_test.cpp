// The model containers of blackboards by id, their shared save file, and
// the stored form of a blackboard reference.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/code_built/configurable_blackboard.h"
#include "framework/blackboards/save_files/model_blackboard_containers.h"
#include "framework/blackboards/core/variable_blackboard_source.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SaveGameStore;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;

// Gives a new key object on each call, so two calls with the same text make two keys that are
// equal by id alone.
BlackboardKey* Key(const std::string& id) {
    auto* key = engine::DataAsset::Create<BlackboardKey>();
    key->SetVariableConfigKeyID(id);
    return key;
}

class ModelContainerTest : public ::testing::Test {
protected:
    // Saved entries outlive a test, so the file is removed first. The check that no file exists,
    // further down, depends on this.
    void SetUp() override { SaveGameStore::DeleteFile(ModelGlobalPersistentBlackboardContainer::kFileName); }

    intCVK* coins = MakeKey<intCVK>("coins");
    ModelGlobalPersistentBlackboardContainer container;
};

// The second Register uses a different key object with the same id and is still refused, so the
// container compares ids and not key objects.
TEST_F(ModelContainerTest, RegistrationConflictsAndMissesAreLoggedErrors) {
    BlackboardKey* shop = Key("Shop");
    auto* board = MakeBoard("Shop", [&](ListedBlackboard& b) { b.Add(*coins, Holding(3)); });
    LogCapture log;
    EXPECT_TRUE(container.Register(*shop, board));
    EXPECT_FALSE(container.Register(*Key("Shop"), board));
    EXPECT_EQ(container.GetBlackboard(*shop), board);
    EXPECT_EQ(container.GetVariable(*shop, *coins)->Value(), 3);
    EXPECT_EQ(container.GetVariableBoxed(*shop, *coins)->BoxedValue().Unbox<int>(), 3);
    EXPECT_TRUE(container.Unregister(*shop));
    EXPECT_FALSE(container.Unregister(*shop));
    EXPECT_EQ(container.GetBlackboard(*shop), nullptr);
    EXPECT_EQ(container.GetVariable(*shop, *coins), nullptr);
    // Four calls fail here, the repeated Register and Unregister and the two lookups after them,
    // yet three errors are expected: one of the misses returns without logging.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Blackboard with id -> Shop already exists!",
                                        "Blackboard with id -> Shop doesn't exist!", "Key Shop not found"}));
}

// An entry's name is the blackboard id and the variable id joined by an underscore. "A_B" with "C"
// and "A" with "B_C" both give "A_B_C", so the two boards use the same entry.
TEST_F(ModelContainerTest, TheSharedFileRoundTripsAndJoinedIdsShareAnEntry) {
    intCVK* bc = MakeKey<intCVK>("B_C");
    intCVK* c = MakeKey<intCVK>("C");
    auto* ab = MakeBoard("AB", [&](ListedBlackboard& b) { b.Add(*c, Holding(1)); });
    auto* a = MakeBoard("A", [&](ListedBlackboard& b) { b.Add(*bc, Holding(2)); });
    BlackboardKey* abKey = Key("A_B");
    BlackboardKey* aKey = Key("A");
    container.Register(*abKey, ab);
    container.Register(*aKey, a);

    container.WriteSpecificToFile(*abKey);
    EXPECT_TRUE(SaveGameStore::HasKey("A_B_C", ModelGlobalPersistentBlackboardContainer::kFileName));
    container.ReadSpecificFromFile(*aKey); // reads the entry the other wrote
    // Board A started with 2 and reads back the 1 that AB wrote.
    EXPECT_EQ(a->Get(*bc, false)->Value(), 1);

    // Both write the one entry, in registration order: the later wins.
    ab->Get(*c, false)->SetValue(9);
    a->Get(*bc, false)->SetValue(5);
    container.WriteToFile();
    // Sets a value that neither board wrote, so the 5 found after reading can only have come from
    // the file. It is the value of A, which was registered second and overwrote the 9.
    ab->Get(*c, false)->SetValue(0);
    container.ReadFromFile();
    EXPECT_EQ(ab->Get(*c, false)->Value(), 5);
}

// The flag sits on the blackboard's key and covers the whole board. With no other board registered
// nothing is left to write, so the file is not even created.
TEST_F(ModelContainerTest, DoNotPersistBlackboardsAreLeftOut) {
    BlackboardKey* quiet = Key("Quiet");
    quiet->SetDoNotPersist(true);
    auto* board = MakeBoard("Quiet", [&](ListedBlackboard& b) { b.Add(*coins, Holding(3)); });
    container.Register(*quiet, board);
    container.WriteToFile();
    EXPECT_FALSE(SaveGameStore::FileExists(ModelGlobalPersistentBlackboardContainer::kFileName));
}

TEST(VariableBlackboardSourceTest, ABlackboardReferenceSurvivesItsStoredForm) {
    auto* board = MakeBoard<ConfigurableBlackboard>("Stored");
    IVariableBlackboardSource source;
    source.Blackboard = board;
    source.Serialize();
    ASSERT_EQ(source.SerializedObjects().size(), 1u);

    IVariableBlackboardSource copy = source;
    // The copy takes the serialized objects along, but its pointer is cleared, so Deserialize has
    // to restore the reference from the stored form alone.
    copy.Blackboard = nullptr;
    copy.Deserialize();
    EXPECT_EQ(copy.Blackboard.get(), board);

    // A source without a blackboard must pass through both steps and still be null.
    IVariableBlackboardSource empty;
    empty.Serialize();
    empty.Deserialize();
    EXPECT_EQ(empty.Blackboard.get(), nullptr);
}

} // namespace
} // namespace kestrun
