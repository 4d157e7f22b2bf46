// The know and forget processes of one sense and the states that combine
// the senses into the known list.

#include <vector>

#include "engine/core/objects/object.h"
#include "senses_fixture.h"

namespace kestrun::ai_test {
namespace {

// Checks how perceiving a main turns into knowing it and losing it turns into forgetting.
// Perception is faked by editing the inSight list; the know and forget states then move a value
// per main in seeKnow or seeForget, and the combining states read those values to add to or remove
// from the known list. The expected numbers rest on a frame of 0.125 seconds, so eight frames make
// one second. ValueOf gives -1 for a main that has no entry.
class KnowingTest : public SensesTest {
protected:
    void SetUp() override {
        SensesTest::SetUp();
        target->transform()->SetPosition({0, 0, 0}); // distance 0: the curve's value 1 throughout
    }
    void Perceive(IMainBehaviour* main) const { List("inSight")->Add(MainRef(main)); }
    void LosePerception(IMainBehaviour* main) const { List("inSight")->Remove(MainRef(main)); }
};

TEST_F(KnowingTest, KnowProgressReachesOneInASecondAndDecaysByATenthPerSecond) {
    Enter("SeeKnow");
    Perceive(target);
    Frames(8);
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeKnow"), target), 1.0f);
    EXPECT_EQ(*Counts("knowProcesses")->Find(MainRef(target)), 1);
    Frames(2); // capped at 1
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeKnow"), target), 1.0f);
    LosePerception(target);
    Frames(8);
    EXPECT_NEAR(ValueOf(Floats("seeKnow"), target), 0.9f, 1e-5f);
    // Now 79 frames, or 9.875 seconds, without perception: 1 - 0.9875 leaves 0.0125, so the
    // process must still be there.
    Frames(71);
    EXPECT_GT(ValueOf(Floats("seeKnow"), target), 0.0f);
    Frames(2); // ten seconds in all (and a rounding step): the process lets it go at 0
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeKnow"), target), -1.0f);
    EXPECT_FALSE(Counts("knowProcesses")->Contains(MainRef(target)));
}

TEST_F(KnowingTest, TheGrowthFollowsTheDistanceCurveAndTheKnowFactor) {
    Var<floatCVK>("knowFactor")->SetValue(0.5f);
    target->transform()->SetPosition({0, 7, 40}); // beyond the maximum distance: the curve's end, still 1
    Enter("SeeKnow");
    Perceive(target);
    Frames(4);
    // Four frames of 0.125 seconds at a factor of 0.5 and a curve value of 1 give 0.25.
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeKnow"), target), 0.25f);
}

TEST_F(KnowingTest, AMainMovingTwiceTheMaximumSpeedTakesTheVelocityCurveAtOne) {
    auto* velocityKey = Key<Vector3CVK>("velocity");
    velocityKey->Get(target->VariableBlackboard())->SetValue({0, 0, 10});
    Enter("SeeKnowBySpeed");
    Perceive(target);
    Frames(4);
    // The first frame, before the main's velocity is looked up, counts at 1;
    // then 0.75 a second.
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeKnow"), target), 0.125f + 3 * 0.09375f);
    velocityKey->Get(target->VariableBlackboard())->SetValue({0, 0, 0});
    Frames(4);
    // 0.40625 is the sum reached above. At rest each frame adds 0.125 * 0.25 = 0.03125, so four
    // more frames end at 0.53125.
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeKnow"), target), 0.40625f + 4 * 0.03125f); // at rest: the curve's start, 0.25
}

TEST_F(KnowingTest, BecomingKnownEndsTheKnowProcessAndExitDropsEveryMain) {
    MonoStateComponent* know = Enter("SeeKnow");
    Perceive(target);
    // The second main is there to show that becoming known ends only the process of the main
    // concerned, and that the exit then drops one still in progress.
    Perceive(other);
    Frames(2);
    List("known")->Add(MainRef(target));
    Frames(1);
    EXPECT_FALSE(Floats("seeKnow")->Contains(MainRef(target)));
    EXPECT_TRUE(Floats("seeKnow")->Contains(MainRef(other)));
    know->CheckoutExit();
    EXPECT_TRUE(Floats("seeKnow")->empty());
    EXPECT_TRUE(Counts("knowProcesses")->empty());
}

TEST_F(KnowingTest, ADestroyedMainLeavesTheProcessAndItsCount) {
    Enter("SeeKnow");
    Perceive(other);
    Frames(2);
    ASSERT_TRUE(Floats("seeKnow")->Contains(MainRef(other)));
    engine::Object::DestroyImmediate(other->sceneObject());
    // Checked before another frame runs, so the destruction itself has to remove the entries. The
    // frames after it show that the state does not trip over the destroyed main.
    EXPECT_TRUE(Floats("seeKnow")->empty());
    EXPECT_TRUE(Counts("knowProcesses")->empty());
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(KnowingTest, ForgetMemoryStartsAtOneFallsToZeroAndRecoversUntilItLeaves) {
    Enter("SeeForget");
    List("known")->Add(MainRef(target));
    // The frame in which a main joins sets its memory to 1 and takes nothing off; the four that
    // follow take 0.125 each.
    Frames(1);
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeForget"), target), 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeForget"), target), 0.5f);
    // Eight frames would take off a whole 1 from the 0.5 that is left, so this passes the floor.
    Frames(8);
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeForget"), target), 0.0f); // floored; still known
    EXPECT_TRUE(Holds(List("known"), target));
    Perceive(target);
    Frames(1);
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeForget"), target), 0.0125f);
    // Starts at 1 because one frame of recovery has already run. At 0.0125 a frame, 80 frames come
    // to 1, which is not yet above 1, so the entry goes in the 81st. The bound of 100 keeps a
    // process that never ends from hanging the test.
    int frames = 1;
    while (Floats("seeForget")->Contains(MainRef(target)) && frames < 100) {
        EXPECT_LE(ValueOf(Floats("seeForget"), target), 1.0f);
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 81); // 0.1 a second from 0, let go once above 1
}

