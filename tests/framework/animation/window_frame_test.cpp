// The frame of the window states, seen through the add-to-int member (its
// action is a count): groups by key at first enable, the start at enter
// for a window already open, doubled registrations, exit taking back what
// enter registered, and the event-signal member that never starts at enter.

#include <gtest/gtest.h>

#include <vector>

#include "window_test_support.h"
#include "engine/animation/ik_solvers.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/render/particle_system.h"
#include "framework/animation/windows/audio_particle_window_states.h"
#include "framework/animation/windows/ik_weight_window_state.h"
#include "framework/animation/windows/slow_motion_window_state.h"
#include "framework/animation/windows/variable_window_states.h"

namespace kestrun {
namespace {

using namespace test_support;
using AddToInt = AnimationWindowEventAddToIntState;

// Fixture for the window-state tests. One integer variable on the hero's blackboard is the whole
// record of what ran: starts and ends of the states' groups add to it, and the tests read the sum
// back through Count().
class WindowFrameTest : public testing::Test {
protected:
    // The variable is put on the board with 0 before a state is made. Count() dereferences what
    // the key finds without a check, so the value has to exist even in tests where no window
    // action runs.
    void SetUp() override {
        scene = ActiveScene("windows");
        data = std::make_unique<WindowedCharacter>();
        count = MakeKey<intCVK>("count");
        data->hero.board->SetValueOrCreateNewAndSet(*count, engine::Boxed::Of(0));
    }
    // Builds one setup record that writes to the shared counter. The defaults add 1 at a window's
    // start and take it back at its end. Tests give further records 10 and 100, so the digits of
    // the sum tell which records ran and how often: 202 is records 1 and 100, twice.
    AddToInt::Setup Record(GenericKey* key, KinoraPlayDataCVK* play, int atStart = 1, int atEnd = -1) {
        AddToInt::Setup setup;
        setup.GenericKey = key;
        setup.Modified.Key = count;
        setup.PlayData.Key = play;
        setup.StartAddedAmount = atStart;
        setup.EndAddedAmount = atEnd;
        return setup;
    }
    // The setups are written while the state's object is inactive, and waking it builds the groups
    // from them. A record added afterwards, through Setups(), comes too late to be grouped.
    AddToInt* State(std::vector<AddToInt::Setup> setups) {
        return AuthoredState<AddToInt>("Counter", [&](AddToInt& state) { state.Setups() = setups; });
    }
    int Count() { return count->Get(data->hero.board)->Value(); }

    engine::Scene* scene = nullptr;
    std::unique_ptr<WindowedCharacter> data;
    intCVK* count = nullptr;
};

// Records are grouped by key, and a group holds indices into the setups. Records 0 and 2 share
// cast and record 1 has hit, so the groups are cast with {0, 2}, then hit with {1}. The keys are
// compared as an ordered list, so a container that sorted them by address could fail here.
TEST_F(WindowFrameTest, GroupsAreBuiltAtFirstEnableInTheOrderKeysFirstOccur) {
    auto* state = State({Record(data->cast, data->playKey), Record(data->hit, data->playKey, 10, -10),
                         Record(data->cast, data->playKey, 100, -100)});
    std::vector<const GenericKey*> keys;
    std::vector<std::vector<size_t>> records;
    for (const auto& group : state->Groups()) {
        keys.push_back(group.first);
        records.push_back(group.second);
    }
    EXPECT_EQ(keys, (std::vector<const GenericKey*>{data->cast, data->hit}));
    EXPECT_EQ(records, (std::vector<std::vector<size_t>>{{0, 2}, {1}}));
    // Later changes of the setups are not seen.
    state->Setups().push_back(Record(data->hit, data->playKey));
    // The setups now hold two hit records, but the group still has the single index 1 that it got
    // at enable.
    EXPECT_EQ(state->Groups().Find(data->hit)->size(), 1u);

    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->cast);
    // One run of the cast group adds 1 + 100 = 101. Its two records both name this play data, so
    // the group's handler sits on the window twice and 2 x 101 = 202. The hit record's 10 is
    // absent because its window has not opened.
    EXPECT_EQ(Count(), 202); // both cast records, registered twice on the one play data
    WindowedCharacter::Close(data->play, data->cast);
    EXPECT_EQ(Count(), 0);
}

// The second hit window is fed 0.875, the middle of 0.75..1, before the state enters. Its start
// event has therefore already passed, and the state has to notice the open window by itself.
TEST_F(WindowFrameTest, AWindowAlreadyOpenAtEnterStartsAtOnceWithEveryRecordResolved) {
    WindowedCharacter::Open(data->play, data->hit, 1);
    // Both records of the group are resolved before the start runs.
    auto* state = State({Record(data->hit, data->playKey), Record(data->hit, data->otherKey, 10, -10)});
    state->CheckoutEnter(data->hero.actor);
    // Only the first play data has an open window, so the group starts once and adds 1 + 10. A
    // start run as soon as the first record was resolved would have missed the 10 of the second.
    EXPECT_EQ(Count(), 11);
    WindowedCharacter::Open(data->play, data->hit, 1); // still open: no second start
    EXPECT_EQ(Count(), 11);
    // The end handlers were registered at enter too, although the start did not come through an
    // event: closing takes off the same 11.
    WindowedCharacter::Close(data->play, data->hit, 1);
    EXPECT_EQ(Count(), 0);
}

// The group runs once per registration, not once per window, so exit must remove as many handlers
// as enter added. Removing just one would leave the other to fire after the state has left.
TEST_F(WindowFrameTest, TwoRecordsOnOnePlayDataRunTheGroupTwiceAndExitTakesEveryRegistration) {
    auto* state = State({Record(data->hit, data->playKey), Record(data->hit, data->playKey, 10, -10)});
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit);
    EXPECT_EQ(Count(), 22); // (1 + 10) twice
    WindowedCharacter::Close(data->play, data->hit);
    EXPECT_EQ(Count(), 0);
    state->CheckoutExit();
    // Handlers go on all windows of the key, so the check looks at the start of one hit window and
    // the end of the other. The opening that follows confirms it by behaviour: the count stays at
    // 0.
    EXPECT_EQ(data->play->GetEventWindow(data->hit, 0)->onEventStart.listenerCount(), 0);
    EXPECT_EQ(data->play->GetEventWindow(data->hit, 1)->onEventEnd.listenerCount(), 0);
    WindowedCharacter::Open(data->play, data->hit, 1);
    EXPECT_EQ(Count(), 0);
}

