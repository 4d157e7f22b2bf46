// The SDK start-up processes against the SDK doubles: what each reports
// into the start-up blackboard, when it finishes, and what it asks of the
// SDKs, with consent done kept apart from consent granted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/static_updater.h"
#include "game/level_flow/glue/toggled_string_dictionary.h"
#include "game/services/startup/consent/tracking_listeners.h"
#include "game/services/startup/processes/event_process.h"
#include "game/services/startup/processes/initialize_adjust_process.h"
#include "game/services/startup/processes/initialize_facebook_process.h"
#include "game/services/startup/processes/initialize_firebase.h"
#include "game/services/startup/processes/initialize_game_analytics.h"
#include "game/services/startup/processes/initialize_max_process.h"
#include "game/services/startup/runner/process_run.h"
#include "startup_test_support.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

// Returns a new event asset whose one registered action logs the given line. An event raised by a
// process then lands in the same LogCapture as the process's own lines, so one list can check the
// order of both. The action captures the text by value because it runs long after the call has
// returned.
kestrun::EventSignalContainer<>* LoggingEvent(const std::string& line) {
    auto* event = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    event->Register(kestrun::Action<>([line] { engine::Debug::Log(line); }));
    return event;
}

// SdkWorld comes first among the bases, so the doubles are installed and the blackboard exists
// before the members and the constructor body use them. The consent key is handed to the process
// but not put into the blackboard, so Value(consentDone) reads -1 until the process reports.
struct MaxWorld : SdkWorld, testing::Test {
    kestrun::boolCVK* consentDone = Key("IsGDPRDone");
    InitializeMAXProcess* max = Process<InitializeMAXProcess>("MAX");
    MaxWorld() {
        max->SetGDPRDoneKey(consentDone);
        max->SetEvents(LoggingEvent("mediation initialized"), LoggingEvent("mediation failed"));
        max->SetBlackboard(blackboard);
    }
};

TEST_F(MaxWorld, WithTheCoreUpItReportsNoMediationAndConsentFlowDoneInItsCall) {
    core->SetInitialized(true);
    // The check runs inside the finish callback, which pins the order: the value must already be
    // in the blackboard when subscribers hear of the finish. A check after Process() could not
    // tell the two orders apart.
    max->SubscribeOnFinished(kestrun::Action<InitializeProcess*>(
        [this](InitializeProcess*) { EXPECT_EQ(Value(consentDone), 1) << "done before finished"; }));
    engine::LogCapture log;
    max->Process();
    EXPECT_TRUE(max->IsFinished());
    // Whole lists are compared, so order counts: the failure event is raised before the finish is
    // logged, and the last line shows that the call goes on working after it has reported its
    // finish.
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : VORN CORE WAS INITIALIZED, DONT HAVE TO WAIT!", "mediation failed",
                                  "INIT PROCESS FINISH : MAX", "Initializing Vorn MAX"}));
    EXPECT_EQ(core->Calls(), Lines({"IsInitialized"}));
    EXPECT_EQ(consent->Calls(), Lines{}) << "consent flow done asks nothing of the consent SDK";
    EXPECT_FALSE(consent->IsAdConsentGranted()) << "and grants nothing";
}

TEST_F(MaxWorld, WithTheCoreDownItWaitsForTheCoresEventOnce) {
    engine::LogCapture log;
    max->Process();
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : VORN CORE WAS NOT INITIALIZED, WAITING..."}));
    EXPECT_FALSE(max->IsFinished());
    // Minus one means that the blackboard has no entry for the key, which is different from an
    // entry holding false (0).
    EXPECT_EQ(Value(consentDone), -1);
    EXPECT_TRUE(core->HasSubscribers());
    // No frame is stepped between this event and the checks, so the process has to finish inside
    // the event itself.
    core->FireInitialized();
    EXPECT_TRUE(max->IsFinished());
    EXPECT_EQ(Value(consentDone), 1) << "created when the blackboard lacked it";
    EXPECT_FALSE(core->HasSubscribers());
    // The unsubscribe belongs to the contract: the process listens for one event and then lets go
    // of the core.
    EXPECT_EQ(core->Calls(), Lines({"IsInitialized", "SubscribeInitialized", "UnsubscribeInitialized"}));
}

TEST_F(MaxWorld, ABrokenCoreIsLoggedAndStillReleasesConsentFlowDone) {
    core->FailOn("IsInitialized");
    engine::LogCapture log;
    // Started through StartProcess instead of a direct Process() call; the expected error line
    // joins the process name with the failure text of the double.
    StartProcess(*max, blackboard);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"Process MAX failed: IsInitialized failed"}));
    EXPECT_TRUE(log.Contains("mediation failed")) << "the ad layer hears mediation did not initialise";
    // The key reads 1 after a failure too, so it says that the consent flow is over, not that it
    // succeeded.
    EXPECT_EQ(Value(consentDone), 1);
    EXPECT_TRUE(max->IsFinished());
}

