// The consent pieces around the SDKs: the tracking-authorisation listeners,
// the privacy-settings button and the banner around the consent window,
// the consent-update state and the advertising-identifier list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/boxed.h"
#include "engine/ui/button.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/payload_signals.h"
#include "game/services/startup/consent/gdpr_update_handler_state.h"
#include "game/services/startup/consent/idfa_list.h"
#include "game/services/startup/consent/privacy_settings_button_state.h"
#include "game/services/startup/consent/tracking_listeners.h"
#include "startup_test_support.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

// Tests what happens around a consent decision, with fake SDKs giving the answers. A tracking
// answer sets a flag on the blackboard, starts the analytics SDK and finishes a start-up process.
// The privacy button opens the consent window and hides a showing banner until that window closes.
// The remaining tests cover a state that listens for consent updates while entered, and the lookup
// of advertising identifiers. This first fixture leaves its process running, so a test can see
// whether an answer finishes it.
struct Listener : SdkWorld, testing::Test {
    kestrun::boolCVK* authorized = Key("AttAuthorized");
    GameAnalyticsSOATTListener* listener = engine::DataAsset::Create<GameAnalyticsSOATTListener>();
    ScriptedProcess* process = Process<ScriptedProcess>("GameAnalytics");
    Listener() {
        // Only the authorised answer gets a key. The other answers have nowhere to store a flag,
        // which the first test relies on.
        listener->SetAnswerKeys(nullptr, nullptr, nullptr, authorized);
        listener->Process = process;
        listener->RuntimeInitializerBlackboard = blackboard;
        process->Process(); // running, not finished
    }
};

TEST_F(Listener, AnAnswerWithoutItsKeyWritesNothingButStartsTheSDKAndFinishes) {
    engine::LogCapture log;
    analytics->Answer(TrackingAnswer::Denied); // no listener asked yet: nothing
    listener->OnTrackingDenied();
    // The lines also fix the order: the answer is logged, the SDK is started, and only then does
    // the process finish.
    EXPECT_EQ(log.Texts(), Lines({"Game Analytics ATT: Denied", "Game Analytics IOS Initialization",
                                  "INIT PROCESS FINISH : GameAnalytics"}));
    // A missing key costs no more than the flag; no variable is created, and the steps after it
    // still run.
    EXPECT_TRUE(blackboard->Variables().empty());
    EXPECT_EQ(analytics->InitializeCount(), 1);
}

TEST_F(Listener, TheSameAnswerTwiceSetsItsFlagAgainAndFinishesOnce) {
    // Asking is what connects the listener, so the fake's answers reach it from here on.
    analytics->RequestTrackingAuthorization(listener);
    engine::LogCapture log;
    analytics->Answer(TrackingAnswer::Authorized);
    EXPECT_EQ(Value(authorized), 1) << "created when missing";
    // Resetting the flag by hand makes the second write visible. Without it the value would be 1
    // even if the second answer had been ignored.
    authorized->Get(blackboard)->SetValue(false);
    analytics->Answer(TrackingAnswer::Authorized);
    EXPECT_EQ(Value(authorized), 1);
    EXPECT_EQ(LinesStartingWith(log, "INIT PROCESS FINISH"), Lines({"INIT PROCESS FINISH : GameAnalytics"}));
    // Finishing happens once per process, but the SDK is started for each answer, so two answers
    // count two starts.
    EXPECT_EQ(analytics->InitializeCount(), 2);
}

TEST_F(Listener, BeforeTheBlackboardIsHandedInNothingIsWritten) {
    listener->RuntimeInitializerBlackboard = nullptr;
    engine::LogCapture log;
    listener->OnTrackingAuthorized();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // Value gives -1 when there is no variable, as opposed to 0 or 1 for a stored flag.
    EXPECT_EQ(Value(authorized), -1);
    // The process finishes even with nowhere to write the answer, so start-up does not hang on it.
    EXPECT_TRUE(process->IsFinished());
}

TEST_F(Listener, TheSceneListenerLogsTheAnswerWordAndStartsTheSDKWhereConsentAllows) {
    auto* scene = engine::SceneObject::Create("ATT")->AddComponent<GameAnalyticsATTListener>();
    engine::LogCapture log;
    scene->OnTrackingNotDetermined();
    // From here the consent rules apply and no consent has been given, so the next answer is
    // logged but does not start the SDK. The one start counted below comes from the answer before
    // this line.
    consent->SetUserStatus(ConsentUserStatus::Applies);
    scene->OnTrackingRestricted();
    EXPECT_EQ(log.Texts(),
              Lines({"Not determined", "Restricted", "Game Analytics not initialized: analytics consent not granted"}));
    EXPECT_EQ(analytics->InitializeCount(), 1);
}

// A menu actor with the privacy button state, the button, the banner flag
// in the actor's blackboard and the two banner requests.
struct PrivacyButton : SdkWorld, testing::Test {
    engine::SceneObject* menu = engine::SceneObject::Create("Menu");
    kestrun::MonoActor* actor = menu->AddComponent<kestrun::MonoActor>();
    kestrun::VariableBlackboard* board = menu->AddComponent<kestrun::VariableBlackboard>();
    engine::Button* button = engine::SceneObject::Create("PrivacyButton")->AddComponent<engine::Button>();
    PrivacySettingsButtonState* state =
        engine::SceneObject::Create("Privacy")->AddComponent<PrivacySettingsButtonState>();
    kestrun::boolCVK* bannerShown = Key("IsBannerShown");
    kestrun::AdRequestSignalContainer* show = engine::DataAsset::Create<kestrun::AdRequestSignalContainer>();
    kestrun::AdRequestSignalContainer* hide = engine::DataAsset::Create<kestrun::AdRequestSignalContainer>();
    Lines requests;