TEST_F(KnowingTest, AFastMainIsForgottenAtTheVelocityCurvesRate) {
    Key<Vector3CVK>("velocity")->Get(target->VariableBlackboard())->SetValue({0, 0, 10});
    Enter("SeeForgetBySpeed");
    List("known")->Add(MainRef(target));
    Frames(1); // joins with memory 1
    Frames(4);
    // Each frame takes 0.125 * 0.75 = 0.09375, which leaves 0.625 after four.
    EXPECT_FLOAT_EQ(ValueOf(Floats("seeForget"), target), 1.0f - 4 * 0.125f * 0.75f);
}

TEST_F(KnowingTest, LeavingTheKnownListEndsTheForgetProcess) {
    Enter("SeeForget");
    List("known")->Add(MainRef(target));
    Frames(2);
    List("known")->Remove(MainRef(target));
    // No frame runs in between: the removal from the known list ends the process directly.
    EXPECT_FALSE(Floats("seeForget")->Contains(MainRef(target)));
}

// Sets the values the combining states read, and a process count so the
// know states examine the main.
class CombiningTest : public KnowingTest {
protected:
    // Where only combining states are entered, nothing else moves these values, so they hold from
    // frame to frame until the test changes them.
    void Set(const std::string& dictionary, IMainBehaviour* main, float value) const {
        (*Floats(dictionary))[MainRef(main)] = value;
        (*Counts("knowProcesses"))[MainRef(main)] = 1;
    }
};

TEST_F(CombiningTest, SeeingAndHearingKnowAddsWhenTheSumReachesOne) {
    struct Case {
        float seeing, hearing;
        bool known;
    };
    Enter("Knowing");
    // A hearing of -1 means no entry at all, which adds nothing: 1.0 alone is enough and 0.5 alone
    // is not. With both senses, 0.6 + 0.5 = 1.1 passes and 0.6 + 0.3 = 0.9 does not.
    const std::vector<Case> cases{{0.6f, 0.5f, true}, {0.6f, 0.3f, false}, {1.0f, -1.0f, true}, {0.5f, -1.0f, false}};
    for (const Case c : cases) {
        // No forgetting state is entered, so a main known from the last case would stay known.
        // hearKnow is cleared too, or a case without hearing would read the value left by the one
        // before.
        List("known")->Clear();
        Floats("hearKnow")->Clear();
        Set("seeKnow", target, c.seeing);
        if (c.hearing >= 0.0f) Set("hearKnow", target, c.hearing);
        Frames(1);
        EXPECT_EQ(Holds(List("known"), target), c.known) << c.seeing << " + " << c.hearing;
    }
}

TEST_F(CombiningTest, AnAbsentForgetMemoryCountsAsFullMemory) {
    Enter("Forgetting");
    List("known")->Add(MainRef(target));
    Set("seeForget", target, 0.0f);
    Frames(1);
    EXPECT_TRUE(Holds(List("known"), target)); // hearing memory absent: 1
    Set("hearForget", target, 0.0f);
    Frames(1);
    EXPECT_FALSE(Holds(List("known"), target));
}

