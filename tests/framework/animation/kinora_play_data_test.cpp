// Play data: states played by key and swap, the window feed, the end of
// tracking, instance copies, the pool and the root-motion curves.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "animation_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/animation/kinora_play_data.h"
#include "framework/animation/kinora_play_data_setup.h"

namespace kestrun {
namespace {

using namespace test_support;

// Counts the start and end notifications of windows.
struct WindowJournal {
    // One entry per notification, in order, made of the kind and the window's index within its own
    // key. "start 0" is thus the first window of the key that was registered.
    std::vector<std::string> calls;
    void OnStart(AnimationEventWindow* window) { calls.push_back("start " + std::to_string(window->AssignedIndex())); }
    void OnEnd(AnimationEventWindow* window) { calls.push_back("end " + std::to_string(window->AssignedIndex())); }
};

// Each test gets its own hero, clip and two window keys. Play data is made from setups inside the
// tests, so the windows can differ from one test to the next.
class PlayDataTest : public testing::Test {
protected:
    engine::Scene* scene = ActiveScene("play");
    Character hero{"Hero"};
    // One second long, so at speed 1 the normalized time equals the seconds played. The tests'
    // default frame is 0.125 s, hence eight frames play the clip to its end.
    engine::AnimationClip* attack = Clip("attack", 1.0f);
    GenericKey* hit = WindowKey("Hit");
    GenericKey* sound = WindowKey("Sound");
};

TEST_F(PlayDataTest, PlayOnKinoraMakesTheStateOnceByKeyOnItsLayerAndTracksIt) {
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    auto play = setup->CreatePlayDataInstance();
    // Creating the play data leaves the player alone. The state appears with the first play.
    EXPECT_EQ(hero.player->TryGetKeyedState("attack"), nullptr);
    play->PlayOnKinora(1, hero.player, false, nullptr, false, false);
    engine::AnimationState* state = hero.player->TryGetKeyedState("attack");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(play->PrimeState(), state);
    EXPECT_EQ(state->layerIndex(), 1);
    EXPECT_TRUE(state->isPlaying());
    // No windows, no root motion: it still tracks while it plays.
    EXPECT_TRUE(play->IsRegisteredToUpdate());

    // The speed is a plain member of the play data, so a new value reaches the state with the next
    // play, which reuses the state instead of making another.
    play->Speed = 2.0f;
    play->PlayOnKinora(1, hero.player, false, nullptr, false, false);
    EXPECT_EQ(play->PrimeState(), state);
    EXPECT_FLOAT_EQ(state->speed, 2.0f);
    // Played twice, subscribed once: one end listener on the state.
    EXPECT_EQ(state->onEnd.listenerCount(), 1);
}

TEST_F(PlayDataTest, SwapBasedPlaysAlternateBetweenTheStateAndItsSwapTwin) {
    auto play = MakeSetup(Transition(attack))->CreatePlayDataInstance();
    std::vector<std::string> played;
    // The last two arguments of the play call are whether it is swap-based and which twin to use.
    // The twins have separate keys, so replaying the same clip can go from one state to another
    // instead of restarting one.
    for (bool isSwap : {false, true, false, true}) {
        play->PlayOnKinora(0, hero.player, false, nullptr, true, isSwap);
        played.push_back(play->PrimeState()->keyText());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"attack", "attackSwapBased", "attack", "attackSwapBased"}));
    EXPECT_FALSE(hero.player->TryGetKeyedState("attack")->isPlaying()); // faded out by its twin (no fade)
    play->PlayOnKinora(0, hero.player, false, nullptr, false, true);
    EXPECT_EQ(play->PrimeState()->keyText(), "attack"); // not swap-based: isSwap means nothing
    // The one prime state is tracked: its end listener moved with it.
    EXPECT_EQ(hero.player->TryGetKeyedState("attackSwapBased")->onEnd.listenerCount(), 0);
}

// The window feed: one frame per time, set on a prime state that does not
// move by itself.
struct FeedCase {
    const char* name;
    float start, end;
    // Normalized times as the state reports them, one per tracking pass. They may exceed 1, and
    // how such a time is fed to the windows is what most of the cases are about.
    std::vector<float> times;
    std::vector<std::string> calls;
};