// The key decides which records run, not the play data whose window opened. The first record names
// the play data that stays closed, yet its 1 is part of the 11.
TEST_F(WindowFrameTest, AWindowOfEitherPlayDataDrivesEveryRecordOfItsKey) {
    auto* state = State({Record(data->hit, data->playKey), Record(data->hit, data->otherKey, 10, -10)});
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->other, data->hit);
    EXPECT_EQ(Count(), 11);
    WindowedCharacter::Open(data->play, data->cast); // a key without records
    EXPECT_EQ(Count(), 11);
}

// Exit has to use the play data remembered at enter. Resolving the variable again would find the
// other one, and the handler on the first would stay behind and count when its window opens below.
TEST_F(WindowFrameTest, ExitTakesTheHandlersOffThePlayDataTheyWereRegisteredOn) {
    auto* state = State({Record(data->hit, data->playKey)});
    state->CheckoutEnter(data->hero.actor);
    // The variable now holds another play data; the first keeps no handler.
    data->hero.board->SetValueOrCreateNewAndSet(*data->playKey, engine::Boxed::Of(data->other));
    state->CheckoutExit();
    EXPECT_EQ(state->RegisteredOn(0), nullptr);
    WindowedCharacter::Open(data->play, data->hit);
    WindowedCharacter::Open(data->other, data->hit);
    EXPECT_EQ(Count(), 0);
}

// Groups are built at the first enable, so a state on an object that was never active has none to
// start or register, even with its setups filled in and a window open.
TEST_F(WindowFrameTest, AStateEnteredBeforeItsFirstEnableDoesNothing) {
    engine::SceneObject* object = engine::SceneObject::Create("Asleep");
    object->SetActive(false);
    auto* state = object->AddComponent<AddToInt>();
    state->Setups() = {Record(data->hit, data->playKey)};
    WindowedCharacter::Open(data->play, data->hit);
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Close(data->play, data->hit);
    // This last opening gives the check its force. A working state would add 1 at enter and take
    // it back at the close, which is 0 again; only a further start would bring it to 1.
    WindowedCharacter::Open(data->play, data->hit, 1);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(state->Groups().size(), 0u);
}

// A window already open at enter raises no start signal, unlike in the add-to-int state. The
// handlers are registered all the same, so the close is heard as an end without a start before it,
// and the second window then gives a normal start.
TEST_F(WindowFrameTest, TheEventSignalStateRegistersButNeverStartsAtEnter) {
    auto* started = engine::DataAsset::Create<EventSignalContainer<>>();
    auto* ended = engine::DataAsset::Create<EventSignalContainer<>>();
    std::vector<std::string> heard;
    started->Register(Action<>([&heard] { heard.push_back("start"); }));
    ended->Register(Action<>([&heard] { heard.push_back("end"); }));
    WindowedCharacter::Open(data->play, data->hit);
    auto* state = AuthoredState<AnimationWindowEventEventSignalState>(
        "Signals", [&](AnimationWindowEventEventSignalState& s) {
            AnimationWindowEventEventSignalState::Setup setup;
            setup.GenericKey = data->hit;
            setup.StartEvent = started;
            setup.EndEvent = ended;
            setup.PlayData.Key = data->playKey;
            s.Setups() = {setup};
        });
    state->CheckoutEnter(data->hero.actor);
    EXPECT_TRUE(heard.empty());
    WindowedCharacter::Close(data->play, data->hit);
    WindowedCharacter::Open(data->play, data->hit, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "start"}));
}

