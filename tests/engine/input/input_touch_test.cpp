// Touch phases, deltas and the scripted touch records.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/diagnostics/errors.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"

namespace engine {
namespace {

// Input keeps its state behind static calls, so whatever one test leaves behind would reach the
// next. Resetting on both sides gives each test an empty touch list whatever ran before. The tests
// share one rhythm: script through InputSource, call AdvanceFrame to turn the script into reported
// touches, then read Input.
class InputTouchTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // The count check is a non-fatal EXPECT because gtest's ASSERT macros need a void function.
    // With an empty list the call therefore goes on to GetTouch(0), which throws, and the test
    // still fails.
    static Touch Only() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::GetTouch(0);
    }
};

// EXPECT_FLOAT_EQ allows a few units of rounding error, and both components are reported even if
// the first is off.
void ExpectVector(Vector2 actual, float x, float y) {
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
}

TEST_F(InputTouchTest, MovedDeltaIsMeasuredFromThePreviousFramesPosition) {
    InputSource::BeginTouch(4, Vector2{10.0f, 10.0f});
    Input::AdvanceFrame();
    Touch touch = Only();
    EXPECT_EQ(touch.fingerId, 4);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.tapCount, 1);
    ExpectVector(touch.position, 10.0f, 10.0f);
    ExpectVector(touch.deltaPosition, 0.0f, 0.0f);

    // Two moves in one frame: the delta spans both.
    InputSource::MoveTouch(4, Vector2{12.0f, 11.0f});
    // From the last reported (10, 10) to (15, 13) gives (5, 3). Measuring from the intermediate
    // (12, 11) would give (3, 2).
    InputSource::MoveTouch(4, Vector2{15.0f, 13.0f});
    Input::AdvanceFrame();
    touch = Only();
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    ExpectVector(touch.position, 15.0f, 13.0f);
    ExpectVector(touch.rawPosition, 15.0f, 13.0f);
    ExpectVector(touch.deltaPosition, 5.0f, 3.0f);

    // A frame with nothing scripted keeps the finger in the list but clears its delta, so old
    // movement is not reported twice.
    Input::AdvanceFrame();
    touch = Only();
    EXPECT_EQ(touch.phase, TouchPhase::Stationary);
    ExpectVector(touch.deltaPosition, 0.0f, 0.0f);

    // Move and end land in the same frame. Ended wins as the phase, yet the last movement survives
    // in the delta: 14 - 15 = -1.
    InputSource::MoveTouch(4, Vector2{14.0f, 13.0f});
    InputSource::EndTouch(4);
    Input::AdvanceFrame();
    touch = Only();
    EXPECT_EQ(touch.phase, TouchPhase::Ended);
    ExpectVector(touch.deltaPosition, -1.0f, 0.0f);

    // An ended touch stays listed for one frame and is dropped by the next AdvanceFrame.
    Input::AdvanceFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// The phase comes from the net movement between frames, not from whether MoveTouch was called: 1
// to 9 and back to 1 nets to zero.
TEST_F(InputTouchTest, MovingBackToTheSamePositionWithinAFrameIsStationary) {
    InputSource::BeginTouch(0, Vector2{1.0f, 1.0f});
    Input::AdvanceFrame();
    InputSource::MoveTouch(0, Vector2{9.0f, 9.0f});
    InputSource::MoveTouch(0, Vector2{1.0f, 1.0f});
    Input::AdvanceFrame();
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
}

// The first report has no earlier change to measure from, so it gives 0 despite the 0.25 step. The
// move comes two steps after the begin and reports 0.25 + 0.25 = 0.5. That move then restarts the
// count, so the next frame is back at 0.25.
TEST_F(InputTouchTest, DeltaTimeCountsSecondsSinceTheLastChange) {
    InputSource::BeginTouch(0, Vector2{0.0f, 0.0f});
    Input::AdvanceFrame(0.25f);
    EXPECT_FLOAT_EQ(Only().deltaTime, 0.0f);
    Input::AdvanceFrame(0.25f);
    EXPECT_FLOAT_EQ(Only().deltaTime, 0.25f);
    InputSource::MoveTouch(0, Vector2{3.0f, 0.0f});
    Input::AdvanceFrame(0.25f);
    EXPECT_FLOAT_EQ(Only().deltaTime, 0.5f);
    Input::AdvanceFrame(0.25f);
    EXPECT_FLOAT_EQ(Only().deltaTime, 0.25f);
}

// One frame can report only one phase per finger, so the end is held over. Without that, a quick
// tap would lose either its Began or its Ended.
TEST_F(InputTouchTest, TapBetweenTwoFramesBeginsThenEndsOnTheNextFrame) {
    InputSource::BeginTouch(0, Vector2{7.0f, 8.0f});
    InputSource::EndTouch(0);
    Input::AdvanceFrame();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    Input::AdvanceFrame();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    Input::AdvanceFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTouchTest, CancelReportsCanceledOnce) {
    InputSource::BeginTouch(0, Vector2{});
    Input::AdvanceFrame();
    EXPECT_TRUE(InputSource::CancelTouch(0));
    Input::AdvanceFrame();
    EXPECT_EQ(Only().phase, TouchPhase::Canceled);
    Input::AdvanceFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTouchTest, FingersKeepBeginOrderAndEndIndependently) {
    InputSource::BeginTouch(1, Vector2{1.0f, 0.0f});
    InputSource::BeginTouch(0, Vector2{2.0f, 0.0f});
    Input::AdvanceFrame();
    // Fatal on purpose: the lines below index the list and mean nothing if the count is wrong.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);

    // The ended finger keeps index 0 for its last frame. Finger 0 moves down to that index only on
    // the frame after, so an index does not identify a finger across frames; fingerId does.
    InputSource::EndTouch(1);
    Input::AdvanceFrame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Stationary);
    Input::AdvanceFrame();
    EXPECT_EQ(Only().fingerId, 0);
}

