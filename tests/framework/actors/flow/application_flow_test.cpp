// The start-up and level-loading states, the level increment and the
// headless main road: host actor, start-up, the load machine, one level's
// game mode driven by requests, and the next level.

#include <gtest/gtest.h>

#include <functional>

#include "../actors_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "../flow_test_support.h"
#include "framework/actors/flow/application_level_increment_state.h"
#include "framework/actors/flow/application_load_states.h"
#include "framework/actors/flow/application_initialize_mains_states.h"
#include "framework/actors/flow/application_running_states.h"
#include "framework/actors/flow/application_startup_states.h"
#include "framework/actors/flow/game_mode_running_fsm.h"
#include "framework/foundation/events/general_event_delegator.h"
#include "../slot_state_double.h"

namespace kestrun {
namespace {

using test_support::Frames;
using test_support::GlobalBoard;
using test_support::Journal;
using test_support::MakeKey;
using test_support::MonoField;
using test_support::SlotState;
using test_support::Spawn;
using test_support::StubLevelList;

// Flow states are built by hand, given blackboard keys, entered on a host actor and stepped frame
// by frame, while counters, journals and the blackboard show what they did. FlowWorld holds what
// the tests share: the global board, the level list and the keys through which states pass
// indices, progress and flags to one another. The smaller tests take a state or two at a time.
// MainRoad joins them into start-up, load and game mode machines, which hand over by finishing, by
// events and by values on the board. A state gets its keys before it is entered.
EventSignalContainer<>* Event() { return engine::DataAsset::Create<EventSignalContainer<>>(); }

// Counts the raises of an event asset.
struct RaiseCount {
    int count = 0;
    explicit RaiseCount(EventSignalContainer<>* event) {
        // The action holds this object's address, so the counter has to stay in place for as long
        // as the event can be raised.
        event->Register(Action<>([this] { ++count; }));
    }
};

// Steps frames until the condition holds, at most maxFrames of them. The condition is checked
// before each frame, so one that is already true costs none, and a run that reaches the limit
// returns false unless its last frame met the condition.
bool RunUntil(const std::function<bool()>& done, int maxFrames = 30) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    return done();
}

// The main blackboard is the host actor's own, registered as global.
struct FlowWorld {
    GlobalBoard main{"Main"};
    StrippedActor* host = nullptr;
    StubLevelList* levels = engine::DataAsset::Create<StubLevelList>();
    ILevelListConfigCVK* levelListKey = MakeKey<ILevelListConfigCVK>("LevelList");
    intCVK* loadedIndex = MakeKey<intCVK>("LoadedLevelIndex");
    intCVK* currentIndex = MakeKey<intCVK>("CurrentLevelIndex");
    intCVK* currentCount = MakeKey<intCVK>("CurrentLevelCount");
    intCVK* latestIndex = MakeKey<intCVK>("LatestCompletedLevelIndex");
    intCVK* latestAttempts = MakeKey<intCVK>("LatestCompletedLevelAttemptCount");
    intCVK* attempts = MakeKey<intCVK>("CurrentAttemptCount");
    boolCVK* isLevelLoaded = MakeKey<boolCVK>("IsLevelLoaded");
    floatCVK* loadProgress = MakeKey<floatCVK>("LoadProgress");
    floatCVK* unloadProgress = MakeKey<floatCVK>("UnloadProgress");
    stringCVK* loadedScene = MakeKey<stringCVK>("LoadedLevelScene");
    GenericKeyCVK* outcome = MakeKey<GenericKeyCVK>("Outcome");
    GenericKey* win = engine::DataAsset::Create<GenericKey>();