// Builds on the play data fixture, so each case runs with a fresh hero, clip and keys.
class WindowFeedTest : public PlayDataTest, public testing::WithParamInterface<FeedCase> {};

TEST_P(WindowFeedTest, FeedsFmodOfTheTimeClampedAndTheWindowRuleDoesTheRest) {
    const FeedCase& c = GetParam();
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    AddWindow(setup, hit, c.start, c.end);
    auto play = setup->CreatePlayDataInstance();
    WindowJournal journal;
    // Registered before the first play, because the windows already exist once the instance is
    // made and a play may start the tracking.
    play->RegisterToAllEventWindows(hit, &journal, &WindowJournal::OnStart, &WindowJournal::OnEnd);
    play->PlayOnKinora(hero.player);
    // With the speed at 0 the state stands still, so the times set by hand are the ones the
    // tracking reads.
    play->PrimeState()->speed = 0.0f;
    for (float t : c.times) {
        play->PrimeState()->SetNormalizedTime(t);
        // Called directly rather than through a frame, which gives exactly one pass per listed
        // time.
        play->UpdateEventTracking();
    }
    EXPECT_EQ(journal.calls, c.calls);
}

// Take the window 0.95 to 1 with times 0.9 and 1.05. The first pass lies before the window. The
// second would feed 0.0499, a step back, so 1 is fed instead, and the window starts and ends in
// that one pass. Fed as 0.0499, the time would miss the window altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFeedTest,
    testing::Values(
        // [1, 1.0001) feeds 1 exactly: a window ending at 1 sees its end.
        FeedCase{"JustPastOneFeedsOne", 0.5f, 1.0f, {0.6f, 1.00005f}, {"start 0", "end 0"}},
        // 1.05 feeds 0.0499, less than before: taken as 1 for that frame.
        FeedCase{"OverrunEndsAWindowAtEvent", 0.8f, 1.0f, {0.9f, 1.05f}, {"start 0", "end 0"}},
        FeedCase{"OverrunStartsAndEndsAWindowHoldingOne", 0.95f, 1.0f, {0.9f, 1.05f}, {"start 0", "end 0"}},
        FeedCase{"AWindowBeforeTheTimeStaysQuiet", 0.2f, 0.4f, {0.1f, 0.15f}, {}}),
    [](const testing::TestParamInfo<FeedCase>& info) { return std::string(info.param.name); });

TEST_F(PlayDataTest, TheStateEndStopsTrackingWithoutALastPass) {
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    AddWindow(setup, hit, 0.5f, 1.0f);
    auto play = setup->CreatePlayDataInstance();
    WindowJournal journal;
    play->RegisterToAllEventWindows(hit, &journal, &WindowJournal::OnStart, &WindowJournal::OnEnd);
    play->PlayOnKinora(hero.player);
    // More than the eight frames the clip needs. The last pass read 0.875, inside the window 0.5
    // to 1, so the start was told but the end was not.
    Frames(12);
    // The tracking in each frame's update read the previous animation step;
    // the end came in the step of the eighth frame and stopped it.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"start 0"}));
    EXPECT_FALSE(play->IsRegisteredToUpdate());
    AnimationEventWindow* window = nullptr;
    // The window was not closed when tracking stopped, so it still reports being at its event.
    // Code that reacts to the window's end must also handle the end of the state.
    EXPECT_TRUE(play->IsAtEvent(hit, &window));
    EXPECT_EQ(window, play->GetEventWindow(hit, 0));
    // The play data takes its own listener off when the state ends, so a later play can subscribe
    // again without doubling it.
    EXPECT_EQ(play->PrimeState()->onEnd.listenerCount(), 0);
}

TEST_F(PlayDataTest, StoppingThePrimeStateKeepsTracking) {
    auto play = MakeSetup(Transition(attack))->CreatePlayDataInstance();
    play->PlayOnKinora(hero.player);
    // Stopping is not the same as reaching the end: the state no longer plays, yet the play data
    // stays registered for updates.
    play->Stop();
    EXPECT_FALSE(play->PrimeState()->isPlaying());
    Frames(2);
    EXPECT_TRUE(play->IsRegisteredToUpdate());
}

