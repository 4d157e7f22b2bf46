// The level ender over the real slot states, the status provider and the
// phase and request providers.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/framework_keys.h"
#include "game/level_flow/game_mode/game_mode_event_provider.h"
#include "game/level_flow/game_mode/game_mode_request_provider.h"
#include "game/level_flow/game_mode/hypercasual_status_provider.h"
#include "game/level_flow/game_mode/standard_hypercasual_game_mode_ender.h"
#include "game_mode_world.h"

namespace game {
namespace {

using kestrun::VariableFieldOptions;
using test_support::Asset;
using test_support::Frames;
using test_support::MakeKey;

// The global blackboard the ender and the status provider read.
struct GlobalOutcome {
    kestrun::BlackboardKey* boardKey = Asset<kestrun::BlackboardKey>();
    kestrun::VariableBlackboard* board =
        engine::SceneObject::Create("GameModeBoard")->AddComponent<kestrun::VariableBlackboard>();
    kestrun::GenericKeyCVK* outcome = MakeKey<kestrun::GenericKeyCVK>("Outcome");
    kestrun::boolCVK* playerWin = MakeKey<kestrun::boolCVK>("IsPlayerWin");
    kestrun::boolCVK* playerLose = MakeKey<kestrun::boolCVK>("IsPlayerLose");
    kestrun::GenericKey* win = Asset<kestrun::GenericKey>();
    kestrun::GenericKey* lose = Asset<kestrun::GenericKey>();

    // The board is registered first and all three variables are created here, since Outcome() and
    // Read() use what Get returns without a check. The outcome starts as an empty reference, so
    // Outcome() gives null until a win or loss is written.
    GlobalOutcome() {
        boardKey->SetVariableConfigKeyID("GameMode");
        kestrun::GlobalBlackboardKeeper::Add(boardKey, board);
        board->SetValueOrCreateNewAndSet(*outcome, engine::Boxed::Of(engine::Ref<kestrun::GenericKey>()));
        board->SetValueOrCreateNewAndSet(*playerWin, engine::Boxed::Of(false));
        board->SetValueOrCreateNewAndSet(*playerLose, engine::Boxed::Of(false));
    }
    // A global field needs three parts: the variable's key, the Global option and the key of the
    // board to look in. Without the last two, the field would not point at this board. It is a
    // template because the bool and outcome fields have different types.
    template <class Field, class Key>
    void Bind(Field& field, Key* key) {
        field.Key = key;
        field.Options = VariableFieldOptions::Global;
        field.BlackboardKey = boardKey;
    }
    kestrun::GenericKey* Outcome() { return board->Get(*outcome, false)->Value().get(); }
    bool Read(kestrun::boolCVK* key) { return board->Get(*key, false)->Value(); }
};

// The bases are built before the constructor body runs, so the machine's requests and signals
// already exist when the ender is wired to them.
struct Ender : test_support::GameModeWorld, GlobalOutcome, ::testing::Test {
    Signal* winSignal = Asset<Signal>();
    Signal* loseSignal = Asset<Signal>();
    StandardHypercasualGameModeEnder* ender =
        engine::SceneObject::Create("Ender")->AddComponent<StandardHypercasualGameModeEnder>();

    // The ender and the machine form a loop here. The ender hears a level signal and raises the
    // machine's stop request, the machine answers with its "Stopped" signal, and the ender hears
    // that and raises the end request. Both sides must therefore share the same signal objects.
    Ender() {
        Bind(ender->outcomeKey, outcome);
        Bind(ender->isPlayerWin, playerWin);
        Bind(ender->isPlayerLose, playerLose);
        ender->winKey = win;
        ender->loseKey = lose;
        ender->listenedGameWin = winSignal;
        ender->listenedGameLose = loseSignal;
        ender->listenedGameStop = signals["Stopped"];
        ender->raisedGameModeStopRequest = requests.stop;
        ender->raisedGameModeEndRequest = requests.end;
    }
    // The machine is brought to Running before the ender is started by hand, so a later stop
    // request finds a state that can be stopped. Counters made after this call begin at 0 for the
    // outcome under test.
    void Start() {
        Reach("Running");
        ender->OnGameModeStart(false);
    }
};

// No frame is stepped in this test, so the whole chain runs inside winSignal->Raise(): one stop
// request, the stopped report, one end request, then Ending and Ended. By the time Raise returns,
// both counters are 1.
TEST_F(Ender, AWinRequestsTheStopThenTheEndOnceStoppedAndTheGameModeEnds) {
    Start();
    auto stops = Count(requests.stop);
    auto ends = Count(requests.end);
    engine::LogCapture log;
    winSignal->Raise();
    EXPECT_EQ(*stops, 1);
    EXPECT_EQ(*ends, 1);
    EXPECT_EQ(Current(), "Ended") << "stopped -> ending -> ended with an idle ending delegation";
    EXPECT_EQ(Outcome(), win);
    EXPECT_TRUE(Read(playerWin));
    EXPECT_FALSE(Read(playerLose));
    // The pending request is used up once the stopped report has been answered. That is why the
    // repeated report below leaves the end count at 1.
    EXPECT_FALSE(ender->RequestedStop());
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).front(), "Game Mode Win");