    FlowWorld() {
        test_support::RegisterFlowTestTypes();
        engine::RegisterType<SlotState>("SlotState");
        host = main.board->sceneObject()->AddComponent<StrippedActor>();
        // The host carries the global board as its own. Fields that look on their main's
        // blackboard and fields that name the global one therefore reach the same values.
        host->SetBlackboard(main.board);
        levels->levels = {"Level1", "Level2"};
        main.Set(levelListKey, engine::InterfaceRef<ILevelListConfig>(levels));
        // All counters start at 0, so a test sets only those it is about.
        for (intCVK* key : {loadedIndex, currentIndex, currentCount, latestIndex, latestAttempts, attempts})
            main.Set(key, 0);
        main.Set(isLevelLoaded, false);
        main.Set(loadProgress, 0.0f);
        main.Set(unloadProgress, 0.0f);
        main.Set(loadedScene, std::string());
        // The null reference is neither a win nor a loss until a test stores a key.
        main.Set(outcome, engine::Ref<GenericKey>());
        // Level3 is registered although the default list does not name it. The clamping test puts
        // it at the end of its own list.
        for (const char* level : {"Level1", "Level2", "Level3"})
            engine::SceneManager::RegisterScene(level, [](engine::Scene&) { return true; });
    }
    template <class T>
    T Read(auto* key) {
        return main.Read<T>(key);
    }
    bool Loaded(const char* scene) const { return engine::SceneManager::GetSceneByName(scene) != nullptr; }
};

struct FlowFixture : FlowWorld, ::testing::Test {};

// --- start-up states

TEST_F(FlowFixture, WaitForInjectionMarksTheApplicationInjectedOneFrameAfterItsEnter) {
    boolCVK* injected = MakeKey<boolCVK>("IsApplicationInjected");
    main.Set(injected, false);
    EventSignalContainer<>* event = Event();
    RaiseCount raised(event);
    auto* state = Spawn<Main_WaitForInjectionState>("WaitForInjection");
    state->IsApplicationInjected().Key = injected;
    state->SetApplicationInjectedEvent(event);
    state->CheckoutEnter(host);
    EXPECT_FALSE(Read<bool>(injected));
    Frames(1);
    EXPECT_TRUE(Read<bool>(injected));
    EXPECT_EQ(raised.count, 1);
    EXPECT_TRUE(state->IsFinished());
}

struct BeginningFixture : FlowFixture {
    boolCVK* firstTime = MakeKey<boolCVK>("IsFirstTimeRun");
    boolCVK* mainInitialized = MakeKey<boolCVK>("IsMainInitialized");
    BeginningEvents events{Event(), Event(), Event(), Event(), Event(), Event(), Event()};
    EventDelegationContainer<>* sdks = engine::DataAsset::Create<EventDelegationContainer<>>();
    EventDelegationContainer<>* prepare = engine::DataAsset::Create<EventDelegationContainer<>>();
    Journal raised;

    // Call this once per test: it also registers the journal actions, and a second call would add
    // another set to the same events.
    Main_DefaultBeginningState* MakeBeginning() {
        auto* state = Spawn<Main_DefaultBeginningState>("Beginning");
        state->IsFirstTimeRun().Key = firstTime;
        state->IsMainInitialized().Key = mainInitialized;
        // This field is pointed at the global board by key. The first-time field keeps its default
        // options and still finds its value, because the host carries that same board.
        state->IsMainInitialized().Options = VariableFieldOptions::Global;
        state->IsMainInitialized().BlackboardKey = main.key;
        state->SetEvents(events);
        state->SetDelegations(sdks, prepare);
        const std::pair<EventSignalContainer<>*, const char*> named[] = {
            {events.loadData, "LoadData"},       {events.afterLoadedData, "AfterLoadedData"},
            {events.targetFramerate, "Framerate"}, {events.firstTimeRun, "FirstTimeRun"},
            {events.generateMainPools, "Pools"}, {events.prepared, "Prepared"},
            {events.startMainUI, "MainUI"}};
        for (const auto& [event, label] : named) {
            // The action runs long after this loop has ended, so it gets its own copy of the
            // label.
            const std::string text = label;
            event->Register(Action<>([this, text] { raised.push_back(text); }));
        }
        return state;
    }
};

TEST_F(BeginningFixture, WithIdleDelegationsEveryStepPassesInTheFrameAfterEnter) {
    main.Set(firstTime, true);
    main.Set(mainInitialized, false);
    Main_DefaultBeginningState* state = MakeBeginning();
    engine::LogCapture log;
    state->CheckoutEnter(host);
    EXPECT_TRUE(raised.empty());
    // No party has registered with either delegation, so there is nothing to wait for and one
    // frame carries all seven steps.
    Frames(1);
    EXPECT_EQ(raised,
              (Journal{"LoadData", "AfterLoadedData", "Framerate", "FirstTimeRun", "Pools", "Prepared", "MainUI"}));
    EXPECT_TRUE(state->IsFinished());
    EXPECT_FALSE(Read<bool>(firstTime)) << "first-time run happens once";
    EXPECT_TRUE(Read<bool>(mainInitialized));
    for (const char* line : {"Kestrun Main Data Initialized...", "Kestrun Main SDK Initialization Completed",
                             "Kestrun Main Application Prepare Completed", "Kestrun Starting Main UI..."})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The same state is entered again on the same board. The first-time flag is false by now, and
    // that alone keeps its event from being raised again.
    state->CheckoutExit();
    raised.clear();
    state->CheckoutEnter(host);
    Frames(1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "FirstTimeRun"), 0) << "a later start raises nothing for it";
}

