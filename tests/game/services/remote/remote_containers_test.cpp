// The remote-data containers: values set or created in the global
// blackboard (keeping authored values the remote service does not have),
// one console option per key, the analytics custom dimensions, the view's
// fields bound by name, and the loads that stop part way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ads/ads_test_support.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/core/typed_variable.h"
#include "game/services/remote/console/developer_console.h"
#include "game/services/remote/containers/direct_max_remote_data_container.h"
#include "game/services/remote/containers/vorn_suite_remote_data_container.h"
#include "game/services/remote/values/remote_value_file.h"

namespace game::test {
namespace {

// Loads lists of keys into a blackboard and checks the places a load reaches: the variables, the
// console and the analytics dimensions. The fixture registers its board under the ID "Remote",
// which is how a container finds it, and provides keys of three value types. A test sets the
// container's blackboard key, its key list and any dimensions or view before calling
// LoadRemoteData. The mediation container handles its keys and then sends its dimensions. The
// suite container also binds the fields of a view to the loaded keys, and gives up part way when
// IDs clash or a field finds no key.
struct Containers : testing::Test {
    kestrun::BlackboardKey* remoteKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    engine::SceneObject* host = engine::SceneObject::Create("Remote");
    kestrun::VariableBlackboard* board = host->AddComponent<kestrun::VariableBlackboard>();
    kestrun::intCVK* variation = MakeKey<kestrun::intCVK>("LevelVariation");
    kestrun::boolCVK* mapEnabled = MakeKey<kestrun::boolCVK>("MapEnabled");
    kestrun::floatCVK* speed = MakeKey<kestrun::floatCVK>("Speed");
    std::shared_ptr<FakeAnalyticsSdk> analytics = std::make_shared<FakeAnalyticsSdk>();

    Containers() {
        remoteKey->SetVariableConfigKeyID("Remote");
        kestrun::GlobalBlackboardKeeper::Add(remoteKey, board);
        // The fixture keeps its own pointer to the fake, so a test can read the recorded calls
        // after the code under test has gone through SdkServices.
        SdkServices::InstallAnalytics(analytics);
    }
    template <class Key, class T>
    void Put(Key* key, T value) {
        // Creates the variable if the board lacks it. A test that skips Put for a key therefore
        // starts with no variable at all, which is how creation is tested.
        board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
    }
    template <class Key>
    typename Key::ValueT Read(Key* key) {
        // Dereferences the variable directly, so the key must already have one on the board, from
        // Put or from a load.
        return key->Get(board)->Value();
    }
    static void Remote(const std::string& json) { RemoteValues::Install(RemoteValueFile::FromText(json, "remote.json")); }
};

TEST_F(Containers, TheMediationContainerSetsOrCreatesEachKeyAndKeepsWhatTheRemoteServiceLacks) {
    Put(mapEnabled, true);
    Put(speed, 2.5f);
    // LevelVariation has a remote value but no variable yet; the other two have variables but no
    // remote value. One load covers both directions.
    Remote(R"({"LevelVariation": 2})");
    auto* container = host->AddComponent<DirectMaxRemoteDataContainer>();
    container->SetBlackboardKey(remoteKey);
    container->RemoteDataKeys() = {variation, mapEnabled, speed};
    engine::LogCapture log;
    container->LoadRemoteData();
    EXPECT_EQ(Read(variation), 2) << "created with the remote value";
    EXPECT_TRUE(Read(mapEnabled)) << "an authored value is kept, not reset to false";
    EXPECT_FLOAT_EQ(Read(speed), 2.5f);
    EXPECT_TRUE(log.Contains("KEST_VORNSUITE: LoadRemoteData running for Vorn Suite"));

    // Three options for one remote value: an option is made for each key in the list, whether or
    // not the service answered for it.
    ASSERT_EQ(DeveloperConsole::Options().size(), 3u);
    kestrun::ConsoleOptionDefinition* option = DeveloperConsole::FindOption("LevelVariation");
    ASSERT_NE(option, nullptr);
    option->SetBoxed(engine::Boxed::Of(5));
    EXPECT_EQ(Read(variation), 5) << "the console edits the variable itself";
    EXPECT_TRUE(analytics->Calls().empty()) << "no dimension key set";
}

TEST_F(Containers, EachSetDimensionIsSentOnceAsTheKeysIdAndItsSafeText) {
    Put(variation, 3);
    Put(mapEnabled, true);
    Put(speed, 3.99f);
    auto* container = host->AddComponent<DirectMaxRemoteDataContainer>();
    container->SetBlackboardKey(remoteKey);
    // The slot number picks the SDK call, so 1 becomes SetCustomDimension01. The key list stays
    // empty in this test, which shows that a dimension's variable need not be one of the loaded
    // keys.
    container->SetDimension(1, remoteKey, speed);
    container->SetDimension(2, remoteKey, variation);
    container->SetDimension(3, remoteKey, mapEnabled);
    container->LoadRemoteData();
    // The text is the key's ID, an underscore and the value. The float 3.99 is floored to 3,
    // giving "Speed_3", and the bool is written as "True".
    EXPECT_EQ(analytics->Calls(), Lines({"SetCustomDimension01(Speed_3)", "SetCustomDimension02(LevelVariation_3)",
                                         "SetCustomDimension03(MapEnabled_True)"}));
}

TEST(GetSafeStringTest, AFloatIsFlooredAnyOtherValueIsItsOwnText) {
    // The negative case tells flooring from truncation: -0.5 becomes -1, not 0. Negative zero must
    // lose its sign, and 1e10, which does not fit a 32-bit int, must be written out without an
    // exponent.
    const std::pair<float, const char*> floats[] = {{2.7f, "2"}, {-0.5f, "-1"}, {3.99f, "3"}, {0.0f, "0"},
                                                    {-0.0f, "0"}, {5.0f, "5"}, {-2.0f, "-2"}, {1e10f, "10000000000"}};
    for (auto [value, text] : floats) {
        kestrun::CustomVariable<float> variable;
        variable.SetValue(value);
        EXPECT_EQ(DirectMaxRemoteDataContainer::GetSafeString(variable), text) << value;
    }
    kestrun::CustomVariable<int> count;
    count.SetValue(-3);
    EXPECT_EQ(DirectMaxRemoteDataContainer::GetSafeString(count), "-3");
}

TEST_F(Containers, WithoutItsGlobalBlackboardALoadStopsBeforeAnyKeyButAnEmptyListStillRunsItsHook) {
    auto* missingKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    missingKey->SetVariableConfigKeyID("Elsewhere");
    auto* container = host->AddComponent<DirectMaxRemoteDataContainer>();
    container->SetBlackboardKey(missingKey);
    container->RemoteDataKeys() = {variation};
    // The dimension and its variable are both ready, so the missing analytics call below can only
    // come from the load stopping early.
    container->SetDimension(1, remoteKey, variation);
    Put(variation, 1);
    engine::LogCapture log;
    container->LoadRemoteData();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"KEST_VORNSUITE: no global blackboard is registered under Elsewhere; the remote data are not loaded"}));
    EXPECT_TRUE(DeveloperConsole::Options().empty());
    EXPECT_TRUE(analytics->Calls().empty());

    // The same container now finds its board but has no keys. The dimension is still sent, so that
    // step belongs to the load as a whole and not to the handling of a key.
    container->SetBlackboardKey(remoteKey);
    container->RemoteDataKeys().clear();
    container->LoadRemoteData();
    EXPECT_EQ(analytics->Calls(), Lines({"SetCustomDimension01(LevelVariation_1)"}));
}

