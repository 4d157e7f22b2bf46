// Sequences: parts one after another, inserted, delayed, eased and looped.

#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace engine {
namespace {

// Gives each test its own transform and an empty list of heard callbacks. Time moves only when a
// test calls Frames, so each expected value follows from the number of frames stepped.
class SequenceTest : public testing::Test {
protected:
    // Steps the whole application loop, by default 0.1 s a frame, so a 0.2 s part takes two
    // frames.
    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Application::Step(dt);
    }
    // The callback keeps its own copy of the text but writes into the fixture's list, so it must
    // not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    Transform* t = SceneObject::Create("model")->transform();
    std::vector<std::string> heard;
};

TEST_F(SequenceTest, PartsRunInTurnAndTheSequenceCompletesAfterThem) {
    // Up to half the flight height linearly, then down to zero.
    Tween seq = Tweens::Sequence()
                    .Append(Tweens::LocalMove(t, {0.0f, 1.5f, 0.0f}, 0.2f).SetEase(Ease::Linear).OnComplete(Note("up")))
                    .Append(Tweens::LocalMove(t, Vector3::Zero(), 0.3f).SetEase(Ease::Linear).OnComplete(Note("down")))
                    .OnComplete(Note("sequence"));
    // The parts lie end to end: 0.2 s up and 0.3 s down.
    EXPECT_NEAR(seq.Duration(), 0.5f, 1e-6f);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the parts run inside the sequence";
    // Halfway through the first part: 1.5 * 0.1 / 0.2 = 0.75.
    Frames(1);
    EXPECT_NEAR(t->localPosition().y, 0.75f, 1e-4f);
    Frames(1);
    EXPECT_EQ(t->localPosition().y, 1.5f);
    EXPECT_EQ(heard, std::vector<std::string>{"up"});
    // One third of the way down from 1.5 to 0 leaves 1.0. This needs the second part to read its
    // start value when it begins; read at creation, it would have been 0.
    Frames(1);
    EXPECT_NEAR(t->localPosition().y, 1.0f, 1e-4f) << "the second part starts from where the first ended";
    Frames(2);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"up", "down", "sequence"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, DelayIntervalsInsertJoinAndCallbacksPlaceThePartsInTime) {
    float a = 0.0f;
    float b = 0.0f;
    // The getter and setter refer to the caller's variable itself, so that variable must outlive
    // the tween.
    auto tweenOf = [](float& value, float to, float duration) {
        return Tweens::Float([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    };
    Tween seq = Tweens::Sequence();
    // Before the shift, a runs from 0.2 to 0.4, b joins at a's start and runs to 0.6, "after b"
    // sits at 0.6 and "early" at 0.1. The prepended interval then moves everything 0.1 later,
    // including the inserted callback. With the delay on top, "early" is due at 0.3 s, a runs from
    // 0.4 to 0.6, b from 0.4 to 0.8, and "after b" is due at 0.8.
    seq.AppendInterval(0.2f)
        .Append(tweenOf(a, 1.0f, 0.2f))
        .Join(tweenOf(b, 1.0f, 0.4f))
        .AppendCallback(Note("after b"))
        .InsertCallback(0.1f, Note("early"))
        .PrependInterval(0.1f)
        .SetDelay(0.1f);
    // The shifted timeline ends at 0.7; the sequence's own delay is not part of its duration.
    EXPECT_NEAR(seq.Duration(), 0.7f, 1e-6f);
    Frames(2);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"early"});
    Frames(1);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    // At 0.5 s both tweens are 0.1 s in: half of a's 0.2 s, a quarter of b's 0.4 s.
    Frames(1);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    Frames(1);
    EXPECT_EQ(a, 1.0f);
    // The appended callback waits for the longer joined part, so the end of a alone does not
    // trigger it.
    EXPECT_EQ(heard, std::vector<std::string>{"early"});
    Frames(2);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "after b"}));
}