TEST_F(BeginningFixture, ABusyPrepareDelegationHoldsTheRestBack) {
    main.Set(firstTime, false);
    main.Set(mainInitialized, false);
    // A registered party that has not yet reported makes the prepare delegation busy.
    GeneralEventDelegator<> party(prepare);
    party.Register();
    Main_DefaultBeginningState* state = MakeBeginning();
    state->CheckoutEnter(host);
    Frames(3);
    // Three frames get no further than the frame rate step. Pools, prepared and the main UI come
    // after the wait, and the first-time event is missing because its flag is false here.
    EXPECT_EQ(raised, (Journal{"LoadData", "AfterLoadedData", "Framerate"}));
    EXPECT_FALSE(Read<bool>(mainInitialized));
    // The party reports that it is done, and the next frame runs all the remaining steps.
    party.UpdateDelegation(true);
    Frames(1);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_EQ(raised.back(), "MainUI");
}

// --- level loading

Main_LoadGameModeState* MakeLoad(FlowWorld& w) {
    auto* load = Spawn<Main_LoadGameModeState>("Load");
    load->LoadedLevelIndex().Key = w.loadedIndex;
    load->LoadProgress().Key = w.loadProgress;
    load->LoadedLevelScene().Key = w.loadedScene;
    load->IsLevelLoaded().Key = w.isLevelLoaded;
    load->LevelListConfig().Key = w.levelListKey;
    return load;
}

TEST_F(FlowFixture, TheLoadClampsTheIndexWithoutWritingItBack) {
    levels->levels = {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "Level3"};
    // Ten levels make 9 the last valid index, so 12 is clamped to 9, which is "Level3". That is
    // also the only name in this list with a registered scene, so any other index would load
    // nothing.
    main.Set(loadedIndex, 12);
    Main_LoadGameModeState* load = MakeLoad(*this);
    engine::LogCapture log;
    load->CheckoutEnter(host);
    EXPECT_TRUE(RunUntil([load] { return load->IsFinished(); }));
    EXPECT_TRUE(Loaded("Level3"));
    // The clamped value is used for the load only; the board keeps the 12.
    EXPECT_EQ(Read<int>(loadedIndex), 12);
    EXPECT_EQ(Read<std::string>(loadedScene), "Level3");
    EXPECT_TRUE(Read<bool>(isLevelLoaded));
    EXPECT_FLOAT_EQ(Read<float>(loadProgress), 1.0f);
    EXPECT_TRUE(log.Contains("Game Mode Level Loaded"));
}

TEST_F(FlowFixture, AnEmptyLevelListLogsAnErrorAndLoadsNothing) {
    levels->levels.clear();
    Main_LoadGameModeState* load = MakeLoad(*this);
    engine::LogCapture log;
    load->CheckoutEnter(host);
    // These frames give a load time to show itself. The state stays unfinished, so a machine that
    // waits for its finish would not move on.
    Frames(5);
    EXPECT_TRUE(log.Contains(kEmptyLevelListError));
    EXPECT_FALSE(load->IsFinished());
    EXPECT_FALSE(Read<bool>(isLevelLoaded));
}

// --- level increment

struct IncrementFixture : FlowFixture {
    EventSignalContainer<>* request = Event();
    EventSignalContainer<>* completed = Event();
    GenericKey* loss = engine::DataAsset::Create<GenericKey>();