    PrivacyButton() {
        actor->SetBlackboard(board);
        state->SetButton(button);
        state->IsBannerShown().Key = bannerShown;
        state->SetBannerRequests(show, hide);
        // The recorders note the kind of request and its placement in one shared list, so the
        // tests can check the order of hide and show as well as their number.
        show->Register(
            kestrun::Action<AdRequestArgs>([this](AdRequestArgs a) { requests.push_back("show " + a.Placement); }));
        hide->Register(
            kestrun::Action<AdRequestArgs>([this](AdRequestArgs a) { requests.push_back("hide " + a.Placement); }));
        consent->SetUserStatus(ConsentUserStatus::Applies);
    }
    // The flag is stored on the actor's board before the state is entered, so the state finds it
    // there from the start.
    void Enter(bool bannerShowing) {
        board->SetValueOrCreateNewAndSet(*bannerShown, engine::Boxed::Of(bannerShowing));
        state->CheckoutEnter(actor);
    }
};

TEST_F(PrivacyButton, AClickHidesAShowingBannerUntilTheConsentWindowCloses) {
    Enter(true);
    engine::LogCapture log;
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(log.Contains("gdpr button clicked"));
    EXPECT_EQ(requests, Lines({"hide ReActivatePrivacySettingsButton"}));
    EXPECT_EQ(consent->Calls().back(), "ShowWindow");
    // The second click must not hide again or subscribe again. A double subscription would show as
    // two "show" requests once the window closes.
    button->Click(); // again while the window is open
    consent->CloseWindow();
    EXPECT_EQ(requests, Lines({"hide ReActivatePrivacySettingsButton", "show ReActivatePrivacySettingsButton"}));
    // The subscription lasts for one opening of the window. If it stayed, closing the window at
    // some later time would ask for the banner again.
    EXPECT_FALSE(consent->HasWindowClosedSubscribers());
}

TEST_F(PrivacyButton, WithTheBannerHiddenNeitherRequestIsRaised) {
    Enter(false);
    button->Click();
    // Closing the window must not bring up a banner that was not showing before the click.
    consent->CloseWindow();
    EXPECT_TRUE(requests.empty());
    // The arguments carry their placement even though no request was raised with them.
    EXPECT_EQ(state->RequestArgs().Placement, "ReActivatePrivacySettingsButton");
}

TEST_F(PrivacyButton, TheButtonFollowsWhetherConsentRulesApplyEveryFrameWhileEntered) {
    Enter(false);
    StepFrames(1);
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    consent->SetUserStatus(ConsentUserStatus::NotApplicable);
    // The state compares the consent status once per frame, so a change needs a frame step before
    // it is visible on the button.
    StepFrames(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf()) << "hidden on the next frame";
    state->CheckoutExit();
    consent->SetUserStatus(ConsentUserStatus::Applies);
    StepFrames(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf()) << "not followed once exited";
    // The button is switched back on by hand, so that its being inactive cannot explain why the
    // click has no effect. What is left to test is that exiting removed the click handler.
    button->sceneObject()->SetActive(true);
    button->Click();
    EXPECT_EQ(std::count(consent->Calls().begin(), consent->Calls().end(), "ShowWindow"), 0) << "click no longer heard";
}

TEST_F(PrivacyButton, TheConsentUpdateStateListensOnlyWhileAnActorHasItEntered) {
    auto* updates = engine::SceneObject::Create("Updates")->AddComponent<GDPRUpdateHandlerState>();
    updates->CheckoutEnter(actor);
    EXPECT_TRUE(consent->HasConsentUpdatedSubscribers());
    // Both events are raised while the state listens. Nothing is checked afterwards; the point is
    // that its handlers run without harm.
    consent->RaiseAdConsentUpdated();
    consent->RaiseAnalyticsConsentUpdated();
    updates->CheckoutExit();
    EXPECT_FALSE(consent->HasConsentUpdatedSubscribers());
    // Entered again so that the destruction below happens while the state is subscribed. Without
    // leaving at that point, the consent service would keep a callback into a destroyed object.
    updates->CheckoutEnter(actor);
    engine::Object::DestroyImmediate(updates->sceneObject());
    EXPECT_FALSE(consent->HasConsentUpdatedSubscribers()) << "left when destroyed";
}

TEST(IDFAListTest, ARepeatedIdentifierIsReportedByEntryAndTheFirstIsKept) {
    auto* list = engine::DataAsset::Create<IDFAList>();
    list->SetName("TestDevices");
    // The first and third entries share "id-1". Entries are counted from 0, so the message calls
    // the third one "entry 2".
    list->Entries() = {{"Phone", "id-1"}, {"Tablet", "id-2"}, {"Phone again", "id-1"}};
    engine::LogCapture log;
    const auto& lookup = list->IDFADictionary();
    ASSERT_EQ(lookup.size(), 2u);
    // The name tells which of the two entries won: "Phone" and not "Phone again".
    EXPECT_EQ(lookup.Find("id-1")->Name, "Phone");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"IDFAList TestDevices: entry 2 (Phone again) repeats the "
                                                         "identifier of an earlier entry; the first is kept"}));
    // Clearing the entries after the first read changes nothing. The same lookup object with both
    // identifiers is returned, so entries have to be complete before anyone reads it.
    list->Entries().clear();
    EXPECT_EQ(&list->IDFADictionary(), &lookup);
    EXPECT_EQ(list->IDFADictionary().size(), 2u) << "built once, on the first read";
}

} // namespace
} // namespace game::test