TEST_F(PlayDataTest, InstanceCopiesNumberWindowsPerKeyAndShareTheTemplates) {
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    AddWindow(setup, hit, 0.1f, 0.2f);
    // Placed between the two windows of the other key, so that numbering per key and numbering by
    // list position give different results. The third window added must get index 1, not 2.
    AddWindow(setup, sound, 0.3f, 0.4f);
    AddWindow(setup, hit, 0.5f, 0.6f);
    setup->PlayData()->Speed = 1.5f;
    EXPECT_TRUE(setup->PlayData()->EventWindows().empty()); // the template's map stays empty
    auto copy = setup->CreatePlayDataInstance();
    ASSERT_EQ(copy->EventWindows().size(), 2u);
    EXPECT_EQ(copy->EventWindows().EntryAt(0).first, hit);
    // A reference into the copy's own map, valid as long as the copy lives.
    const EventWindowList& hits = *copy->EventWindows().Find(hit);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->AssignedIndex(), 0);
    EXPECT_EQ(hits[1]->AssignedIndex(), 1);
    EXPECT_FLOAT_EQ(hits[1]->Start(), 0.5f);
    EXPECT_EQ(copy->EventWindows().Find(sound)->front()->AssignedIndex(), 0);
    // The running windows are new objects, while the list of setups in the copy still points to
    // the template's windows. A change to a template window is therefore seen through every copy's
    // setups.
    EXPECT_NE(hits[0], setup->PlayData()->EventWindowSetups()[0].EventWindow);
    EXPECT_EQ(copy->EventWindowSetups()[0].EventWindow, setup->PlayData()->EventWindowSetups()[0].EventWindow);
    EXPECT_FLOAT_EQ(copy->Speed, 1.5f);
    EXPECT_EQ(copy->GetKinoraTransition(), setup->AssetTransition());
    // Two instances of one setup do not share running windows, so one play cannot open or close a
    // window of the other. The first copy is still alive here, so equal addresses would mean a
    // shared window.
    EXPECT_NE(setup->CreatePlayDataInstance()->GetEventWindow(hit, 0), hits[0].get());
}

TEST_F(PlayDataTest, LookupsOfMissingKeysAndIndicesAnswerAsTheirCallersExpect) {
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    AddWindow(setup, hit, 0.1f, 0.2f);
    AddWindow(setup, hit, 0.5f, 0.6f);
    auto play = setup->CreatePlayDataInstance();
    // Asking for a particular window is strict: an unknown key and an index past the end each
    // throw their own error. The queries below answer quietly instead.
    EXPECT_THROW(play->GetEventWindow(sound, 0), engine::KeyNotFoundError);
    EXPECT_THROW(play->GetEventWindow(hit, 2), engine::ArgumentOutOfRangeError);
    AnimationEventWindow* window = nullptr;
    // A false result still fills in the window, so callers must go by the return value and not by
    // whether the pointer is set.
    EXPECT_FALSE(play->IsAtEvent(hit, &window));
    EXPECT_EQ(window, play->GetEventWindow(hit, 1)); // none at event: the last
    // For an unknown key the pointer is reset to null, even though it still held a window from the
    // call before.
    EXPECT_FALSE(play->IsAtEvent(sound, &window));
    EXPECT_EQ(window, nullptr);
    WindowJournal journal;
    // Registering and unregistering accept a key without windows, and a null handler for the end.
    play->RegisterToAllEventWindows(sound, &journal, &WindowJournal::OnStart, nullptr);
    play->UnregisterFromAllEventWindows(sound, &journal, &WindowJournal::OnStart, nullptr);
    play->ClearEvents(); // never played: nothing to clear
    EXPECT_EQ(play->PrimeState(), nullptr);
}