    signals["Stopped"]->Raise();
    EXPECT_EQ(*ends, 1) << "a second stopped report without a new outcome raises nothing";
}

// This takes the same road as a win, with the lose key written and the two flags the other way
// round. The win flag is checked too, since setting both would make the outcome ambiguous.
TEST_F(Ender, ALossWritesTheLoseKeyAndFlags) {
    Start();
    engine::LogCapture log;
    loseSignal->Raise();
    EXPECT_EQ(Outcome(), lose);
    EXPECT_TRUE(Read(playerLose));
    EXPECT_FALSE(Read(playerWin));
    EXPECT_EQ(Current(), "Ended");
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).front(), "Game Mode Lose");
}

// The stop is raised directly and not through the ender. The ender still hears "Stopped" but has
// no request of its own pending, so it raises no end request, and the machine stays where a
// continue request can bring it back to Running.
TEST_F(Ender, AStopItDidNotRequestLeavesTheGameModeStoppedAndContinuable) {
    Start();
    auto ends = Count(requests.end);
    requests.stop->Raise();
    EXPECT_EQ(Current(), "Stopped");
    EXPECT_EQ(*ends, 0);
    requests.continued->Raise();
    EXPECT_EQ(Current(), "Running");
}

TEST_F(Ender, AReplayedStartKeepsOneSubscriptionAndDestroyLeavesTheSignals) {
    Start();
    // The second start passes true, as a replay. If it added a second win handler that also asked
    // for a stop, one win could count 2 stops instead of 1.
    ender->OnGameModeStart(true);
    auto stops = Count(requests.stop);
    winSignal->Raise();
    EXPECT_EQ(*stops, 1);
    engine::Application::SetPlaying(true);
    engine::Object::DestroyImmediate(ender->sceneObject());
    Reach("Finalized");
    // The win has already led to Ended, so Reach only has to finalize. The exit is needed because
    // Reach has no step out of Finalized and enters the machine only when no state is current.
    fsm->CheckoutExit();
    Reach("Running");
    // The walk back to Running raises no stop request, so the counter still holds the 1 from the
    // first win. A rise here could only come from a handler left behind by the destroyed ender.
    winSignal->Raise();
    EXPECT_EQ(*stops, 1) << "a destroyed ender no longer answers the level's signals";
}

// --- status provider

struct InjectedFlag : kestrun::IApplicationInjectedFlag {
    // The flag reports itself available from the start, so a false value means "not injected yet"
    // and not "no flag given".
    bool value = false;
    bool IsAvailable() const override { return true; }
    bool Value() const override { return value; }
};

// There is no machine in this fixture. Both phase variables are true at once and the outcome is
// the win key, so each answer would be true if it rested on the variables alone. A false answer
// must come from the missing injection.
struct StatusProvider : GlobalOutcome, ::testing::Test {
    kestrun::boolCVK* running = MakeKey<kestrun::boolCVK>("IsGameModeRunning");
    kestrun::boolCVK* stopped = MakeKey<kestrun::boolCVK>("IsGameModeStopped");
    std::shared_ptr<InjectedFlag> flag = std::make_shared<InjectedFlag>();
    Signal* injected = Asset<Signal>();

