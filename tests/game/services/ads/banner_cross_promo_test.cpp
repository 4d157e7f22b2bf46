// The banner control (by level count, the mission's flag, the market and
// the banners-enabled switch) and the cross-promotion (minimum level,
// delay, hidden on drawing and on the market, blocked under consent rules).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/services/ads/banner/kestrun_cross_promo.h"
#include "game/services/ads/banner/kw_control_banner.h"
#include "game/services/ads/banner/kw_cross_promo_behaviour.h"
#include "rule_world.h"
#include "studio/data/missions.h"
#include "studio/events/game_event.h"

namespace game::test {
namespace {

using Signal = kestrun::EventSignalContainer<>;

// Requests raised on the open (show) and close (hide) assets, as "open"/"close".
struct Requests {
    // Two separate assets, one for showing and one for hiding, so the tests can tell which of them
    // a component raised.
    kestrun::AdRequestSignalContainer* open = engine::DataAsset::Create<kestrun::AdRequestSignalContainer>();
    kestrun::AdRequestSignalContainer* close = engine::DataAsset::Create<kestrun::AdRequestSignalContainer>();
    Lines raised;
    std::vector<AdRequestArgs> args;

    // Both listeners feed one list, which keeps the order of requests across the two assets: an
    // open between two closes reads "close", "open", "close".
    Requests() {
        open->Register(kestrun::Action<AdRequestArgs>([this](AdRequestArgs a) { Heard("open", a); }));
        close->Register(kestrun::Action<AdRequestArgs>([this](AdRequestArgs a) { Heard("close", a); }));
    }
    // The arguments pile up for the whole test, since Take empties just the names. Read
    // args.back() for the latest request.
    void Heard(const char* what, const AdRequestArgs& a) {
        raised.push_back(what);
        args.push_back(a);
    }
    // Returns what was raised since the last call and leaves the list empty, so each check covers
    // one stretch of the test.
    Lines Take() { return std::exchange(raised, {}); }
};

// The Requests base supplies the open and close assets that the constructor hands to the banner,
// so one fixture both drives the banner and hears its answers.
struct Banner : AdWorld, Requests, testing::Test {
    kestrun::BlackboardKey* global = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::intCVK* levelCount = MakeKey<kestrun::intCVK>("CurrentLevelCount");
    kestrun::boolCVK* bannersEnabled = MakeKey<kestrun::boolCVK>("BannersEnabled");
    Signal* started = engine::DataAsset::Create<Signal>();
    Signal* ended = engine::DataAsset::Create<Signal>();
    Signal* marketOpened = engine::DataAsset::Create<Signal>();
    Signal* marketClosed = engine::DataAsset::Create<Signal>();
    KWControlBanner* banner = engine::SceneObject::Create("Banner")->AddComponent<KWControlBanner>();

