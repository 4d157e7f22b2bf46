// Analytics per variation: the event ids, the three level moments sent
// only when online and once however often prepare is replayed, and the
// custom dimension after the remote values load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/variations/variation_analytics.h"
#include "variation_world.h"

namespace game {
namespace {

using namespace test_support;

// Three digits are a minimum width, not a limit: 7 becomes 007 and 42 becomes 042, while 1234
// keeps its four digits.
TEST(VariationAnalyticsTest, TheIdsPadTheLevelToThreeDigits) {
    EXPECT_EQ(VariationDesignEventId(1, GALevelProgressionEvents::LevelCompleted, 7),
              "SpecialProgressionEvent:Variation_1:outcome_LevelCompleted:level_007");
    EXPECT_EQ(VariationProgressionText(1, 7), "Variation_1_level_007");
    EXPECT_EQ(PaddedLevel(42), "042");
    EXPECT_EQ(PaddedLevel(1234), "1234");
}

// The double comes first among the members, so the services are in place before the sender is
// prepared and are reset only after the other members are gone. The sender reads level 7 and
// variation 1 from the board.
struct Analytics : ::testing::Test {
    VariationServicesDouble services;
    MainBoard main;
    kestrun::intCVK* levelKey = main.Put<kestrun::intCVK>("LevelCount", 7);
    kestrun::intCVK* variationKey = main.Put<kestrun::intCVK>("LevelVariation", 1);
    kestrun::EventSignalContainer<>* started = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::EventSignalContainer<>* succeed = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::EventSignalContainer<>* failed = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    SendExtraGAEventWithVariation* sender =
        engine::SceneObject::Create("Analytics")->AddComponent<SendExtraGAEventWithVariation>();

    // The bindings and signals must be set before the prepare call, because that call subscribes
    // to the signals it finds on the component.
    Analytics() {
        main.Bind(sender->LevelCountCVK, levelKey);
        main.Bind(sender->LevelVariationCVK, variationKey);
        sender->GameModeStartedSignal = started;
        sender->LevelSucceedSignal = succeed;
        sender->LevelFailedSignal = failed;
        sender->OnApplicationPrepare(false);
        sender->OnApplicationPrepare(true); // the replay subscribes nothing more
    }
};

// Each signal gives a design event followed by a progression event, whose number is the status
// enum's integer value. Six calls for three signals also prove the replayed prepare harmless: a
// second subscription would have made twelve.
TEST_F(Analytics, EachLevelMomentSendsADesignAndAProgressionEvent) {
    engine::LogCapture log;
    started->Raise();
    succeed->Raise();
    failed->Raise();
    EXPECT_EQ(services.calls, (std::vector<std::string>{
                                  "design SpecialProgressionEvent:Variation_1:outcome_LevelStarted:level_007",
                                  "progression 1 Variation_1_level_007",
                                  "design SpecialProgressionEvent:Variation_1:outcome_LevelCompleted:level_007",
                                  "progression 2 Variation_1_level_007",
                                  "design SpecialProgressionEvent:Variation_1:outcome_LevelFailed:level_007",
                                  "progression 3 Variation_1_level_007",
                              }));
    EXPECT_TRUE(log.Contains("Complete Variation_1_level_007 Level Variation = 1"));
}

TEST_F(Analytics, OfflineNothingIsSent) {
    // The network goes down after the sender has subscribed, so the empty list shows that
    // reachability is asked when a moment is sent and not when the component is prepared.
    services.online = false;
    succeed->Raise();
    EXPECT_TRUE(services.calls.empty());
}

// Answers 2 for the variation and gives the caller's fallback back for every other name, so the
// container's other values stay at their defaults.
struct RemoteValues : kestrun::IRemoteDataProvider {
    engine::Boxed GetRemoteBoxed(const std::string& name, const engine::Boxed& fallback) override {
        return name == "LevelVariation" ? engine::Boxed::Of(2) : fallback;
    }
};

// The dimension text carries the loaded 2, so the container has to fill its view before it tags
// analytics. The single recorded call shows that loading sends one dimension and no events.
TEST(KnotwardenLRDCMTest, TagsAnalyticsWithTheLoadedVariation) {
    VariationServicesDouble services;
    RemoteValues remote;
    auto* container = engine::SceneObject::Create("Remote")->AddComponent<KnotwardenLRDCM>();
    container->OnLoadRemoteData(remote);
    EXPECT_EQ(container->view.LevelVariation, 2);
    EXPECT_EQ(services.calls, std::vector<std::string>{"dimension LevelVariation_2"});
}

} // namespace
} // namespace game