TEST_F(MaxWorld, WithoutABlackboardItWarnsAndStillFinishes) {
    core->SetInitialized(true);
    // Takes back the blackboard that the fixture constructor set.
    max->SetBlackboard(nullptr);
    engine::LogCapture log;
    max->Process();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), Lines({"MAX: no start-up blackboard; IsGDPRDone is not reported"}));
    EXPECT_TRUE(max->IsFinished());
}

TEST_F(MaxWorld, TheConsentWindowRoutineWaitsForTheWindowToClose) {
    consent->ShowWindow();
    // The routine is started on its own, without Process(), so the core's state plays no part in
    // this test.
    kestrun::StaticUpdater::StartStaticRoutine(max->CheckGDPRActiveRoutine());
    StepFrames(3);
    EXPECT_FALSE(max->IsFinished());
    // Capturing starts only after the three waiting frames, so the list below holds just what
    // closing the window causes.
    engine::LogCapture log;
    consent->CloseWindow();
    StepFrames(1);
    EXPECT_TRUE(max->IsFinished());
    EXPECT_EQ(Value(consentDone), 1);
    // The order is the reverse of the failure path: here the finish is logged before the mediation
    // event is raised, there after it.
    EXPECT_EQ(log.Texts(), Lines({"INIT PROCESS FINISH : MAX", "mediation initialized"}));
    EXPECT_FALSE(consent->HasWindowClosedSubscribers());
}

TEST_F(MaxWorld, PrivacyLinksAreTheSwitchedOnSecureEntries) {
    auto* links = engine::DataAsset::Create<ToggledStringDictionary>();
    // The rows cover a switched-on https entry twice, a switched-off one and a switched-on http
    // one. Two links remain, in their original order.
    links->_stringSetups = {{true, "Privacy", "https://example.org/privacy"},
                            {false, "Terms", "https://example.org/terms"},
                            {true, "Partners", "https://example.org/partners"},
                            {true, "Plain", "http://example.org/plain"}};
    links->SetName("PrivacyLinks");
    max->SetPrivacyLinkContainer(links);
    engine::LogCapture log;
    EXPECT_EQ(max->GetPrivacyLinks(false), (std::vector<PrivacyLink>{{"Privacy", "https://example.org/privacy"},
                                                                     {"Partners", "https://example.org/partners"}}));
    // The switched-off Terms entry is dropped without a line, while the http entry is named
    // together with its container, which is why the asset is given a name above.
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : Adding Privacy to privacy link list.",
                                  "KESTRUN-MAX : Adding Partners to privacy link list.",
                                  "KESTRUN-MAX : privacy link Plain of PrivacyLinks is not an https address; left out."}));
    EXPECT_TRUE(max->GetPrivacyLinks(true).empty());
}

struct Processes : SdkWorld, testing::Test {};

TEST_F(Processes, AttributionReportsInitialisedOnlyWhenEnabledAndNeverLogsItsToken) {
    struct Case {
        bool enabled;
        const char* token;
        int value;
        Lines errors;
        const char* info;
    };
    // An empty token on an enabled platform logs an error but still reports 1. The disabled row
    // expects -1, so nothing at all is written, not even false.
    const Case cases[] = {
        {true, "", 1, {"Adjust token is empty!!!"}, "Adjust initializing for Android"},
        {true, "secret-token", 1, {}, "Adjust initializing for Android"},
        {false, "secret-token", -1, {}, "Adjust not enabled for Android"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info + std::string(c.token));
        // Each case gets its own blackboard; otherwise the 1 written by the second case could be
        // read back in the third, which expects no entry.
        blackboard = engine::DataAsset::Create<kestrun::ScriptableVariableBlackboard>();
        auto* key = Key("IsAdjustInitialized");
        auto* adjust = Process<InitializeAdjustProcess>("Adjust");
        adjust->SetInitializedKey(key);
        adjust->SetAndroid(c.enabled, c.token);
        adjust->SetBlackboard(blackboard);
        engine::LogCapture log;
        adjust->Process();
        EXPECT_TRUE(adjust->IsFinished());
        EXPECT_EQ(Value(key), c.value);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.errors);
        EXPECT_TRUE(log.Contains(c.info));
        // A substring search also catches the token inside a longer line.
        EXPECT_FALSE(log.ContainsSubstring("secret-token"));
    }
}