// The actor whose play data the states registered on goes mid-window,
// with its player, blackboard, solver and particles: the tracking stops,
// nothing is called on what went, and the states still exit cleanly.
TEST_F(WindowFrameTest, AnActorDestroyedMidWindowLeavesItsStatesToExitCleanly) {
    auto* trailKey = MakeKey<ParticleSystemCVK>("trail");
    auto* ikKey = MakeKey<IKCVK>("hand");
    auto* slowKey = MakeKey<floatCVK>("slow");
    engine::SceneObject* trail = engine::SceneObject::Create("Trail");
    // Parented to the hero, so that destroying the hero takes the particle system along while the
    // particle state still refers to it.
    trail->transform()->SetParent(data->hero.object->transform());
    IVariableBlackboard* board = data->hero.board;
    board->SetValueOrCreateNewAndSet(*trailKey, engine::Boxed::Of(engine::Ref<engine::ParticleSystem>(
                                                    trail->AddComponent<engine::ParticleSystem>())));
    board->SetValueOrCreateNewAndSet(*ikKey, engine::Boxed::Of(IKRef(data->hero.object->AddComponent<engine::LimbIK>())));
    board->SetValueOrCreateNewAndSet(*slowKey, engine::Boxed::Of(0.5f));
    auto* counter = State({Record(data->hit, data->playKey)});
    auto* particles = AuthoredState<AnimationWindowEventPlayOneShotParticleState>(
        "Particles", [&](AnimationWindowEventPlayOneShotParticleState& s) {
            AnimationWindowEventPlayOneShotParticleState::Setup setup;
            setup.GenericKey = data->hit;
            setup.Maintained.Key = trailKey;
            setup.PlayData.Key = data->playKey;
            s.Setups() = {setup};
        });
    auto* weights = AuthoredState<AnimationWindowEventIKWeightState>("IK", [&](AnimationWindowEventIKWeightState& s) {
        AnimationWindowEventIKWeightState::RefSetup setup;
        setup.GenericKey = data->hit;
        setup.IK.Key = ikKey;
        setup.PlayData.Key = data->playKey;
        s.Setups() = {setup};
    });
    auto* slowMo = AuthoredState<AnimationWindowEventSlowMoState>("SlowMo", [&](AnimationWindowEventSlowMoState& s) {
        AnimationWindowEventSlowMoState::Setup setup;
        setup.GenericKey = data->hit;
        setup.SpeedMultiplier.Key = slowKey;
        setup.PlayData.Key = data->playKey;
        s.Setups() = {setup};
    });
    // One more state sits on the actor itself and goes with it.
    auto* riding = data->hero.object->AddComponent<AnimationWindowEventSlowMoState>();
    // The riding state must stay last in this list, because it is dropped with pop_back once its
    // object is gone. Its pointer may not be used after that.
    std::vector<MonoStateComponent*> states{counter, particles, weights, slowMo, riding};
    for (MonoStateComponent* state : states) state->CheckoutEnter(data->hero.actor);
    data->play->PlayOnKinora(data->hero.player);
    Frames(4); // tracked 0.375: the first hit window is open
    ASSERT_TRUE(data->play->GetEventWindow(data->hit, 0)->IsAtEvent());
    // The counter has had its start but no end. The actor is destroyed at this point so that the
    // states are left holding a started window.
    EXPECT_EQ(Count(), 1);

    // Capture begins only now, so the error count at the end covers the destruction, the frames
    // after it and the exits.
    engine::LogCapture log;
    engine::Object::Destroy(data->hero.object);
    Frames(8);
    EXPECT_FALSE(data->play->IsRegisteredToUpdate());
    // The test gives up its own references before the states exit, so that CheckoutExit cannot
    // rely on the test to keep the play data alive.
    data->play.reset();
    data->other.reset();
    states.pop_back(); // the riding state went with the actor
    for (MonoStateComponent* state : states) {
        state->CheckoutExit();
        EXPECT_FALSE(state->IsRunning());
    }
    EXPECT_EQ(counter->RegisteredOn(0), nullptr);
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

} // namespace
} // namespace kestrun