TEST_F(Containers, TheSuiteContainerBindsTheViewFieldToTheKeyOfItsName) {
    Remote(R"({"LevelVariation": 4})");
    auto* container = host->AddComponent<VornSuiteRemoteDataContainerMono>();
    auto view = std::make_shared<LevelVariationRemoteDataView>();
    container->SetBlackboardKey(remoteKey);
    container->SetView(view);
    // The key without a view field comes first, so binding by position would pair the int field
    // with the bool key. The match has to go by name.
    container->RemoteDataKeys() = {mapEnabled, variation};
    engine::LogCapture log;
    container->LoadRemoteData();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    ASSERT_NE(view->LevelVariation_Var, nullptr);
    // The field points at the board's own variable and holds no copy. That is why the view reads
    // the loaded 4, and why setting 1 through the view shows up on the board.
    EXPECT_EQ(view->LevelVariation_Var, variation->Get(board));
    EXPECT_EQ(view->LevelVariation(), 4);
    view->SetLevelVariation(1);
    EXPECT_EQ(Read(variation), 1);
    ASSERT_EQ(DeveloperConsole::Containers().size(), 1u);
    EXPECT_EQ(DeveloperConsole::Containers()[0], view);
    // Two keys were loaded but one option is listed: the view is what gets published here, and it
    // exposes only the key it has a field for.
    EXPECT_EQ(DeveloperConsole::Options().size(), 1u) << "the options of the view's keys";
    // Each "_Var" is removed, not just the one at the end: "Level_VarVariation_Var" loses the one
    // after "Level" and the last one, leaving "LevelVariation".
    EXPECT_EQ(VornSuiteRemoteDataContainerMono::RemoteNameOfField("Level_VarVariation_Var"), "LevelVariation");
}

TEST_F(Containers, TheSuiteLoadStopsAtADuplicateIdOrAViewFieldWithoutAKey) {
    Remote(R"({"LevelVariation": 4, "MapEnabled": true})");
    // A separate key asset with the same ID. Keys count as duplicates by ID, not by being the same
    // object.
    auto* twin = MakeKey<kestrun::intCVK>("LevelVariation");
    auto* container = host->AddComponent<VornSuiteRemoteDataContainerMono>();
    auto view = std::make_shared<LevelVariationRemoteDataView>();
    container->SetBlackboardKey(remoteKey);
    container->SetView(view);
    // The order carries the test: the first key is written, the twin stops the load, and
    // mapEnabled behind it is never handled.
    container->RemoteDataKeys() = {variation, twin, mapEnabled};
    engine::LogCapture log;
    container->LoadRemoteData();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"KEST_VORNSUITE: two remote keys have the ID LevelVariation; the load stops at the second"}));
    // A stopped load does not roll back. Earlier keys keep their new values, while the view is
    // neither bound nor published, since those steps come after the keys.
    EXPECT_EQ(Read(variation), 4) << "written before the stop";
    EXPECT_FALSE(board->HasKey(*mapEnabled, false)) << "not reached";
    EXPECT_EQ(view->LevelVariation_Var, nullptr);
    EXPECT_TRUE(DeveloperConsole::Containers().empty());

    log.Clear();
    // The board still holds LevelVariation from the first load, yet the field stays unmatched:
    // fields are matched against the keys in the list, not against what the board contains.
    container->RemoteDataKeys() = {mapEnabled};
    container->LoadRemoteData();
    EXPECT_TRUE(Read(mapEnabled));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"KEST_VORNSUITE: the view field LevelVariation_Var has no remote key with the ID LevelVariation; "
                     "the load stops there"}));
    EXPECT_TRUE(DeveloperConsole::Containers().empty());
}

} // namespace
} // namespace game::test
