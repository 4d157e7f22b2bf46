// Tweens on the frame loop's clock: timing, loops, kill, destroyed targets.

#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/tween/tween_accessor.h"

namespace engine {
namespace {

// Counts completions in one number for all of a test's tweens: it tells how many ended, not which.
// gtest builds a new fixture for each test, so the count starts at 0.
class TweenTest : public testing::Test {
protected:
    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Application::Step(dt);
    }
    static Transform* NewTransform(const char* name = "mover") { return SceneObject::Create(name)->transform(); }

    int completed = 0;
    // The callback points back at the fixture, so it is only good while the test runs.
    std::function<void()> Count() {
        return [this] { ++completed; };
    }
};

TEST_F(TweenTest, AMoveWithDelayLandsExactlyInItsLastFrameAndCompletesOnce) {
    Transform* t = NewTransform();
    Tween move = Tweens::Move(t, {1.0f, 2.0f, 3.0f}, 0.5f).SetDelay(0.2f).SetEase(Ease::Linear).OnComplete(Count());
    Frames(2);
    EXPECT_EQ(t->position(), Vector3::Zero()) << "still in its delay";
    // At 0.3 s the tween has run 0.1 of its 0.5 s, which puts x at 0.2.
    Frames(1);
    EXPECT_NEAR(t->position().x, 0.2f, 1e-5f);
    // At 0.6 s it has run 0.4 of 0.5 s, so y is 0.8 * 2 = 1.6.
    Frames(3);
    EXPECT_NEAR(t->position().y, 1.6f, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(move.IsActive());
    Frames(1); // 0.7 s: delay and duration are over
    EXPECT_EQ(t->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    // Further frames must not run the callback again.
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear);
    value = 4.0f; // changed while waiting
    // The start is read at 0.1 s as 4, so halfway is 4 + (10 - 4) / 2 = 7. A start read at
    // creation would give 5.
    Frames(2);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    Frames(1);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ATweenMadeInACompletionStartsOnTheNextFrame) {
    // Scale up, then back down when that ends.
    Transform* t = NewTransform();
    // Declared outside the callback, which fills it by reference, so the handle can be checked
    // after the first tween is gone.
    Tween back;
    Tweens::Scale(t, 2.0f, 0.2f).OnComplete([&] { back = Tweens::Scale(t, 1.0f, 0.3f).OnComplete(Count()); });
    Frames(2);
    EXPECT_EQ(t->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(back.IsActive());
    // The second tween was made during frame 2 and takes its first step in frame 3. Its 0.3 s
    // therefore fill frames 3 to 5, and after frame 4 it is still running.
    Frames(2);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(t->localScale(), Vector3::One());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    Transform* scaled = NewTransform("scaled");
    Transform* unscaled = NewTransform("unscaled");
    Tweens::LocalMoveX(scaled, 5.0f, 0.3f);
    // SetUpdate(true) puts the tween on unscaled time, so it goes on while the time scale is 0.
    Tweens::LocalMoveX(unscaled, 5.0f, 0.3f).SetUpdate(true).OnComplete(Count());
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_EQ(unscaled->localPosition().x, 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsSetOnARunningTweenTakeEffect) {
    Transform* t = NewTransform();
    Tween endless = Tweens::MoveX(t, 1.0f, 0.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(Count());
    Tween once = Tweens::MoveY(t, 1.0f, 0.4f).SetEase(Ease::Linear).OnComplete(Count());
    Frames(2);
    // The change comes 0.2 s in, and the time already run still counts: two passes of 0.4 s, there
    // and back, end at 0.8 s, six frames from here.
    endless.SetLoops(2, LoopType::Yoyo); // ends back at the start, 0.8 s in
    // The reverse change: a tween due to end at 0.4 s becomes endless and must run past that point
    // without completing.
    once.SetLoops(-1);
    Frames(5);
    EXPECT_TRUE(endless.IsActive());
    Frames(1);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_TRUE(once.IsActive());
    // Only the tween that was cut to two loops has completed.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
    Transform* t = NewTransform();
    Tweens::LocalMoveY(t, 1.0f, 0.4f).SetEase(Ease::Linear).SetLoops(3).OnComplete(Count());
    // At 0.5 s the second pass is 0.1 s in: 0.1 / 0.4 = 0.25.
    Frames(5);
    EXPECT_NEAR(t->localPosition().y, 0.25f, 1e-4f);
    // Twelve frames make 1.2 s, the full three passes. The last one stays on the end value instead
    // of jumping back, and the callback runs once for all loops.
    Frames(7);
    EXPECT_EQ(t->localPosition().y, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompletionJumpsToTheEnd) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Tween stop = Tweens::Move(a, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete(Count());
    Tween finish = Tweens::Move(b, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete(Count());
    Frames(3);
    stop.Kill();
    // Unlike the plain Kill above it, this writes the end value and runs the callback at once,
    // without waiting for a frame.
    finish.Kill(true);
    EXPECT_NEAR(a->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(b->position().x, 10.0f);
    EXPECT_EQ(completed, 1);
    finish.Kill(true); // a stale handle does nothing
    Frames(2);
    EXPECT_NEAR(a->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillingATweenBeforeItStartsWithCompletionStillEndsOnItsValue) {
    Transform* t = NewTransform();
    t->SetLocalScale({3.0f, 3.0f, 3.0f});
    // Completed while still in its delay, before any frame has run: the tween must go straight
    // from 3 to its end value and still report completion.
    Tweens::Scale(t, 1.0f, 1.0f).SetDelay(5.0f).OnComplete(Count()).Complete();
    EXPECT_EQ(t->localScale(), Vector3::One());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensSilently) {
    SceneObject* doomed = SceneObject::Create("doomed");
    Tween move = Tweens::Move(doomed->transform(), {5.0f, 0.0f, 0.0f}, 0.3f).OnComplete(Count());
    float value = 0.0f;
    // This tween works through plain functions and has no object of its own; SetTarget ties its
    // life to the doomed object.
    Tween linked = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.3f)
                       .SetTarget(doomed)
                       .OnComplete(Count());
    Frames(1);
    Object::DestroyImmediate(doomed);
    // Enough frames for the 0.2 s left, so a surviving tween would reach its end and be counted.
    Frames(5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_LT(value, 1.0f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatTargetsTweens) {
    Transform* shark = NewTransform("shark");
    Transform* other = NewTransform("other");
    Tweens::Move(shark, {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete(Count());
    Tweens::LookAt(shark, {0.0f, 0.0f, 5.0f}, 0.25f).OnComplete(Count());
    Tween kept = Tweens::Move(other, {1.0f, 0.0f, 0.0f}, 1.0f);
    // Returns how many tweens it stopped, whatever their kind: here the move and the turn.
    EXPECT_EQ(Tweens::Kill(shark), 2);
    EXPECT_TRUE(kept.IsActive());
    // Null names no target and so must not act as a wildcard.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    // 1.2 s would be enough for both killed tweens to finish. The kept one does finish, but it has
    // no counter attached.
    Frames(12);
    EXPECT_EQ(shark->position(), Vector3::Zero());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, EachKindOfTweenLandsOnItsEndValue) {
    Transform* t = NewTransform();
    // Starts away from zero on every axis, so a one-axis move that also wrote x or y would be
    // noticed.
    t->SetPosition({1.0f, 1.0f, 1.0f});
    const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Tweens::MoveZ(t, 4.0f, 0.2f);
    Tweens::LocalRotate(t, Vector3(0.0f, 90.0f, 0.0f), 0.2f).SetDelay(0.1f);
    Frames(3);
    EXPECT_EQ(t->position(), Vector3(1.0f, 1.0f, 4.0f)) << "one axis only";
    // Compares by the angle between the rotations rather than by components, since a quaternion
    // and its negative stand for the same rotation.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), turned), 0.0f, 1e-2f);
}

// An accessor of the test's own: the scale's y, counting reads and writes
// and keeping the axes it is told to write.
struct ScaleYProbe {
    // The counters are static because the accessor consists of plain function pointers and carries
    // no state. They outlast a single test, so whoever uses them must reset them first.
    static inline int reads = 0;
    static inline int writes = 0;
    static inline uint8_t axes = 0;
    // Puts the scale's y in the y slot, where the axis mask will look for it. The cast is
    // unchecked, so this accessor may only be given a Transform.
    static Vector4 Read(const Object* o) {
        ++reads;
        return {0.0f, static_cast<const Transform*>(o)->localScale().y, 0.0f, 0.0f};
    }
    // Merges the new value into the current scale, so the axes outside the mask keep what they
    // had.
    static void Write(Object* o, const Vector4& v, uint8_t writeAxes) {
        ++writes;
        axes = writeAxes;
        auto* t = static_cast<Transform*>(o);
        t->SetLocalScale(WithAxes(t->localScale(), v, writeAxes));
    }
};
constexpr TweenAccessor kScaleY{&ScaleYProbe::Read, &ScaleYProbe::Write};

TEST_F(TweenTest, AnAccessorIsReadOnceAtTheStartAndWrittenEveryFrame) {
    ScaleYProbe::reads = ScaleYProbe::writes = 0;
    Transform* t = NewTransform();
    // The 9s stand in axes that the mask leaves out and must never reach the scale.
    Tween grow = Tweens::To(kScaleY, t, {9.0f, 3.0f, 9.0f, 9.0f}, 0.4f, kTweenAxisY).SetDelay(0.1f).SetEase(Ease::Linear);
    grow.OnComplete(Count());
    t->SetLocalScale({1.0f, 2.0f, 1.0f}); // before the start: the start value is read later
    // Frame 1 ends the delay exactly, reads the start value and already writes, which makes three
    // writes in three frames. At 0.3 s the tween is halfway through its 0.4 s, so y is 2 + (3 - 2)
    // / 2 = 2.5.
    Frames(3);
    EXPECT_EQ(ScaleYProbe::reads, 1);
    EXPECT_EQ(ScaleYProbe::writes, 3);
    EXPECT_EQ(ScaleYProbe::axes, kTweenAxisY);
    EXPECT_NEAR(t->localScale().y, 2.5f, 1e-4f);
    EXPECT_EQ(t->localScale().x, 1.0f);
    Frames(2);
    EXPECT_EQ(t->localScale(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ScaleYProbe::reads, 1);

    // A gone subject stops the tween without a write or a callback.
    SceneObject* doomed = SceneObject::Create("doomed");
    Tweens::To(kScaleY, doomed->transform(), {0.0f, 5.0f, 0.0f, 0.0f}, 1.0f, kTweenAxisY).OnComplete(Count());
    Frames(1);
    // The counter runs on from the first half of the test, so the check compares with a snapshot.
    const int writes = ScaleYProbe::writes;
    Object::DestroyImmediate(doomed);
    Frames(2);
    EXPECT_EQ(ScaleYProbe::writes, writes);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    LogCapture log;
    // A refused call still returns a handle, an inactive one, so the caller has something to
    // query.
    EXPECT_FALSE(Tweens::To(kScaleY, nullptr, {}, 1.0f).IsActive());
    EXPECT_TRUE(log.Contains("Tweens.To: the target is null"));
}

TEST_F(TweenTest, LookAtTurnsTowardThePointAboutTheGivenUp) {
    Transform* t = NewTransform();
    Tweens::LookAt(t, {5.0f, 0.0f, 0.0f}, 0.2f, Vector3::Up());
    Frames(1);
    const float halfway = Quaternion::Angle(t->rotation(), Quaternion::Identity());
    // Wide bounds that ask only for a partial turn, without tying the test to a particular ease.
    EXPECT_GT(halfway, 10.0f);
    EXPECT_LT(halfway, 85.0f);
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(t->forward(), Vector3::Right()), 0.0f, 1e-4f);
}

TEST_F(TweenTest, BadCallsAreRefusedOrContained) {
    LogCapture log;
    EXPECT_FALSE(Tweens::Move(nullptr, Vector3::One(), 1.0f).IsActive());
    EXPECT_TRUE(log.Contains("Tweens.Move: the target is null"));
    Tween none;
    // A handle that never held a tween accepts the whole chain and does nothing; the completion
    // count of 1 below comes from the move alone.
    none.SetDelay(1.0f).OnComplete(Count()).Kill(true);
    // A throwing setter ends its own tween; the others go on.
    Tween broken = Tweens::Float([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    Transform* t = NewTransform();
    Tweens::LocalMoveX(t, 1.0f, 0.1f).OnComplete(Count());
    Frames(1);
    // The exception is caught inside the frame and logged, so it neither leaves Step nor keeps the
    // move from finishing.
    EXPECT_TRUE(log.Contains("Exception: bad setter"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ASetterThatThrowsMidRunEndsOnlyItsTween) {
    LogCapture log;
    int calls = 0;
    Tween broken = Tweens::Float([] { return 0.0f; },
                                 [&](float) {
                                     // The setter runs once a frame here, so this throws in frame
                                     // 3. Frame 4 then shows that it is not called again: calls
                                     // stays at 3.
                                     if (++calls == 3) throw std::runtime_error("late setter");
                                 },
                                 1.0f, 1.0f);
    Transform* t = NewTransform();
    Tween kept = Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_TRUE(log.Contains("Exception: late setter"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(kept.IsActive());
    // The other tween missed no frame: four steps of 0.1 over 1 s give 0.4.
    EXPECT_NEAR(t->position().x, 0.4f, 1e-5f);
}

TEST_F(TweenTest, InitIsIdempotentAndTweensStepOncePerFrame) {
    Tweens::Init();
    Tweens::Init();
    float value = 0.0f;
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Called again with a tween already running. If each call added another update, one frame
    // would move the value by more than 0.1.
    Tweens::Init();
    Frames(1);
    EXPECT_NEAR(value, 0.1f, 1e-5f);
}

TEST_F(TweenTest, ACallbackMayKillOrMakeOtherTweensMidFrame) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Tween victim = Tweens::LocalMoveX(b, 1.0f, 1.0f).OnComplete(Count());
    // Changes the set of tweens while the frame is stepping through it, by ending one and adding
    // many. Code that held on to positions or references in a growing list would break here.
    Tweens::LocalMoveX(a, 1.0f, 0.1f).OnComplete([&] {
        victim.Kill();
        for (int i = 0; i < 50; ++i) Tweens::LocalMoveY(a, 2.0f, 0.1f);
    });
    Frames(1);
    EXPECT_FALSE(victim.IsActive());
    // The new tweens last one frame each. Had they been stepped in the frame that made them, they
    // would be over by now and the count would be 0.
    EXPECT_EQ(Tweens::ActiveCount(), 50);
    Frames(1);
    EXPECT_EQ(a->localPosition().y, 2.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace engine
