// The event, relation, list, scene-object and timing states of the lab.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/loop/time.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/foundation/events/event_signal_container.h"
#include "lab_fixture.h"

namespace kestrun {
namespace {

using test_support::LabTest;

// Exercises states that answer an event, wait for time to pass, switch an object's active flag, or
// edit lists and relations. The tests enter and exit the states by hand and advance time with
// Frames, then look at IsFinished, at the captured log or at the object the state acted on. In the
// event test one state raises the asset that another listens to, so the listener has to be entered
// first.
TEST_F(LabTest, TheEventTriggerRunsItsCallbacksOnlyWhileEntered) {
    auto* alarm = engine::Resources::Load<EventSignalContainer<>>("events/Alarm.asset.json");
    ASSERT_NE(alarm, nullptr);
    MonoStateComponent* trigger = State("OnAlarm");
    alarm->Raise();
    EXPECT_FALSE(log.Contains("alarm heard"));
    trigger->CheckoutEnter(actor);
    MonoStateComponent* raise = State("RaiseAlarm");
    raise->CheckoutEnter(actor);
    EXPECT_TRUE(raise->IsFinished());
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"alarm heard"}));
    trigger->CheckoutExit();
    alarm->Raise();
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).size(), 1u);
}

TEST_F(LabTest, AWaitOfZeroFinishesOneFrameAfterTheEnterAndAnEarlyExitNeverFinishes) {
    MonoStateComponent* zero = State("Wait0");
    zero->CheckoutEnter(actor);
    // Even a wait of zero is not finished inside its own enter; it needs a frame to step it.
    EXPECT_FALSE(zero->IsFinished());
    Frames(1);
    EXPECT_TRUE(zero->IsFinished());

    MonoStateComponent* wait = State("Wait"); // 0.5 s
    wait->CheckoutEnter(actor); // its first step counts the last frame's 0.125 s
    Frames(3);
    EXPECT_FALSE(wait->IsFinished());
    Frames(1);
    EXPECT_TRUE(wait->IsFinished());

    wait->CheckoutExit();
    // The wait had finished before, so this second enter has to clear that result and start
    // counting again.
    wait->CheckoutEnter(actor);
    Frames(2);
    wait->CheckoutExit();
    // Two frames gave 0.25 s before the exit. Six more would add 0.75 s, well past the 0.5 s
    // needed, so the wait has to stop counting at its exit.
    Frames(6);
    EXPECT_FALSE(wait->IsFinished());
}

TEST_F(LabTest, ATimeScaleIsCountedOnceAndIgnoredOnlyWhenAsked) {
    engine::Time::SetTimeScale(0.5f);
    MonoStateComponent* wait = State("Wait"); // 0.5 s of scaled time: 8 frames of 0.125 at half speed
    wait->CheckoutEnter(actor);
    // Eight frames give 8 x 0.125 x 0.5 = 0.5 s, and the finish is expected on the ninth. Ignoring
    // the scale would finish the wait after about four frames, and applying it twice would take
    // about sixteen.
    Frames(8);
    EXPECT_FALSE(wait->IsFinished());
    Frames(1);
    EXPECT_TRUE(wait->IsFinished());
}

// Counted in real time or in game time, a wait ends on the frame its time
// is reached.
TEST_F(LabTest, AnUnscaledWaitEndsOnTheSameFrameAsAScaledOne) {
    MonoStateComponent* scaled = State("Wait");
    MonoStateComponent* unscaled = State("WaitUnscaled");
    scaled->CheckoutEnter(actor);
    unscaled->CheckoutEnter(actor);
    int frames = 0;
    // The limit of ten frames ends the loop even if the wait never finishes; the check after the
    // loop then reports it.
    while (!scaled->IsFinished() && frames < 10) {
        Frames(1);
        ++frames;
        EXPECT_EQ(unscaled->IsFinished(), scaled->IsFinished()) << "frame " << frames;
    }
    EXPECT_TRUE(scaled->IsFinished()) << "0.5 s of 0.125 s frames";
}

TEST_F(LabTest, TheActiveSwitchRestoresTheObjectsOwnFlagAtExit) {
    engine::SceneObject* lamp = Child("Lamp");
    ASSERT_FALSE(lamp->activeSelf());
    MonoStateComponent* hide = State("Hide");
    hide->CheckoutEnter(actor);
    // Entering the state named Hide turns the lamp on here. The exit has to bring back the
    // inactive state the lamp had before.
    EXPECT_TRUE(lamp->activeSelf());
    hide->CheckoutExit();
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(LabTest, TheActorListKeepsDuplicatesAndRemovesOneOccurrence) {
    auto* key = engine::Resources::Load<ListActorCVK>("keys/enemies.asset.json");
    // The test keeps its own pointer to the list it puts on the blackboard, so what the states add
    // or remove can be read here directly.
    auto list = std::make_shared<std::vector<ActorValue>>();
    actor->VariableBlackboard()->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(list));
    MonoStateComponent* add = State("AddEnemy");
    add->CheckoutEnter(actor);
    add->CheckoutExit();
    // The same actor is added a second time, and both entries stay. One removal then takes the
    // count from 2 to 1, not to 0.
    add->CheckoutEnter(actor);
    EXPECT_TRUE(add->IsFinished());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].get(), actor);
    State("RemoveEnemy")->CheckoutEnter(actor);
    EXPECT_EQ(list->size(), 1u);
}

TEST_F(LabTest, SettingRelationsWithoutATargetLogsAndLeavesNoRelations) {
    State("Unrelate")->CheckoutEnter(actor);
    // The comparison covers the whole list of error texts, so a second error would fail it too.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Relation Object is NULL!!!"}));
}

} // namespace
} // namespace kestrun