// Refused calls return false instead of throwing. The second BeginTouch is refused although no
// frame has passed, so a begin that is still waiting already counts as down.
TEST_F(InputTouchTest, ScriptMisuseIsRefused) {
    EXPECT_FALSE(InputSource::MoveTouch(3, Vector2{})) << "unknown finger";
    EXPECT_FALSE(InputSource::EndTouch(3));
    EXPECT_TRUE(InputSource::BeginTouch(3, Vector2{}));
    EXPECT_FALSE(InputSource::BeginTouch(3, Vector2{})) << "already down";
    Input::AdvanceFrame();
    EXPECT_TRUE(InputSource::EndTouch(3));
    EXPECT_FALSE(InputSource::EndTouch(3)) << "end already scripted";
    EXPECT_FALSE(InputSource::MoveTouch(3, Vector2{}));
    EXPECT_FALSE(InputSource::BeginTouch(3, Vector2{})) << "its end is not reported yet";
    // This frame reports the end and frees the finger id. A new begin is accepted while the Ended
    // touch is still listed, and the next frame swaps one for the other, leaving a single touch.
    Input::AdvanceFrame();
    EXPECT_TRUE(InputSource::BeginTouch(3, Vector2{})) << "the end was reported";
    Input::AdvanceFrame();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
}

// Valid indices run from 0 to touchCount() - 1. The empty list, an index equal to the count and a
// negative index are each covered.
TEST_F(InputTouchTest, GetTouchOutsideTheListThrows) {
    EXPECT_THROW(Input::GetTouch(0), IndexOutOfRangeError);
    InputSource::BeginTouch(0, Vector2{});
    Input::AdvanceFrame();
    EXPECT_NO_THROW(Input::GetTouch(0));
    EXPECT_THROW(Input::GetTouch(1), IndexOutOfRangeError);
    EXPECT_THROW(Input::GetTouch(-1), IndexOutOfRangeError);
}

TEST_F(InputTouchTest, SetTouchesReportsTheRecordsAsGivenThenCarriesOn) {
    Touch moving;
    moving.fingerId = 2;
    moving.position = Vector2{50.0f, 60.0f};
    // Kept one unit away from position so that the check on rawPosition can tell the two fields
    // apart.
    moving.rawPosition = Vector2{49.0f, 59.0f};
    moving.deltaPosition = Vector2{4.0f, 5.0f};
    moving.deltaTime = 0.5f;
    moving.tapCount = 2;
    moving.phase = TouchPhase::Moved;
    Touch ending = moving;
    ending.fingerId = 5;
    ending.phase = TouchPhase::Ended;
    const std::vector<Touch> records{moving, ending};

    InputSource::BeginTouch(0, Vector2{}); // replaced by the records
    InputSource::SetTouches(records);
    Input::AdvanceFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch first = Input::GetTouch(0);
    EXPECT_EQ(first.fingerId, 2);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.tapCount, 2);
    EXPECT_FLOAT_EQ(first.deltaTime, 0.5f);
    ExpectVector(first.rawPosition, 49.0f, 59.0f);
    ExpectVector(first.deltaPosition, 4.0f, 5.0f);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    // With no new records the ended finger drops out. The moving one carries on as Stationary with
    // its position and tap count kept.
    Input::AdvanceFrame();
    const Touch carried = Only();
    EXPECT_EQ(carried.fingerId, 2);
    EXPECT_EQ(carried.phase, TouchPhase::Stationary);
    EXPECT_EQ(carried.tapCount, 2);
    ExpectVector(carried.position, 50.0f, 60.0f);

    // A finger that came from a record can be scripted like any other. Its delta is measured from
    // the recorded position: 53 - 50 = 3.
    InputSource::MoveTouch(2, Vector2{53.0f, 60.0f});
    Input::AdvanceFrame();
    ExpectVector(Only().deltaPosition, 3.0f, 0.0f);
}

TEST_F(InputTouchTest, FirstTouchDrivesTheMouseWhenAsked) {
    InputSource::SetMouseFromTouches(true);
    InputSource::BeginTouch(0, Vector2{30.0f, 40.0f});
    // The second finger sits far away at (90, 90), so a mouse that followed the wrong touch would
    // show up at once.
    InputSource::BeginTouch(1, Vector2{90.0f, 90.0f});
    Input::AdvanceFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 30.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 40.0f);
    InputSource::MoveTouch(0, Vector2{35.0f, 40.0f});
    Input::AdvanceFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 35.0f);
}

// When the tests run in declared order in one process, this one also depends on Reset turning the
// mouse option off again.
TEST_F(InputTouchTest, TouchesLeaveTheMouseAloneByDefault) {
    InputSource::BeginTouch(0, Vector2{30.0f, 40.0f});
    Input::AdvanceFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 0.0f);
}

TEST_F(InputTouchTest, ResetDropsEveryTouch) {
    InputSource::BeginTouch(0, Vector2{});
    Input::AdvanceFrame();
    // Finger 0 is already reported and finger 1 is only scripted. The AdvanceFrame after the reset
    // shows that the waiting begin was dropped too.
    InputSource::BeginTouch(1, Vector2{});
    Input::Reset();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::AdvanceFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
} // namespace engine