TEST_F(PlayDataTest, NamedEventsAreRelayedOnceBoundAndClearingSilencesThemAndResetsTheSpeed) {
    auto transition = Transition(attack);
    // The second event has an empty name. It must be relayed like the other and not be dropped.
    transition->events = {{"FootstepR", 0.25f}, {"", 0.5f}};
    auto play = MakeSetup(transition)->CreatePlayDataInstance();
    std::vector<std::string> heard;
    play->onKinoraEvent.Subscribe(Action<std::string>([&heard](std::string name) { heard.push_back(name); }));
    play->PlayOnKinora(hero.player);
    // Comes after the play, since the events are bound to the prime state and there is none before
    // the first play.
    play->RegisterEvents();
    play->SetSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(play->PrimeState()->speed, 0.5f);
    // Nine frames of 0.125 s at half speed pass both 0.25 and 0.5 but stop short of the clip's
    // end.
    Frames(9); // 0.5625 at half speed
    EXPECT_EQ(heard, (std::vector<std::string>{"FootstepR", ""}));
    play->ClearEvents();
    EXPECT_FLOAT_EQ(play->PrimeState()->speed, 1.0f);
    play->PrimeState()->SetNormalizedTime(0.0f);
    // From 0 at full speed, four frames reach 0.5 and so pass the first event again. The count
    // staying at 2 shows that the relay is gone and not merely that no event was due.
    Frames(4);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PlayDataTest, APlayDataGoneBeforeItsStateLeavesNothingBehind) {
    auto transition = Transition(attack);
    transition->events = {{"FootstepR", 0.25f}};
    auto play = MakeSetup(transition)->CreatePlayDataInstance();
    play->PlayOnKinora(hero.player);
    play->RegisterEvents();
    // Fetched before the reset, because the state belongs to the player and lives on without the
    // play data.
    engine::AnimationState* state = play->PrimeState();
    play.reset();
    EXPECT_EQ(state->onEnd.listenerCount(), 0);
    // Ten frames go past the event at 0.25 and past the end of the clip, so each callback that
    // could still refer to the destroyed play data gets its chance to run.
    Frames(10); // the bound event and the updater find nothing to call
    EXPECT_TRUE(state->hasReachedEnd());
}

TEST_F(PlayDataTest, SettingTheTransitionIsRefusedInPlayMode) {
    auto play = MakeSetup(Transition(attack))->CreatePlayDataInstance();
    // Created before the call, so that it catches the message.
    engine::LogCapture log;
    play->EditTimeSetTransition(nullptr);
    EXPECT_TRUE(log.Contains("Not allowed in play mode!"));
    // The refused call passed null, so a transition that is still set proves nothing was written.
    EXPECT_NE(play->GetKinoraTransition(), nullptr);
}