    Banner() {
        global->SetVariableConfigKeyID("Ads");
        // The banner has no actor to give it a blackboard. It finds the board through this key, so
        // the board is registered before the fields below refer to it.
        kestrun::GlobalBlackboardKeeper::Add(global, board);
        // One below the level count from which gameplay opens the banner.
        board->SetValueOrCreateNewAndSet(*levelCount, engine::Boxed::Of(3));
        board->SetValueOrCreateNewAndSet(*bannersEnabled, engine::Boxed::Of(true));
        banner->GameplayStarted = started;
        banner->GameplayEnded = ended;
        banner->MarketOpened = marketOpened;
        banner->MarketClosed = marketClosed;
        banner->levelCountData.Key = levelCount;
        banner->levelCountData.IsGlobal = true;
        banner->levelCountData.BlackboardKey = global;
        banner->AdBlackboard = global;
        banner->BannerCVK = bannersEnabled;
        banner->SetRequests(open, close);
    }
    // Changes the variable and nothing more: the banner makes its request when a signal is raised,
    // not when the count changes.
    void Level(int count) { levelCount->Get(board)->SetValue(count); }
    // The first check comes one frame after the prepare call, so a frame is stepped to let it
    // happen before the test goes on.
    void Prepare() {
        banner->OnApplicationPrepare(false);
        StepAdFrames(1);
    }
};

TEST_F(Banner, GameplayOpensTheBannerFromLevelCount4AndTheMarketClosesAndReopensIt) {
    engine::LogCapture log;
    Prepare();
    EXPECT_EQ(Take(), Lines({"close"})) << "switched on below level count 4: closed one frame after prepare";
    started->Raise();
    EXPECT_EQ(Take(), Lines({"close"})) << "level count 3 is not enough";
    // 4 is the lowest count that opens the banner; the same signal at 3 gave a close just above.
    Level(4);
    started->Raise();
    EXPECT_EQ(Take(), Lines({"open"}));
    EXPECT_EQ(args.back().Placement, "ControlBanner");
    EXPECT_EQ(args.back().RequestTag, "ControlBanner");
    // Three signals in a row at an allowed level: opening the market closes the banner, closing it
    // reopens the banner, and the end of gameplay closes it again.
    marketOpened->Raise();
    marketClosed->Raise();
    ended->Raise();
    EXPECT_EQ(Take(), Lines({"close", "open", "close"}));
    EXPECT_TRUE(log.Contains("Open Banner"));
    EXPECT_TRUE(log.Contains("Close Banner"));
}

TEST_F(Banner, TheMissionsHideBannerFlagKeepsItClosed) {
    auto* missionsKey = MakeKey<MissionDictionaryDataCVK>("Missions");
    auto* missions = engine::DataAsset::Create<velmor::MissionDictionaryData>();
    auto* quiet = engine::DataAsset::Create<velmor::MissionData>();
    quiet->HideBanner = true;
    // Missions are keyed by level count: 5 hides the banner, 6 has an entry with the flag left at
    // its default, and 7 has no entry.
    missions->Data().Insert(5, engine::Ref<velmor::MissionData>(quiet));
    missions->Data().Insert(6, engine::Ref<velmor::MissionData>(engine::DataAsset::Create<velmor::MissionData>()));
    board->SetValueOrCreateNewAndSet(*missionsKey, engine::Boxed::Of(engine::Ref<velmor::MissionDictionaryData>(missions)));
    banner->ActiveMissionDictionaryData.Key = missionsKey;
    banner->ActiveMissionDictionaryData.Options = kestrun::VariableFieldOptions::Global;
    banner->ActiveMissionDictionaryData.BlackboardKey = global;
    Prepare();
    // Drops the close that the first check requests at level count 3, so the list below starts
    // with level 5.
    Take();
    // These counts are all at least 4, so the mission entry is the one thing that decides between
    // open and close.
    for (int level : {5, 6, 7}) {
        Level(level);
        started->Raise();
    }
    EXPECT_EQ(Take(), Lines({"close", "open", "open"})) << "7 has no mission entry";
}

// Remote configuration's "bannersDisabled" switches the variable off: no
// turn-on opens the banner then, and the first check leaves it alone.
TEST_F(Banner, BannersSwitchedOffStayClosedAtEveryTurnOnAndAMissingVariableRequestsNothing) {
    bannersEnabled->Get(board)->SetValue(false);
    // High enough to open, so what follows is caused by the switch and not by the level.
    Level(5);
    Prepare();
    EXPECT_TRUE(Take().empty()) << "the first check does nothing while switched off";
    started->Raise();
    marketClosed->Raise();
    EXPECT_EQ(Take(), Lines({"close", "close"}));
    // Turning the switch back on requests nothing by itself; the next gameplay start does.
    bannersEnabled->Get(board)->SetValue(true);
    started->Raise();
    EXPECT_EQ(Take(), Lines({"open"}));

    // This second banner shares the start signal and the request assets, so an answer from it
    // would appear as a second entry in the same list.
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<KWControlBanner>();
    bare->GameplayStarted = started;
    bare->SetRequests(open, close);
    bare->OnApplicationPrepare(false);
    StepAdFrames(1);
    // The count would be high enough, which leaves the missing variable as the reason for its
    // silence.
    bare->levelCountData.SetDefaultValue(6);
    started->Raise();
    EXPECT_EQ(Take(), Lines({"open"})) << "only the first banner answers: the bare one has no variable";
}

// As with the banner, the level is read from a globally registered board; the draw event is of
// another type than the market signal.
struct CrossPromo : AdWorld, Requests, testing::Test {
    kestrun::BlackboardKey* global = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::intCVK* level = MakeKey<kestrun::intCVK>("CurrentLevelCount");
    Signal* marketOpened = engine::DataAsset::Create<Signal>();
    velmor::GameEvent* drawStarted = engine::DataAsset::Create<velmor::GameEvent>();
    KWCrossPromoBehaviour* promo = engine::SceneObject::Create("Promo")->AddComponent<KWCrossPromoBehaviour>();