    StatusProvider() {
        engine::Application::SetPlaying(true);
        board->SetValueOrCreateNewAndSet(*running, engine::Boxed::Of(true));
        board->SetValueOrCreateNewAndSet(*stopped, engine::Boxed::Of(true));
        board->Get(*outcome, false)->SetValue(engine::Ref<kestrun::GenericKey>(win));
    }
    // Placed in the scene before the first question, so the question finds it.
    HypercasualStatusProvider* Place() {
        auto* object = engine::SceneObject::Create("Status");
        // The object stays inactive until the fields, flag and event are set, so the provider
        // becomes active fully wired.
        object->SetActive(false);
        auto* provider = object->AddComponent<HypercasualStatusProvider>();
        Bind(provider->isGameModeRunning, running);
        Bind(provider->isGameModeStopped, stopped);
        Bind(provider->outcome, outcome);
        provider->winOutcome = win;
        provider->SetApplicationInjectedFlag(flag);
        provider->SetApplicationInjectedEvent(injected);
        object->SetActive(true);
        return provider;
    }
};

TEST_F(StatusProvider, AnswersFalseBeforeInjectionAndTheVariablesAfter) {
    Place();
    EXPECT_FALSE(HypercasualStatusProvider::IsGameModeRunning());
    EXPECT_FALSE(HypercasualStatusProvider::IsGameModeStopped());
    EXPECT_FALSE(HypercasualStatusProvider::IsCurrentOutcomeWin());
    // The flag is raised before the signal, so whoever answers the signal already reads true.
    flag->value = true;
    injected->Raise();
    EXPECT_TRUE(HypercasualStatusProvider::IsGameModeRunning());
    EXPECT_TRUE(HypercasualStatusProvider::IsGameModeStopped());
    EXPECT_TRUE(HypercasualStatusProvider::IsCurrentOutcomeWin());
    // Changing the variable after injection changes the next answer, which shows that the win is
    // compared at each question and not remembered.
    board->Get(*outcome, false)->SetValue(engine::Ref<kestrun::GenericKey>(lose));
    EXPECT_FALSE(HypercasualStatusProvider::IsCurrentOutcomeWin());
}

// Place() is not called, so the static question has to create the provider itself. That one has
// none of the fixture's fields or flag, and it answers false although the board's running variable
// is true.
TEST_F(StatusProvider, AQuestionWithoutAProviderMakesOneThatAnswersFalse) {
    EXPECT_FALSE(HypercasualStatusProvider::IsGameModeRunning());
    EXPECT_NE(engine::FindFirstObjectOfType<HypercasualStatusProvider>(), nullptr);
}

// --- event and request providers

TEST(GameModeProviders, PhaseSignalsReachTheStaticCallbacksOnlyWhileTheProviderLives) {
    engine::Application::SetPlaying(true);
    auto* object = engine::SceneObject::Create("Events");
    // Inactive while the two signals are assigned, so that activation finds them in place.
    object->SetActive(false);
    auto* provider = object->AddComponent<GameModeEventProvider>();
    Signal* ended = Asset<Signal>();
    Signal* greet = Asset<Signal>();
    provider->gameModeEnded = ended;
    provider->gameModeGreet = greet;
    object->SetActive(true);
    greet->Raise(); // nobody listens: nothing happens
    int calls = 0;
    GameModeEventProvider::onGameModeEnded.Subscribe(kestrun::Action<>([&calls] { ++calls; }));
    ended->Raise();
    EXPECT_EQ(calls, 1);
    // The signal object survives the provider. Raising it again and still seeing 1 call shows that
    // the provider no longer forwards it, while the count below shows that the static subscription
    // itself is kept.
    engine::Object::DestroyImmediate(object);
    ended->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameModeEventProvider::onGameModeEnded.Count(), 1u) << "static subscribers outlive the provider";
}

TEST(GameModeProviders, ARequestFindsOrMakesTheProviderAndRaisesItsSignal) {
    engine::Application::SetPlaying(true);
    // With no provider in the scene, the first request creates one. It has no signals yet, so this
    // call only has to succeed without raising anything.
    GameModeRequestProvider::RequestGameModeStart();
    EXPECT_NE(engine::FindFirstObjectOfType<GameModeRequestProvider>(), nullptr) << "made on first request";
    Signal* finalize = Asset<Signal>();
    int raised = 0;
    finalize->Register(kestrun::Action<>([&raised] { ++raised; }));
    // The signal is put on the provider that the first request made. The later static calls must
    // find this same instance, or the count would stay at 0.
    engine::FindFirstObjectOfType<GameModeRequestProvider>()->gameModeFinalize = finalize;
    GameModeRequestProvider::RequestGameModeFinalize();
    GameModeRequestProvider::RequestGameModeEnd(); // no signal set: nothing
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace game
