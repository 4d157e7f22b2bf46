// The interstitial rule: the rule table, what enter does, the gaps growing
// with the unscaled frame time, the ad results that restart them, the
// first-launch wait of a new player, lost levels, and a remote write that
// re-evaluates at once.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/loop/time.h"
#include "rule_world.h"

namespace game::test {
namespace {

struct Rule : RuleWorld, testing::Test {};

// One row: a change from the player past the waits, and the answer.
struct RuleCase {
    const char* name;
    void (*change)(RuleWorld&);
    bool canShow;
    // Empty: should-show keeps the value it had (true before the change).
    std::optional<bool> shouldShow;
};

TEST_F(Rule, TheRuleTable) {
    const RuleCase cases[] = {
        {"past every wait", [](RuleWorld&) {}, true, true},
        {"disabled", [](RuleWorld& w) { w.Put(w.enabled, false); }, false, false},
        {"below the minimum level", [](RuleWorld& w) { w.Put(w.level, 1); }, false, false},
        {"at the minimum level", [](RuleWorld& w) { w.Put(w.level, 2); }, true, true},
        {"first launch not over", [](RuleWorld& w) { w.Put(w.firstLaunchElapsed, 10.0f); }, false, std::nullopt},
        {"lost, no interstitials on fails", [](RuleWorld& w) { w.Put(w.outcome, engine::Ref<kestrun::GenericKey>(w.lose)); },
         true, false},
        {"lost, on fails from 0 losses",
         [](RuleWorld& w) {
             w.Put(w.outcome, engine::Ref<kestrun::GenericKey>(w.lose));
             w.Put(w.showOnFails, true);
         },
         true, true},
        {"lost, on fails needing 1 loss",
         [](RuleWorld& w) {
             w.Put(w.outcome, engine::Ref<kestrun::GenericKey>(w.lose));
             w.Put(w.showOnFails, true);
             w.Put(w.failsNeeded, 1);
         },
         true, false},
        {"no outcome yet", [](RuleWorld& w) { w.Put(w.outcome, engine::Ref<kestrun::GenericKey>()); }, true, false},
        {"ad-free gap running", [](RuleWorld& w) { w.Put(w.adFreeElapsed, 29.0f); }, true, false},
        {"after-rewarded gap running", [](RuleWorld& w) { w.Put(w.afterRVElapsed, 29.0f); }, true, false},
    };
    for (const RuleCase& row : cases) {
        RuleWorld world;
        world.Put(world.shouldShow, true);
        world.rule->CheckoutEnter(world.actor);
        world.Put(world.afterRVElapsed, 30.0f);
        row.change(world);
        world.rule->EvaluateRule();
        EXPECT_EQ(world.Read(world.canShow), row.canShow) << row.name;
        EXPECT_EQ(world.Read(world.shouldShow), row.shouldShow.value_or(true)) << row.name;
        world.rule->CheckoutExit();
    }
}

TEST_F(Rule, EnterCountsTheFirstLaunchWaitOverForAPlayerWhoHasSeenAnAdAndStartsWithoutTheAfterRewardedGap) {
    Put(firstLaunchElapsed, 0.0f);
    Put(afterRVElapsed, 0.0f);
    Enter();
    EXPECT_FLOAT_EQ(Read(firstLaunchElapsed), 30.0f);
    EXPECT_FLOAT_EQ(Read(afterRVElapsed), 30.0f);
    EXPECT_TRUE(Read(canShow));
    EXPECT_TRUE(Read(shouldShow));
}

TEST_F(Rule, TheGapsGrowByTheUnscaledFrameTimeOnlyWhileInterstitialsMayShow) {
    Put(adFreeElapsed, 0.0f);
    Enter();
    engine::Time::SetTimeScale(0.0f);
    StepAdFrames(60);
    EXPECT_NEAR(Read(adFreeElapsed), 1.0f, 1e-3f) << "unscaled: paused time counts";
    EXPECT_FALSE(Read(shouldShow));
    Write(enabled, false);
    StepAdFrames(60);
    EXPECT_NEAR(Read(adFreeElapsed), 1.0f, 1e-3f) << "not while can-show is false";
    Write(enabled, true);
    Write(adFreeElapsed, 29.99f);
    StepAdFrames(2);
    EXPECT_TRUE(Read(shouldShow)) << "evaluated each frame once the gap is over";
    const float atDuration = Read(adFreeElapsed);
    StepAdFrames(10);
    EXPECT_FLOAT_EQ(Read(adFreeElapsed), atDuration) << "no growth past the duration";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Rule, AnInterstitialHiddenOrFailedRestartsTheAdFreeGapAndARewardedVideoTheAfterRewardedGap) {
    Enter();
    ASSERT_TRUE(Read(shouldShow));
    interstitialHidden->Raise({});
    EXPECT_FLOAT_EQ(Read(adFreeElapsed), 0.0f);
    EXPECT_FALSE(Read(shouldShow));
    Put(adFreeElapsed, 30.0f);
    rule->EvaluateRule();
    interstitialFailed->Raise({});
    EXPECT_FALSE(Read(shouldShow));
    Put(adFreeElapsed, 30.0f);
    rewardedHidden->Raise({});
    EXPECT_FLOAT_EQ(Read(afterRVElapsed), 0.0f);
    EXPECT_FALSE(Read(shouldShow));

    rule->CheckoutExit();
    Put(afterRVElapsed, 30.0f);
    interstitialHidden->Raise({});
    EXPECT_FLOAT_EQ(Read(adFreeElapsed), 30.0f) << "exit unregistered the listeners";
}

TEST_F(Rule, CanShowTurningTrueSetsTheFirstAdFlagAndForANewPlayerCountsTheAdFreeGapOver) {
    engine::LogCapture log;
    Put(seenBefore, false);
    Put(firstLaunchElapsed, 0.0f);
    Put(firstLaunch, 1.0f);
    Put(adFreeElapsed, 0.0f);
    Enter();
    EXPECT_FALSE(Read(canShow));
    // The first-launch wait passes with the frames, though can-show is still false.
    StepAdFrames(61);
    EXPECT_TRUE(Read(canShow));
    EXPECT_TRUE(Read(firstAd));
    EXPECT_FLOAT_EQ(Read(adFreeElapsed), 30.0f);
    EXPECT_TRUE(Read(shouldShow));
    EXPECT_TRUE(log.Contains("Can Show Interstitial = True"));
    Write(enabled, false);
    EXPECT_TRUE(log.Contains("Can Show Interstitial = False"));
}

TEST_F(Rule, ARemoteWriteToADurationReEvaluatesAtOnce) {
    Put(adFreeElapsed, 10.0f);
    Enter();
    ASSERT_FALSE(Read(shouldShow));
    Write(adFree, 5.0f);
    EXPECT_TRUE(Read(shouldShow)) << "inside the write, before any frame";
    Write(adFree, 45.0f);
    EXPECT_FALSE(Read(shouldShow));
    Write(minLevel, 9);
    EXPECT_FALSE(Read(canShow));
}

TEST_F(Rule, LostLevelsAreCountedUntilAnInterstitialIsSeen) {
    Put(outcome, engine::Ref<kestrun::GenericKey>(lose));
    Put(showOnFails, true);
    Put(failsNeeded, 2);
    Enter();
    EXPECT_FALSE(Read(shouldShow));
    levelLost->Raise();
    EXPECT_FALSE(Read(shouldShow));
    levelLost->Raise();
    EXPECT_EQ(rule->FailCount(), 2);
    EXPECT_TRUE(Read(shouldShow));
    interstitialHidden->Raise({});
    EXPECT_EQ(rule->FailCount(), 0);
    interstitialFailed->Raise({});
    levelLost->Raise();
    EXPECT_EQ(rule->FailCount(), 1) << "an ad that failed to display was not seen";
}

} // namespace
} // namespace game::test