    CrossPromo() {
        global->SetVariableConfigKeyID("Progression");
        kestrun::GlobalBlackboardKeeper::Add(global, board);
        board->SetValueOrCreateNewAndSet(*level, engine::Boxed::Of(3));
        promo->Level().Key = level;
        promo->Level().Options = kestrun::VariableFieldOptions::Global;
        promo->Level().BlackboardKey = global;
        promo->SetSignals(marketOpened, drawStarted);
        promo->SetRequests(open, close);
    }
    // The level is written first because the component judges it when the game mode starts.
    // Calling this again on the same component plays the next level.
    void Start(int count) {
        level->Get(board)->SetValue(count);
        promo->OnGameModeStart(false);
    }
};

TEST_F(CrossPromo, BelowTheMinimumLevelItIsHiddenAndItShowsOnceThePlayerReachesIt) {
    engine::LogCapture log;
    // The arguments are the designer's switch, the delay in seconds and the minimum level. With no
    // delay the show request comes within the start call, so no frames are stepped here.
    promo->SetActivation(true, 0.0f, 4);
    Start(3);
    EXPECT_EQ(Take(), Lines({"close"}));
    EXPECT_TRUE(log.Contains("lvl : 3"));
    Start(5);
    EXPECT_EQ(Take(), Lines({"open"})) << "the same component shows it at level 5";
    EXPECT_EQ(args.back().Placement, "KWCrossPromoBehaviour");
    EXPECT_TRUE(log.Contains("cross promo active"));
    promo->SetActivation(false, 0.0f, 4);
    // Level 6 is above the minimum of 4, so the close comes from the switch alone.
    Start(6);
    EXPECT_EQ(Take(), Lines({"close"})) << "switched off by the designer";
}

TEST_F(CrossPromo, ADrawBeforeTheDelayEndsHidesItForTheLevelAndTheMarketHidesItOnce) {
    promo->SetActivation(true, 1.0f, 4);
    Start(4);
    // Half of the one-second delay. The draw then cancels the show, and 60 more frames bring the
    // time to about 1.5 s, well past the moment it would have appeared.
    StepAdFrames(30);
    drawStarted->Raise();
    StepAdFrames(60);
    EXPECT_EQ(Take(), Lines({"close"})) << "never shown in that level";
    drawStarted->Raise();
    EXPECT_TRUE(Take().empty()) << "the draw listener went with the first draw";

    // A new start counts the delay afresh: the earlier draw holds it back for that level and no
    // longer.
    Start(4);
    StepAdFrames(61);
    EXPECT_EQ(Take(), Lines({"open"})) << "after its delay of scaled time";
    // Raised twice to show that the second opening adds no further close.
    marketOpened->Raise();
    marketOpened->Raise();
    EXPECT_EQ(Take(), Lines({"close"})) << "the market step is removed at its first run";
}

// Answers yes to both questions, which lets the view become the current one when its object is
// activated.
struct InjectedFlag : kestrun::IApplicationInjectedFlag {
    bool IsAvailable() const override { return true; }
    bool Value() const override { return true; }
};

TEST_F(CrossPromo, TheViewShowsThroughItsEventsUnlessConsentRulesApply) {
    auto* object = engine::SceneObject::Create("CrossPromoView");
    // The flag has to be in place before activation, so the object is inactive while the view is
    // added.
    object->SetActive(false);
    auto* view = object->AddComponent<KestrunCrossPromo>();
    view->SetApplicationInjectedFlag(std::make_shared<InjectedFlag>());
    object->SetActive(true);
    // An assertion that ends the test on failure, because the calls below go through the current
    // view.
    ASSERT_EQ(CrossPromoView::Current(), view) << "the operator's view once injected";
    int shows = 0, hides = 0;
    KestrunCrossPromo::onShow() += kestrun::Action<>([&shows] { ++shows; });
    KestrunCrossPromo::onHide() += kestrun::Action<>([&hides] { ++hides; });
    CrossPromoView::Current()->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(view->IsShowing());
    CrossPromoView::Current()->Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(view->IsShowing());

    engine::LogCapture log;
    // No ad consent has been granted either. The show count stays at the 1 from the earlier show,
    // and the refusal is logged as an error.
    consent->SetUserStatus(ConsentUserStatus::Applies);
    KestrunCrossPromo::ShowCrossPromoStatic();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"GDPR is active, show cross promo won't continue!"}));
}

} // namespace
} // namespace game::test
