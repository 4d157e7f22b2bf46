// The remote value path: the five ad settings fetched through the
// mediation provider (authored values kept without remote values, the
// banner flag inverted twice), published in the console, the container
// told to load, names nothing asked for reported, and a remote value
// reaching the interstitial rule at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ads/rule_world.h"
#include "game/services/remote/console/developer_console.h"
#include "game/services/remote/containers/direct_max_remote_data_container.h"
#include "game/services/remote/containers/vorn_suite_remote_data_container.h"
#include "game/services/remote/states/remote_config_states.h"
#include "game/services/remote/values/remote_value_file.h"

namespace game::test {
namespace {

// Follows a remote setting from JSON text to the variables that decide on interstitials. The
// constructor authors the settings, points the state's references at those same keys and enters
// the state. A test then installs a JSON text if it needs one and calls InitializeRemoteData,
// which asks for each setting with the variable's present value as the fallback. The install has
// to come first, because a run only sees the values installed by then. The later tests add the
// console, which edits the same variables, and a container that loads its own keys in the same
// run.
struct RemotePath : RuleWorld, testing::Test {
    kestrun::boolCVK* bannersEnabled = MakeKey<kestrun::boolCVK>("BannersEnabled");
    VornSuiteRemoteConfigState* state =
        engine::SceneObject::Create("RemoteConfig")->AddComponent<VornSuiteRemoteConfigState>();

    // The state shares the rule's variables: the authored durations are the rule's.
    RemotePath() {
        Put(bannersEnabled, true);
        Put(adFree, 30.0f);
        Put(afterRV, 20.0f);
        Put(firstLaunch, 60.0f);
        Put(minLevel, 2);
        state->AdFreeDuration().Key = adFree;
        state->RewardVideoInterstitialTimer().Key = afterRV;
        state->FirstLaunchAdFreeDuration().Key = firstLaunch;
        state->MinLevelIndex().Key = minLevel;
        state->BannersEnabled().Key = bannersEnabled;
        state->CheckoutEnter(actor);
    }
    // No file is read here. The text is the whole content, and "remote.json" is only the name that
    // appears in messages.
    static void Remote(const std::string& json) { RemoteValues::Install(RemoteValueFile::FromText(json, "remote.json")); }
};

TEST_F(RemotePath, WithoutRemoteValuesTheAuthoredSettingsStayAndTheBannerFlagComesBackUnchanged) {
    engine::LogCapture log;
    state->InitializeRemoteData();
    // The setting is stored as enabled but requested as disabled: true goes out as a fallback of
    // false, false comes back, and it is stored as true. With only one of the two inversions the
    // flag would flip on each run.
    EXPECT_TRUE(Read(bannersEnabled));
    EXPECT_FLOAT_EQ(Read(adFree), 30.0f);
    EXPECT_FLOAT_EQ(Read(afterRV), 20.0f);
    EXPECT_FLOAT_EQ(Read(firstLaunch), 60.0f);
    EXPECT_EQ(Read(minLevel), 2);
    const Lines lines = log.Texts();
    // Guards the indexing below. Only the first three lines are pinned by position; the later
    // request is looked up wherever it stands.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Initializing Vorn Remote Data...");
    EXPECT_EQ(lines[1], "DEFAULT REMOTE DATA LOADED");
    EXPECT_EQ(lines[2], "KEST_VORNSUITE : Loading remote data, bannersDisabled");
    EXPECT_TRUE(log.Contains("KEST_VORNSUITE : Loading remote data, interstitialStartTimer"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // Repeats the run from the other value, since a state that simply wrote true would have passed
    // the first half.
    Put(bannersEnabled, false);
    state->InitializeRemoteData();
    EXPECT_FALSE(Read(bannersEnabled)) << "false stays false too";
}

TEST_F(RemotePath, RemoteValuesReplaceTheSettingsAndBannersDisabledTurnsBannersOff) {
    Remote(R"({"bannersDisabled": true, "interstitialTimer": 45, "interstitialStartLevel": 4,
               "rvInterstitialTimer": 15.5, "interstitialStartTimer": 0})");
    state->InitializeRemoteData();
    EXPECT_FALSE(Read(bannersEnabled));
    // The JSON holds the whole number 45 while the variable is a float, so whole numbers have to
    // be accepted for float settings.
    EXPECT_FLOAT_EQ(Read(adFree), 45.0f);
    EXPECT_EQ(Read(minLevel), 4);
    EXPECT_FLOAT_EQ(Read(afterRV), 15.5f);
    // Zero is a real remote value and replaces the authored 60. It must not be taken for "no
    // value".
    EXPECT_FLOAT_EQ(Read(firstLaunch), 0.0f);
}

TEST_F(RemotePath, TheConsoleEntryReadsAndWritesTheVariablesAndBannersDisabledIsTheInverse) {
    state->InitializeRemoteData();
    // The second run is deliberate: publishing must not depend on InitializeRemoteData being
    // called once. The size check also protects the access to entry 0 further down.
    state->InitializeRemoteData();
    ASSERT_EQ(DeveloperConsole::Containers().size(), 1u) << "a second run publishes no second entry";
    VornAdRemoteConfigData* data = state->ConsoleData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->BannersDisabled());
    // The console data keeps no flag of its own. The setter writes the inverse into BannersEnabled
    // and the getter inverts it again on reading, so the two cannot drift apart.
    data->SetBannersDisabled(true);
    EXPECT_FALSE(Read(bannersEnabled));
    EXPECT_TRUE(data->BannersDisabled());
    const auto options = DeveloperConsole::Containers()[0]->Options();
    Lines names;
    for (const auto& option : options) names.push_back(option->Name);
    // The order matters as well as the names, because the options are addressed by index below: 0
    // is the interval held in adFree, 4 the inverted banner flag.
    EXPECT_EQ(names, Lines({"MinInterstitialInterval", "RVInterstitialTimer", "InterstitialStartTimer",
                            "InterstitialStartLevel", "BannersDisabled"}));
    options[0]->SetBoxed(engine::Boxed::Of(12.0f));
    EXPECT_FLOAT_EQ(Read(adFree), 12.0f);
    // Writing false to "BannersDisabled" has to undo the true set above, so the inversion also
    // applies to edits made through an option.
    options[4]->SetBoxed(engine::Boxed::Of(false));
    EXPECT_TRUE(Read(bannersEnabled));
}

TEST_F(RemotePath, AConsoleEditOrARemoteValueReachesTheInterstitialRuleAtOnce) {
    // With 20 seconds elapsed, the authored limit of 30 blocks the interstitial and the remote
    // limit of 15 lets it through. Enter runs only once, so the later changes must come from the
    // rule reacting to its variables.
    Put(adFreeElapsed, 20.0f);
    Enter();
    ASSERT_FALSE(Read(shouldShow)) << "20 of 30 s";
    Remote(R"({"interstitialTimer": 15})");
    state->InitializeRemoteData();
    EXPECT_TRUE(Read(shouldShow));
    // Raising the start level withdraws canShow, again without entering the rule a second time.
    state->ConsoleData()->SetInterstitialStartLevel(9);
    EXPECT_FALSE(Read(canShow));
}

TEST_F(RemotePath, TheContainerLoadsAndNamesNoSettingOrKeyAsksForAreReported) {
    auto* variation = MakeKey<kestrun::intCVK>("LevelVariation");
    auto* remoteKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    remoteKey->SetVariableConfigKeyID("Remote");
    // The container finds its blackboard through the global keeper by this ID. Registering the
    // fixture's own board lets the test read the loaded value from the board it already has.
    kestrun::GlobalBlackboardKeeper::Add(remoteKey, board);
    auto* container = engine::SceneObject::Create("Container")->AddComponent<DirectMaxRemoteDataContainer>();
    container->SetBlackboardKey(remoteKey);
    container->RemoteDataKeys() = {variation};
    state->SetRemoteDataContainer(container);
    // One name for each outcome: LevelVariation is asked for by the container, interstitialTimer
    // by the state, and bannerDisabled, which lacks an "s", by neither.
    Remote(R"({"LevelVariation": 3, "interstitialTimer": 45, "bannerDisabled": true})");
    engine::LogCapture log;
    state->InitializeRemoteData();
    EXPECT_EQ(variation->Get(board)->Value(), 3);
    // Only the misspelt name may appear. LevelVariation is missing from the warning because the
    // container has made its requests before the unasked names are reported; the other order would
    // list it too.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              Lines({"Remote values remote.json: no remote setting or remote-data container knows \"bannerDisabled\"; "
                     "it is ignored"}));
}