TEST_F(Processes, AnalyticsOffIOSFinishesFirstThenStartsTheSDKAndWiresTheListener) {
    auto* listener = engine::DataAsset::Create<GameAnalyticsSOATTListener>();
    auto* ga = Process<InitializeGameAnalytics>("GameAnalytics");
    ga->SetListener(listener);
    ga->SetBlackboard(blackboard);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::LogCapture log;
    ga->Process();
    EXPECT_EQ(log.Texts(), Lines({"INIT PROCESS FINISH : GameAnalytics",
                                  "Game Analytics WILL NOT request tracking authorization in ANDROID"}));
    // SdkWorld sets the user status to NotApplicable, so analytics may start here although no
    // consent was granted.
    EXPECT_EQ(analytics->Calls(), Lines({"Initialize"}));
    // The listener receives both the process and its blackboard, so it can work on them later
    // without looking them up.
    EXPECT_EQ(listener->Process.get(), ga);
    EXPECT_EQ(listener->RuntimeInitializerBlackboard.get(), blackboard);

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // The same process object runs a second time, so the first run's Initialize has to be cleared
    // for an empty list to speak for iOS alone.
    analytics->ClearCalls();
    ga->Process();
    EXPECT_TRUE(ga->IsFinished());
    EXPECT_TRUE(analytics->Calls().empty()) << "on iOS the listener starts it";
}

TEST_F(Processes, AnalyticsStartsOnlyWhereConsentAllowsIt) {
    struct Case {
        ConsentUserStatus status;
        bool granted;
        int initialized;
    };
    // A grant matters only where consent applies. An unknown status counts as no permission, so it
    // starts nothing.
    const Case cases[] = {{ConsentUserStatus::NotApplicable, false, 1},
                          {ConsentUserStatus::Applies, false, 0},
                          {ConsentUserStatus::Applies, true, 1},
                          {ConsentUserStatus::Unknown, false, 0}};
    for (const Case& c : cases) {
        // Packs both inputs into one trace number: the last digit is the grant, the rest the
        // status. A status with value 2 would show as 21 when granted and 20 when not.
        SCOPED_TRACE(static_cast<int>(c.status) * 10 + c.granted);
        consent->SetUserStatus(c.status);
        consent->SetAnalyticsConsentGranted(c.granted);
        analytics->ClearCalls();
        auto* ga = Process<InitializeGameAnalytics>("GameAnalytics");
        engine::LogCapture log;
        ga->Process();
        // Finishing does not depend on consent: a process that starts no SDK must still finish, or
        // a runner would wait out its time-out.
        EXPECT_TRUE(ga->IsFinished());
        EXPECT_EQ(analytics->InitializeCount(), c.initialized);
        EXPECT_EQ(log.Contains("Game Analytics not initialized: analytics consent not granted"), c.initialized == 0);
    }
}

TEST_F(Processes, SocialAndAppEventsFinishInTheirOwnCallWithNoServiceToWaitFor) {
    auto* social = Process<InitializeFacebookProcess>("Facebook");
    auto* appEvents = Process<InitializeFirebase>("Firebase");
    engine::LogCapture log;
    social->Process();
    appEvents->Process();
    EXPECT_TRUE(social->IsFinished());
    EXPECT_TRUE(appEvents->IsFinished());
    // Finished and succeeded are separate facts: the process is done although its success flag
    // stays false.
    EXPECT_FALSE(appEvents->InitializeSucceed);
    EXPECT_EQ(log.Texts(),
              Lines({"Facebook Initializing...", "INIT PROCESS FINISH : Facebook", "INIT PROCESS FINISH : Firebase"}));
}

TEST_F(Processes, AnEventProcessFinishesAtOnceAndRunsItsProcessOnTheFirstRaise) {
    auto* signal = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    auto* inner = Process<ScriptedProcess>("Inner");
    auto* waiting = Process<EventProcess>("WaitForConsent");
    waiting->SetBlackboard(blackboard);
    waiting->SetEvent(signal);
    waiting->SetProcess(inner);
    engine::LogCapture log;
    waiting->Process();
    // The wrapper's finish does not cover the inner process, which has not run yet at this point.
    EXPECT_TRUE(waiting->IsFinished());
    EXPECT_TRUE(log.Contains("INIT PROCESS FINISH : WaitForConsent"));
    EXPECT_EQ(inner->runs, 0);
    signal->Raise();
    // The second raise shows that the first one ended the waiting; the run count below stays at 1.
    signal->Raise();
    EXPECT_EQ(inner->runs, 1);
    // The test never gives the inner process a blackboard, so this one was passed on by the
    // waiting process.
    EXPECT_EQ(inner->Blackboard(), blackboard);
    EXPECT_FALSE(waiting->IsWaiting());
}

} // namespace
} // namespace game::test