TEST_F(CombiningTest, HearingAloneKnowsAndForgets) {
    Enter("HearOnlyKnowing");
    Enter("HearingForgetting");
    // Together with the 1.0 below this fixes the limit: reaching exactly 1 is enough, 0.99 is not.
    Set("hearKnow", target, 0.99f);
    Frames(1);
    EXPECT_FALSE(Holds(List("known"), target));
    Set("hearKnow", target, 1.0f);
    Frames(1);
    EXPECT_TRUE(Holds(List("known"), target));
    // The knowing state is still entered and a value of 1 would let it add the main again, so the
    // value goes before the forgetting is checked.
    Floats("hearKnow")->Clear();
    Counts("knowProcesses")->Clear();
    Set("hearForget", target, 0.0f);
    Frames(1);
    EXPECT_FALSE(Holds(List("known"), target));
}

TEST_F(CombiningTest, ForgetAndKnowReadsOneValuePerSenseThatRisesAndFalls) {
    Enter("ForgettingAndKnowing");
    List("known")->Add(MainRef(other)); // no values at all: 0, forgotten
    // 0.5 from each sense is enough together to be added. Once known, the main stays while one
    // sense still has 0.5 and leaves when both are at 0.
    Set("seeKnow", target, 0.5f);
    Set("hearKnow", target, 0.5f);
    Frames(1);
    EXPECT_FALSE(Holds(List("known"), other));
    EXPECT_TRUE(Holds(List("known"), target));
    Set("seeKnow", target, 0.0f);
    Frames(1);
    EXPECT_TRUE(Holds(List("known"), target)); // hearing still 0.5
    Set("hearKnow", target, 0.0f);
    Frames(1);
    EXPECT_FALSE(Holds(List("known"), target));
}

TEST_F(CombiningTest, ThePipelineKnowsASeenMainAndForgetsItOnceEverySenseHasForgotten) {
    for (const char* name : {"SeeKnow", "SeeForget", "Knowing", "Forgetting"}) Enter(name);
    Perceive(target);
    // Eight frames bring seeKnow to 1; the others leave time for the main to be added to the known
    // list and for the know process to let it go.
    Frames(10);
    ASSERT_TRUE(Holds(List("known"), target));
    EXPECT_FALSE(Floats("seeKnow")->Contains(MainRef(target)));
    LosePerception(target);
    Frames(12); // seeing forgets in a second, but hearing has no memory of it: still known
    EXPECT_TRUE(Holds(List("known"), target));
    Set("hearForget", target, 0.0f);
    Frames(1);
    EXPECT_FALSE(Holds(List("known"), target));
    EXPECT_FALSE(Floats("seeForget")->Contains(MainRef(target)));
}

// --- from the known list to a steering target

TEST_F(SensesTest, TheClosestKnownMainGivesTheTargetPointAndNothingKnownKeepsIt) {
    // A point that neither main is ever placed at, so any write by the state would show.
    const engine::Vector3 marker{7, 7, 7};
    Var<Vector3CVK>("targetPoint")->SetValue(marker);
    Enter("ClosestKnown");
    auto hasTarget = [&] { return Var<boolCVK>("hasKnownTarget")->Value(); };
    auto targetPoint = [&] { return Var<Vector3CVK>("targetPoint")->Value(); };
    EXPECT_FALSE(hasTarget());
    EXPECT_EQ(targetPoint(), marker) << "nothing known: the point is left alone";

    // Measured flat from the origin the target is 2 away and the other 3, while in full the target
    // is over 10 away. The point handed on still keeps the height of 10.
    target->transform()->SetPosition({0, 10, 2}); // high above, but horizontally the nearer
    other->transform()->SetPosition({0, 0, 3});
    // The other is listed first, so the target's win above comes from distance and not from list
    // order, and the tie further down goes to the other.
    List("known")->Add(MainRef(other));
    List("known")->Add(MainRef(target));
    Frames(1);
    EXPECT_TRUE(hasTarget());
    EXPECT_EQ(targetPoint(), engine::Vector3(0, 10, 2));

    target->transform()->SetPosition({3, 0, 0}); // as far as the other: the first listed wins
    Frames(1);
    EXPECT_EQ(targetPoint(), engine::Vector3(0, 0, 3));

    List("known")->Remove(MainRef(other));
    Frames(1);
    EXPECT_EQ(targetPoint(), engine::Vector3(3, 0, 0));
    List("known")->Remove(MainRef(target));
    Frames(1);
    EXPECT_FALSE(hasTarget());
    EXPECT_EQ(targetPoint(), engine::Vector3(3, 0, 0)) << "the last target stays";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
}

} // namespace
} // namespace kestrun::ai_test