TEST_F(RemotePath, TheKitStateAsksForNothingAndItsContainerOnlyFindsItsBlackboard) {
    auto* remoteKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    remoteKey->SetVariableConfigKeyID("Remote");
    kestrun::GlobalBlackboardKeeper::Add(remoteKey, board);
    auto* host = engine::SceneObject::Create("Kit");
    auto* container = host->AddComponent<VornKitRemoteDataContainerMono>();
    container->SetBlackboardKey(remoteKey);
    auto* kit = host->AddComponent<VornKitRemoteConfigState>();
    kit->AdFreeDuration().Key = adFree;
    kit->BannersEnabled().Key = bannersEnabled;
    kit->SetRemoteDataContainer(container);
    kit->CheckoutEnter(actor);
    // Both installed values differ from the authored ones, so a request made by mistake would show
    // up as 45 seconds or as banners turned off.
    Remote(R"({"interstitialTimer": 45, "bannersDisabled": true})");
    engine::LogCapture log;
    kit->InitializeRemoteData();
    EXPECT_FLOAT_EQ(Read(adFree), 30.0f);
    EXPECT_TRUE(Read(bannersEnabled));
    // The container's load still runs and resolves its blackboard, although no remote value is
    // fetched.
    EXPECT_EQ(container->Blackboard(), board);
    EXPECT_FALSE(log.ContainsSubstring("Loading remote data")) << "no request";
    EXPECT_EQ(DeveloperConsole::Containers().size(), 1u) << "its settings are still published";
}

} // namespace
} // namespace game::test