TEST_F(PlayDataTest, ThePoolStartsWithOneAndGivesReturnedInstancesBackInReturnOrder) {
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    auto first = setup->GetPooledInstance();
    ASSERT_NE(KinoraPlayDataPools::PoolOf(setup), nullptr);
    // The first request makes the pool with one instance and hands that one out, which leaves none
    // inactive. The next request has to make a new one.
    EXPECT_EQ(KinoraPlayDataPools::PoolOf(setup)->InactiveCount(), 0);
    auto second = setup->GetPooledInstance();
    EXPECT_NE(first, second);
    // Returned second, then first, and handed out in that same order, so the pool is a queue. A
    // stack would give first back before second.
    setup->ReturnPooledInstance(second);
    setup->ReturnPooledInstance(first);
    EXPECT_EQ(setup->GetPooledInstance(), second);
    EXPECT_EQ(setup->GetPooledInstance(), first);

    engine::LogCapture log;
    // The instance was taken out again just above, so this return is valid. The next finds it no
    // longer active, logs the error, and must not queue it twice, or two users could be given the
    // same instance.
    setup->ReturnPooledInstance(first);
    setup->ReturnPooledInstance(first);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).front(),
              "Somethings really fishy, KinoraPlayData wasn't considered as active by this pool");
    // A setup without a pool ignores returns.
    MakeSetup(Transition(attack))->ReturnPooledInstance(first);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(PlayDataTest, TheInitializerFillsPoolsAheadAndASecondOneKeepsTheFirst) {
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    auto made = setup->CreatePlayDataInstance();
    auto* initializer = engine::SceneObject::Create("Pools")->AddComponent<KinoraPlayDataPoolDictionaryInitializer>();
    // The entry asks for 2 new instances and adds one made beforehand, so 3 are waiting. The one
    // supplied is handed out first.
    initializer->InitializeArgs() = {{setup, 2, {made}}};
    initializer->Awake(); // as when it is created with these entries
    EXPECT_EQ(KinoraPlayDataPools::PoolOf(setup)->InactiveCount(), 3);
    EXPECT_EQ(setup->GetPooledInstance(), made);
    engine::LogCapture log;
    // One of the three was taken, so 2 remain. Had the second initializer replaced the pool, 5
    // would be waiting. It keeps the existing pool and logs a warning.
    initializer->InitializeArgs() = {{setup, 5, {}}};
    initializer->Awake();
    EXPECT_EQ(KinoraPlayDataPools::PoolOf(setup)->InactiveCount(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(PlayDataTest, RootCurvesAreBuiltScaledByTheirMagnitudeAndEvaluatedOnlyWhenAsked) {
    KinoraPlayDataSetup* setup = MakeSetup(Transition(attack));
    // Two keys, each with a time, a value and two tangents. The tangents of 5 are there to show
    // that they are dropped when the curves are built.
    const KeyedCurve ramp({{0.0f, 0.0f, 5.0f, 5.0f}, {1.0f, 1.0f, 5.0f, 5.0f}});
    setup->RootMotionCurves.Curves = {{"Root.T.x", ramp}, {"Root.T.z", ramp}, {"Root.Q.w", ramp}, {"Other", ramp}};
    // For x the last value is 1 x 2 = 2. For z the magnitude 0 is taken as 1, so the curve is not
    // flattened to nothing. The rotation has no entry and keeps its values.
    setup->Magnitudes = {{"Root.T.x", 2.0f}, {"Root.T.z", 0.0f}};
    setup->SetCurvesToPlayData("Root.T", "Root.Q");
    KinoraPlayData& data = *setup->PlayData();
    EXPECT_TRUE(data.HasRootMotionData);
    ASSERT_EQ(data.CustomRootT.X.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(data.CustomRootT.X.Keys()[1].value, 2.0f);
    EXPECT_FLOAT_EQ(data.CustomRootT.X.Keys()[1].outTangent, 0.0f); // values only, flat tangents
    EXPECT_FLOAT_EQ(data.CustomRootT.Z.Keys()[1].value, 1.0f);     // magnitude 0 counts as 1
    // No curve was given for y, so its channel has no keys, and that does not prevent the root
    // motion from being marked as present.
    EXPECT_TRUE(data.CustomRootT.Y.Keys().empty());

    auto still = setup->CreatePlayDataInstance();
    // The flag is read when an instance is made. The one created above keeps it off, so the setup
    // must be configured before its instances are created.
    setup->PlayDataUsesCustomRootMotion = true;
    auto moving = setup->CreatePlayDataInstance();
    EXPECT_FALSE(still->UseCustomRootMotion);
    EXPECT_TRUE(moving->UseCustomRootMotion);
    still->PlayOnKinora(hero.player);
    still->PrimeState()->SetNormalizedTime(1.0f);
    still->UpdateEventTracking();
    // The play data has the curves and its pass ran at time 1, yet the result is still zero,
    // because evaluation depends on the instance's flag and not on the curves being there.
    EXPECT_EQ(still->CustomRootT.LastEvaluation(), engine::Vector3::Zero());
    moving->PlayOnKinora(hero.player);
    moving->PrimeState()->speed = 0.0f;
    moving->PrimeState()->SetNormalizedTime(1.0f);
    moving->UpdateEventTracking();
    EXPECT_FLOAT_EQ(moving->CustomRootT.LastEvaluation().x, 2.0f);
    // The rotation's values are kept as they are, not normalized.
    EXPECT_FLOAT_EQ(moving->CustomRootQ.LastEvaluation().w, 1.0f);
    // There is no x curve for the rotation, and a channel without keys evaluates to 0.
    EXPECT_FLOAT_EQ(moving->CustomRootQ.LastEvaluation().x, 0.0f);
}

} // namespace
} // namespace kestrun