TEST_F(SequenceTest, TheSequencesEaseShapesItsWholeTimeline) {
    // The part is linear so that only the sequence's curve shows: at half time InQuad gives 0.5 *
    // 0.5 = 0.25, and the part passes that on unchanged.
    Tweens::Sequence().Append(Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Frames(5);
    EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, KillingASequenceSilencesItsParts) {
    Tween seq = Tweens::Sequence()
                    .Append(Tweens::LocalMoveX(t, 1.0f, 0.2f).OnComplete(Note("part")))
                    .Append(Tweens::LocalMoveX(t, 2.0f, 0.2f).OnComplete(Note("part")))
                    .OnComplete(Note("sequence"));
    Frames(1);
    seq.Kill();
    // Longer than the 0.3 s that were left, so a part still running would reach its end and be
    // heard.
    Frames(5);
    EXPECT_TRUE(heard.empty());
    EXPECT_LT(t->localPosition().x, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, CompletingASequenceRunsEveryPartToItsEnd) {
    Tween seq = Tweens::Sequence()
                    .Append(Tweens::LocalMoveX(t, 1.0f, 0.2f).OnComplete(Note("first")))
                    .Append(Tweens::LocalMoveY(t, 2.0f, 0.2f).OnComplete(Note("second")))
                    .OnComplete(Note("sequence"));
    // No frame has run yet, so completing has to start each part as well as finish it, in timeline
    // order, with the sequence's own callback last.
    seq.Kill(true);
    EXPECT_EQ(t->localPosition(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "sequence"}));
}

TEST_F(SequenceTest, RestartLoopsReplayThePartsFromTheirStarts) {
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete(Note("x")))
        .Append(Tweens::LocalMoveX(t, 3.0f, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete(Note("done"));
    // At 0.5 s one pass of 0.4 s is over and the first part is halfway again. Its start must be
    // the 0 of the first pass: starting from the 3 where that pass ended would give 2.
    Frames(5);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f) << "back on the first part";
    EXPECT_EQ(heard, std::vector<std::string>{"x"});
    Frames(3);
    EXPECT_EQ(t->localPosition().x, 3.0f);
    // A part's callback is heard in each pass, the sequence's only after the last.
    EXPECT_EQ(heard, (std::vector<std::string>{"x", "x", "done"}));
}

TEST_F(SequenceTest, ADestroyedPartTargetStopsTheWholeSequenceSilently) {
    SceneObject* coin = SceneObject::Create("coin");
    Tweens::Sequence().Append(Tweens::Move(coin->transform(), Vector3::One(), 0.3f)).OnComplete(Note("arrived"));
    Frames(1);
    // Destroys the target while its part is a third done; the sequence must drop out without
    // reporting an arrival.
    Object::DestroyImmediate(coin);
    Frames(5);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, APartWhoseObjectACallbackDestroysIsSkippedAndTheSequenceStops) {
    SceneObject* next = SceneObject::Create("next");
    // The second part's target disappears after the sequence was built but before that part
    // begins, so the target has to be checked when a part starts, not just when it is appended.
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 1.0f, 0.1f).OnComplete([next] { Object::DestroyImmediate(next); }))
        .Append(Tweens::Move(next->transform(), Vector3::One(), 0.1f))
        .OnComplete(Note("done"));
    Frames(3);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, MisusesAreRefusedWithAnError) {
    // Has to exist before the refused calls, since the checks read what was logged while it is
    // alive.
    LogCapture log;
    Tween seq = Tweens::Sequence();
    Tween plain = Tweens::LocalMoveX(t, 1.0f, 0.2f);
    plain.Append(Tweens::LocalMoveY(t, 1.0f, 0.2f));
    EXPECT_TRUE(log.Contains("Tween.Append: not a sequence"));
    seq.Append(seq);
    EXPECT_TRUE(log.Contains("Tween.Append: a sequence cannot hold itself"));
    Tween part = Tweens::LocalMoveZ(t, 1.0f, 0.2f);
    // From here the part belongs to the sequence, and its own handle can no longer kill it.
    seq.Append(part);
    part.Kill();
    EXPECT_TRUE(log.Contains("Tween.Kill: a tween inside a sequence ends with its sequence"));
    // One frame starts the sequence, which closes it to further parts.
    Frames(1);
    seq.Append(Tweens::LocalMoveZ(t, 2.0f, 0.2f));
    EXPECT_TRUE(log.Contains("Tween.Append: the sequence has already started"));
    // A part without an end would leave no place for whatever follows it, so the endless loop is
    // cut to a single pass and reported.
    Tween endless = Tweens::LocalMoveY(t, 1.0f, 0.2f).SetLoops(-1);
    Tweens::Sequence().Append(endless);
    EXPECT_TRUE(log.Contains("Tween.Append: endless loops inside a sequence run once"));
}

} // namespace
} // namespace engine