    // The state is entered before it is returned, so it already listens when the caller raises the
    // request. With no level change event the state moves the indices itself.
    Main_DefaultLevelIncrementState* MakeIncrement(EventSignalContainer<>* levelChange = nullptr) {
        auto* state = Spawn<Main_DefaultLevelIncrementState>("LevelIncrement");
        state->SetEvents(request, completed, levelChange);
        state->SetWinKey(win);
        state->Outcome().Key = outcome;
        state->LevelListConfig().Key = levelListKey;
        state->CurrentAttemptCount().Key = attempts;
        state->LatestCompletedLevelAttemptCount().Key = latestAttempts;
        state->LatestCompletedLevelIndex().Key = latestIndex;
        state->LoadedLevelIndex().Key = loadedIndex;
        state->CurrentLevelIndex().Key = currentIndex;
        state->CurrentLevelCount().Key = currentCount;
        state->CheckoutEnter(host);
        return state;
    }
    // Reads all six values in one fixed order, so a single comparison shows a change in any of
    // them.
    std::vector<int> Levels() {
        return {Read<int>(currentIndex), Read<int>(currentCount), Read<int>(loadedIndex), Read<int>(latestIndex),
                Read<int>(latestAttempts), Read<int>(attempts)};
    }
};

TEST_F(IncrementFixture, FromIndexNineOfTenAWinGivesTenElevenAndZero) {
    // Only the length of the list counts here, since nothing is loaded, so one name can fill all
    // ten places.
    levels->levels.assign(10, "Level1");
    // Index 9 is the last of ten. After the win the current index is 10 and the count 11, one more
    // than the index. The loaded index wraps to 0, as there is no level at 10. The completed level
    // is 9 with its 3 attempts, and the running attempt count starts again at 0.
    main.Set(currentIndex, 9);
    main.Set(attempts, 3);
    main.Set(outcome, engine::Ref<GenericKey>(win));
    RaiseCount done(completed);
    Main_DefaultLevelIncrementState* state = MakeIncrement();
    EXPECT_FALSE(state->HasLevelChangeDelegate());
    request->Raise();
    // current, count, loaded, latest completed, its attempts, attempts
    EXPECT_EQ(Levels(), (std::vector<int>{10, 11, 0, 9, 3, 0}));
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(state->IsFinished()) << "it never finishes by itself";
}

TEST_F(IncrementFixture, ALossOrADelegateLeavesTheIndicesAndTheCompletedEventStillFollows) {
    levels->levels.assign(10, "Level1");
    main.Set(currentIndex, 4);
    main.Set(attempts, 2);
    main.Set(outcome, engine::Ref<GenericKey>(loss));
    RaiseCount done(completed);
    Main_DefaultLevelIncrementState* state = MakeIncrement();
    const std::vector<int> before = Levels();
    request->Raise();
    // After a loss the attempt count keeps its 2 as well, so a retry goes on counting from there.
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(done.count, 1);
    // The next state listens to the same request. This one has to leave first, or the raise would
    // reach both.
    state->CheckoutExit();

    EventSignalContainer<>* levelChange = Event();
    Journal order;
    levelChange->Register(Action<>([&order] { order.push_back("delegate"); }));
    completed->Register(Action<>([&order] { order.push_back("completed"); }));
    main.Set(outcome, engine::Ref<GenericKey>(win));
    // The delegate takes the place of the state's own index change: even a win leaves all six
    // values alone, and the delegate's event comes before the completed one.
    EXPECT_TRUE(MakeIncrement(levelChange)->HasLevelChangeDelegate());
    request->Raise();
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(order, (Journal{"delegate", "completed"}));
}

TEST_F(IncrementFixture, WithNoLevelsTheLoadedIndexIsTheNextIndex) {
    levels->levels.clear();
    main.Set(currentIndex, 4);
    main.Set(outcome, engine::Ref<GenericKey>(win));
    MakeIncrement();
    request->Raise();
    // With an empty list there is no length to wrap at, so 4 + 1 is stored as it is.
    EXPECT_EQ(Read<int>(loadedIndex), 5);
}

// --- the main road

