// The state that starts the ad layer: it waits for the consent flow, asks
// the consent SDK, and runs the ad-running state (here a rewarded handler)
// while it is entered.

#include <gtest/gtest.h>

#include <memory>

#include "ads_test_support.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/services/ads/handlers/vorn_ad_request_main_state.h"

namespace game::test {
namespace {

// AdWorld is the first base, so its board, actor and signals exist before the members here are
// initialized. That order matters because the running handler is built by MakeRewardedHandler,
// which reads those fields.
struct AdRequestMain : AdWorld, testing::Test {
    kestrun::boolCVK* gdprDone = MakeKey<kestrun::boolCVK>("IsGDPRDone");
    VornAdRequestMainState* state = engine::SceneObject::Create("AdRequest")->AddComponent<VornAdRequestMainState>();
    BaseVornRewardedVideoAdHandler* running = MakeRewardedHandler(std::make_shared<FakeAdOperator>());

    AdRequestMain() {
        // The flag gets a value on the board before the state is pointed at it. It starts false,
        // so a test that leaves it alone enters the state with the consent flow unfinished.
        board->SetValueOrCreateNewAndSet(*gdprDone, engine::Boxed::Of(false));
        state->IsGDPRDone().Key = gdprDone;
        state->AdRunningState().SetMonoState(running);
    }
};

TEST_F(AdRequestMain, WaitsForTheConsentFlowThenRunsTheAdStatesUntilItExits) {
    engine::LogCapture log;
    state->CheckoutEnter(actor);
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : Waiting for GDPR to resolve"}));
    EXPECT_FALSE(running->IsRunning());
    // No frame is stepped between the change and the check: the state reacts to the variable
    // itself and enters the handler at once.
    Set(gdprDone, true);
    EXPECT_TRUE(running->IsRunning());
    EXPECT_TRUE(log.Contains("KESTRUN-MAX : Consent was GRANTED!, AD REQUEST STATES WILL BE RUNNING WOHOO!"));
    Set(gdprDone, false);
    EXPECT_TRUE(running->IsRunning()) << "a false done flag never stops the layer";
    state->CheckoutExit();
    EXPECT_FALSE(running->IsRunning());
    EXPECT_FALSE(state->StateIsRunning());
    // The flag was lowered before the exit, so this is a real change from false to true, which
    // would have started the handler while the state was waiting.
    Set(gdprDone, true);
    EXPECT_FALSE(running->IsRunning()) << "no longer listening once exited";
}

TEST_F(AdRequestMain, WhereConsentRulesApplyItRunsOnlyOnceAdConsentIsGranted) {
    // Rules apply and no ad consent is granted yet, so a finished consent flow is not enough to
    // run the handler.
    consent->SetUserStatus(ConsentUserStatus::Applies);
    Set(gdprDone, true);
    engine::LogCapture log;
    state->CheckoutEnter(actor);
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : Consent was not granted, ad request states won't be running!"}));
    EXPECT_FALSE(running->IsRunning());
    consent->SetAdConsentGranted(true);
    // The flag is already true, so it has to be lowered first for the next line to be a change.
    Set(gdprDone, false);
    Set(gdprDone, true); // the flag turning true asks again
    EXPECT_TRUE(running->IsRunning());
}

TEST_F(AdRequestMain, ADoneFlagInAStartUpBlackboardNotYetRegisteredIsWaitedFor) {
    auto* startup = engine::DataAsset::Create<kestrun::BlackboardKey>();
    startup->SetName("Startup");
    state->IsGDPRDone().Options = kestrun::VariableFieldOptions::Global;
    state->IsGDPRDone().BlackboardKey = startup;
    // The value is true before the board is registered. What the state waits for here is therefore
    // the board, and adding it to the keeper starts the handler without a further change of the
    // flag.
    Set(gdprDone, true);
    engine::LogCapture log;
    state->CheckoutEnter(actor);
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : Waiting for GDPR to resolve"})) << "no error: it may come";
    kestrun::GlobalBlackboardKeeper::Add(startup, board);
    EXPECT_TRUE(running->IsRunning());
}

TEST_F(AdRequestMain, WithTheConsentCheckOffItRunsAtOnce) {
    consent->SetUserStatus(ConsentUserStatus::Applies);
    // The done flag is still false and consent rules apply, so this one switch skips both the wait
    // and the consent question.
    state->SetCheckForGDPRAdConsent(false);
    state->CheckoutEnter(actor);
    EXPECT_TRUE(running->IsRunning());
}

} // namespace
} // namespace game::test