struct MainRoad : FlowFixture {
    // start-up
    boolCVK* appInjected = MakeKey<boolCVK>("IsApplicationInjected");
    boolCVK* firstTime = MakeKey<boolCVK>("IsFirstTimeRun");
    boolCVK* mainInitialized = MakeKey<boolCVK>("IsMainInitialized");
    StateMachineComponent* startup = Spawn<StateMachineComponent>("Startup");
    // game mode
    boolCVK* clear = MakeKey<boolCVK>("IsGameModeClear");
    boolCVK* finalizing = MakeKey<boolCVK>("IsGameModeFinalizing");
    boolCVK* finalized = MakeKey<boolCVK>("IsGameModeFinalized");
    GameModeRequests requests{Event(), Event(), Event(), Event(), Event(), Event(), Event(), Event()};
    EventSignalContainer<>* finalizedEvent = Event();
    GameMode_StandardRunningFSM* gameMode = Spawn<GameMode_StandardRunningFSM>("GameModeMachine");
    Journal phases;
    Journal loadSteps;
    Main_DefaultGameModeState* gameModeState = nullptr;

    MainRoad() {
        // All phase flags start false, so the road begins with nothing injected, initialized or
        // loaded.
        for (boolCVK* key : {appInjected, firstTime, mainInitialized, clear, finalizing, finalized}) main.Set(key, false);
        auto* wait = Spawn<Main_WaitForInjectionState>("WaitForInjection");
        wait->IsApplicationInjected().Key = appInjected;
        auto* beginning = Spawn<Main_DefaultBeginningState>("Beginning");
        beginning->IsFirstTimeRun().Key = firstTime;
        beginning->IsMainInitialized().Key = mainInitialized;
        beginning->IsMainInitialized().Options = VariableFieldOptions::Global;
        beginning->IsMainInitialized().BlackboardKey = main.key;
        auto* running = Spawn<Main_StandardRunningFSM>("Running");
        running->LoadGameModeState() = MonoField(MakeLoadMachine());
        // Kept in a member because the test later asks this state whether it has finished.
        gameModeState = MakeGameModeState();
        running->GameModeState() = MonoField(gameModeState);
        ActorStateMachineData& data = startup->Runnable().Data();
        // The start-up is a chain in which each state hands over when it finishes: wait, then
        // beginning, then running.
        data.Bindings = {MakeFinishBinding(wait, beginning), MakeFinishBinding(beginning, running)};
        data.InitialState = wait;
        // What the host actor does for its running states at its initialization.
        running->Initialize(nullptr);
    }
    // Builds the machine that brings a level in. After its starting state, the level flag decides
    // the way: false goes straight to the load, and true goes through the unload first. The load
    // sets the same flag, so the first pass skips the unload and the second does not.
    Main_GameModeLoadFSM* MakeLoadMachine() {
        auto* machine = Spawn<Main_GameModeLoadFSM>("LoadMachine");
        machine->IsLevelLoaded().Key = isLevelLoaded;
        machine->StartingState() = MonoField(Spawn<Main_StartLoadGameModeState>("StartLoad"));
        auto* unload = Spawn<Main_UnloadGameModeState>("Unload");
        unload->IsLevelLoaded().Key = isLevelLoaded;
        unload->UnloadProgress().Key = unloadProgress;
        // The unload finds its scene under the key where the load wrote the name, so both states
        // must share it.
        unload->CurrentlyLoadedGameModeLevelScene().Key = loadedScene;
        machine->UnloadState() = MonoField(unload);
        machine->LoadState() = MonoField(MakeLoad(*this));
        // Records the target of each transition by name. The starting state shows up too, at the
        // head of each pass, and this is what separates the passes in the journal.
        machine->StateMachine().onStateTransition.Subscribe(
            Action<IActorState*, IActorState*, IActorStateTransition*>(
                [this](IActorState*, IActorState* to, IActorStateTransition*) { loadSteps.push_back(to->name()); }));
        return machine;
    }
    // The game's slot states: phase bools and the finalized event, as the game sets them.
    Main_DefaultGameModeState* MakeGameModeState() {
        auto* state = Spawn<Main_DefaultGameModeState>("GameModeState");
        state->IsGameModeClear().Key = clear;
        // The state and the game mode machine share the prepare event. The test does not raise it,
        // and the Clear slot does not finish by itself, yet Prepare is entered once Clear has set
        // its flag.
        state->SetEvents(requests.prepare, finalizedEvent);
        // The machine runs beside this state, and is entered and left with it.
        state->ParallelState() = MonoField(gameMode);
        GameModeSlots slots;
        // Takes back the finalized flag of the level before. If it stayed true, the next level
        // would begin as if it were already over.
        slots.waitForInjection = Slot("WaitForInjection", 1, [this] { main.Set(finalized, false); });
        slots.clear = Slot("Clear", -1, [this] { main.Set(clear, true); });
        slots.prepare = Slot("Prepare", 1);
        slots.greet = Slot("Greet");
        slots.start = Slot("Start", 0);
        slots.running = Slot("PlayRunning");
        slots.paused = Slot("Paused");
        slots.stopped = Slot("Stopped");
        slots.continued = Slot("Continue", 0);
        slots.ending = Slot("Ending", 1);
        slots.ended = Slot("Ended");
        slots.finalizing = Slot("Finalizing", 1, [this] { main.Set(finalizing, true); });
        // The flags are settled before the event is raised, so a listener already sees clear and
        // finalizing off and finalized on.
        slots.finalized = Slot("Finalized", -1, [this] {
            main.Set(clear, false);
            main.Set(finalizing, false);
            main.Set(finalized, true);
            finalizedEvent->Raise();
        });
        gameMode->SetSlots(slots);
        gameMode->SetRequests(requests);
        gameMode->IsGameModeFinalized().Key = finalized;
        gameMode->IsGameModeFinalizing().Key = finalizing;
        return state;
    }
    StateField Slot(const std::string& name, int finishAfterFrames = -1, std::function<void()> onEnter = {}) {
        auto* state = Spawn<SlotState>(name);
        state->finishAfterFrames = finishAfterFrames;
        state->onEnter = std::move(onEnter);
        state->journal = &phases;
        return MonoField(state);
    }
    // Gives "none" both when the machine is not running and when it has no current state, so a
    // wait for a phase name can be polled before a level is up.
    std::string GameModePhase() {
        IActorState* state = gameMode->StateMachine().CurrentState();
        return gameMode->StateMachine().IsRunning() && state != nullptr ? state->name() : "none";
    }
};

TEST_F(MainRoad, StartsUpLoadsALevelRunsItsGameModeAndLoadsTheNext) {
    engine::LogCapture log;
    startup->Initialize(nullptr);
    startup->CheckoutEnter(host);
    // Entering the start-up does not inject by itself; the flag follows in a later frame.
    EXPECT_FALSE(Read<bool>(appInjected));
    ASSERT_TRUE(RunUntil([this] { return Loaded("Level1"); }));
    EXPECT_TRUE(Read<bool>(appInjected));
    EXPECT_TRUE(Read<bool>(mainInitialized));
    EXPECT_EQ(loadSteps, (Journal{"StartLoad", "Load"})) << "the first pass loads without an unload";
    ASSERT_TRUE(RunUntil([this] { return GameModePhase() == "Greet"; }));
    EXPECT_TRUE(log.Contains("Game Mode Clear"));
    requests.start->Raise();
    // No frame has been stepped since the raise. The request is handled at once, and the Start
    // slot finishes after 0 frames, so the machine is already one phase further.
    EXPECT_EQ(GameModePhase(), "PlayRunning");
    main.Set(outcome, engine::Ref<GenericKey>(win));
    // Both requests come without a frame between them. The first moves the machine to Stopped and
    // the second on to Ending, which takes one frame to reach Ended.
    requests.stop->Raise();
    requests.end->Raise();
    ASSERT_TRUE(RunUntil([this] { return GameModePhase() == "Ended"; }));
    // There is no increment state on this road, so the test picks the next level itself: index 1
    // is "Level2". It has to be set before finalizing, since the load that follows reads it.
    main.Set(loadedIndex, 1);
    requests.finalize->Raise();
    ASSERT_TRUE(RunUntil([this] { return GameModePhase() == "Finalized"; }));
    EXPECT_EQ(phases, (Journal{"WaitForInjection", "Clear", "Prepare", "Greet", "Start", "PlayRunning", "Stopped",
                               "Ending", "Ended", "Finalizing", "Finalized"}));
    EXPECT_FALSE(gameModeState->IsFinished());
    Frames(1);
    EXPECT_TRUE(gameModeState->IsFinished()) << "one frame after finalized";
    ASSERT_TRUE(RunUntil([this] { return Loaded("Level2"); }));
    EXPECT_FALSE(Loaded("Level1"));
    // The journal was not cleared. Its first two entries are the first level, and the other three
    // are the second pass, now with the unload because a level was loaded.
    EXPECT_EQ(loadSteps, (Journal{"StartLoad", "Load", "StartLoad", "Unload", "Load"}));
    EXPECT_EQ(Read<std::string>(loadedScene), "Level2");
    ASSERT_TRUE(RunUntil([this] { return GameModePhase() == "Greet"; }));
    // The eleven phases of the first level are still in the journal, so the last four belong to
    // the second one.
    EXPECT_EQ(Journal(phases.end() - 4, phases.end()), (Journal{"WaitForInjection", "Clear", "Prepare", "Greet"}))
        << "the next level starts over";
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

TEST_F(FlowFixture, InitializeMainsStatesInitializeTheNamedMainsAndSkipTemplates) {
    SceneObjectCVK* heroKey = MakeKey<SceneObjectCVK>("Hero");
    IListSceneObjectCVK* crowdKey = MakeKey<IListSceneObjectCVK>("Crowd");
    test_support::World world;
    StrippedActor* hero = world.MakeActor("NamedHero");
    StrippedActor* walker = world.MakeActor("Walker");
    main.Set(heroKey, engine::Ref<engine::SceneObject>(hero->sceneObject()));
    auto crowd = std::make_shared<std::vector<SceneObjectRef>>();
    crowd->emplace_back(walker->sceneObject());
    engine::SceneObject* templateObject = engine::SceneObject::CreateTemplate("Pattern");
    // The template gets an actor too, so it can only be skipped for being a template and not for
    // want of a main.
    templateObject->AddComponent<StrippedActor>();
    crowd->emplace_back(templateObject);
    main.Set(crowdKey, crowd);

    auto* byField = Spawn<InitializeMainsState>("InitializeNamed");
    // Gives the list a single entry, whose key names the hero.
    byField->SceneObjectVariablesWithMain().resize(1);
    byField->SceneObjectVariablesWithMain()[0].Key = heroKey;
    byField->CheckoutEnter(host);
    // The state finishes within its enter, as no frame is stepped in this test.
    EXPECT_TRUE(byField->IsFinished());
    EXPECT_TRUE(hero->IsInitialized());

    auto* byList = Spawn<InitializeMainsOnListState>("InitializeCrowd");
    byList->SceneObjectsWithMain().Key = crowdKey;
    byList->CheckoutEnter(host);
    EXPECT_TRUE(byList->IsFinished());
    EXPECT_TRUE(walker->IsInitialized());
    EXPECT_FALSE(templateObject->GetComponent<StrippedActor>()->IsInitialized()) << "templates are skipped";
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

// Listens as an object and not as an action, which is the kind of registration the starting step
// clears.
struct CountingListener : IEventSignalListener {
    int calls = 0;
    void OnInvoked() override { ++calls; }
};

TEST_F(FlowFixture, TheStartingStepClearsTheListenerObjectsOfItsEventButKeepsItsActions) {
    EventSignalContainer<>* beforeLoad = Event();
    RaiseCount action(beforeLoad);
    CountingListener cleared, kept;
    // Default arguments leave this listener open to clearing, while the next one asks to be kept.
    beforeLoad->Register(&cleared, EventSignalRegisterArgs{});
    EventSignalRegisterArgs stay;
    stay.DoNotClear = true;
    beforeLoad->Register(&kept, stay);
    auto* start = Spawn<Main_StartLoadGameModeState>("StartLoad");
    start->SetBeforeLoadSceneEvent(beforeLoad);
    engine::LogCapture log;
    start->CheckoutEnter(host);
    EXPECT_TRUE(log.Contains("Kestrun Main : Starting Load Operations..."));
    EXPECT_FALSE(start->IsFinished()) << "it finishes one frame later";
    Frames(1);
    EXPECT_TRUE(start->IsFinished());
    // This second raise shows who is still registered after the step has done its clearing.
    beforeLoad->Raise();
    EXPECT_EQ(action.count, 2);
    // This listener heard the step's own raise and missed the test's, so the step raises its event
    // first and clears afterwards.
    EXPECT_EQ(cleared.calls, 1);
    EXPECT_EQ(kept.calls, 2);
}

} // namespace
} // namespace kestrun
