// Press, hold and release across frames, for every device the same way.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_source.h"

namespace engine {
namespace {

// Queues presses and releases through InputSource, advances frames and checks what Input reports
// as down, held and up. Edges is the common form into which mouse buttons, keys and touches are
// read, so two parameterised tests can put every Device through the same sequence. The
// InputButtonsTest cases cover what that sequence does not: several changes between two frames,
// redundant calls, refused numbers, the mouse position and Reset. Queued input becomes visible
// only at the next Input::AdvanceFrame, so reading before it shows the old state.
struct Edges {
    bool down = false;
    bool held = false;
    bool up = false;
    bool operator==(const Edges&) const = default;
};

// GoogleTest uses this to show both sides of a failed comparison as readable flags.
void PrintTo(const Edges& e, std::ostream* os) {
    *os << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
}

// A cancelled touch is over as well, so it must not count as held.
bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

Edges FirstTouchEdges() {
    // With no touch there is nothing at index 0 to read, and the all-false result matches an
    // untouched button.
    if (Input::touchCount() == 0) return {};
    const TouchPhase phase = Input::GetTouch(0).phase;
    // Began gives down and held, Ended gives only up, and Canceled gives none of the three. The
    // release can be seen because an ended touch stays in the list for the frame in which it ends.
    return {phase == TouchPhase::Began, !IsEnd(phase), phase == TouchPhase::Ended};
}

// The functions let the tests stay free of device details. press and release only queue input;
// read gives the state of the current frame, so a frame must be advanced between them.
struct Device {
    std::string name;
    std::function<void()> setUp;
    std::function<void()> press;
    std::function<void()> release;
    std::function<Edges()> read;
};

void PrintTo(const Device& d, std::ostream* os) { *os << d.name; }

Edges MouseEdges() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }

// MouseFromTouch presses with a finger but reads mouse button 0, so a touch must produce the same
// edges as a real button. Devices without preparation still get an empty lambda, because calling
// an empty std::function throws.
const Device kDevices[] = {
    {"MouseButton", [] {}, [] { InputSource::PressMouseButton(0); }, [] { InputSource::ReleaseMouseButton(0); },
     MouseEdges},
    {"RightMouseButton", [] {}, [] { InputSource::PressMouseButton(1); },
     [] { InputSource::ReleaseMouseButton(1); },
     [] { return Edges{Input::GetMouseButtonDown(1), Input::GetMouseButton(1), Input::GetMouseButtonUp(1)}; }},
    {"Key", [] {}, [] { InputSource::PressKey(KeyCode::Space); }, [] { InputSource::ReleaseKey(KeyCode::Space); },
     [] { return Edges{Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)}; }},
    {"Touch", [] {}, [] { InputSource::BeginTouch(0, Vector2{5.0f, 6.0f}); }, [] { InputSource::EndTouch(0); },
     FirstTouchEdges},
    {"MouseFromTouch", [] { InputSource::SetMouseFromTouches(true); },
     [] { InputSource::BeginTouch(0, Vector2{5.0f, 6.0f}); }, [] { InputSource::EndTouch(0); }, MouseEdges},
};

class InputEdgesTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        Input::Reset();
        // The device's preparation follows Reset, so that it is applied to a clean state.
        GetParam().setUp();
    }
    void TearDown() override { Input::Reset(); }
};

TEST_P(InputEdgesTest, DownForOneFrameThenHeldThenUpForOneFrame) {
    const Device& device = GetParam();
    device.press();
    // The extra parentheses around Edges are needed in these macros: commas inside braces would
    // otherwise split the macro's arguments.
    EXPECT_EQ(device.read(), (Edges{})) << "nothing shows before the frame advances";

    Input::AdvanceFrame();
    EXPECT_EQ(device.read(), (Edges{true, true, false})) << "press frame";
    Input::AdvanceFrame();
    EXPECT_EQ(device.read(), (Edges{false, true, false})) << "held";
    Input::AdvanceFrame();
    EXPECT_EQ(device.read(), (Edges{false, true, false})) << "still held";

    device.release();
    Input::AdvanceFrame();
    EXPECT_EQ(device.read(), (Edges{false, false, true})) << "release frame";
    Input::AdvanceFrame();
    EXPECT_EQ(device.read(), (Edges{})) << "after release";
}

TEST_P(InputEdgesTest, PressAgainAfterReleaseStartsOver) {
    const Device& device = GetParam();
    device.press();
    Input::AdvanceFrame();
    device.release();
    Input::AdvanceFrame();
    // The new press is applied in the frame right after the release frame, with no idle frame
    // between, and must still count as a fresh down.
    device.press();
    Input::AdvanceFrame();
    EXPECT_EQ(device.read(), (Edges{true, true, false}));
}

INSTANTIATE_TEST_SUITE_P(Devices, InputEdgesTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return info.param.name; });

class InputButtonsTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputButtonsTest, TapBetweenTwoFramesReportsBothEdgesInOneFrame) {
    InputSource::PressKey(KeyCode::N);
    InputSource::ReleaseKey(KeyCode::N);
    Input::AdvanceFrame();
    // Both edges survive although the key is already up again when the frame advances; held
    // reflects only the final state, so it is false. A quick tap is thus not lost at a low frame
    // rate.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::N));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::N));
    EXPECT_FALSE(Input::GetKey(KeyCode::N));
    Input::AdvanceFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::N));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::N));
}

TEST_F(InputButtonsTest, ReleaseAndPressBetweenFramesKeepsTheButtonHeld) {
    InputSource::PressMouseButton(0);
    Input::AdvanceFrame();
    InputSource::ReleaseMouseButton(0);
    InputSource::PressMouseButton(0);
    Input::AdvanceFrame();
    // The reverse of a tap: both edges are reported again, but the last call was a press, so the
    // button reads as held.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputButtonsTest, PressingAHeldKeyGivesNoSecondDown) {
    InputSource::PressKey(KeyCode::R);
    Input::AdvanceFrame();
    // An edge comes from a change of state, not from the call, so pressing a key that is already
    // held changes nothing.
    InputSource::PressKey(KeyCode::R);
    Input::AdvanceFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
}

TEST_F(InputButtonsTest, ReleasingAKeyThatIsUpGivesNoUp) {
    // The same rule holds for a release: the key was never down, so no up edge appears.
    InputSource::ReleaseKey(KeyCode::Escape);
    Input::AdvanceFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputButtonsTest, KeysAreIndependent) {
    InputSource::PressKey(KeyCode::A);
    Input::AdvanceFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputButtonsTest, AnyKeyDownOnlyInTheFrameOfAPress) {
    // An idle frame first shows that the flag is false without any press.
    Input::AdvanceFrame();
    EXPECT_FALSE(Input::anyKeyDown());
    InputSource::PressKey(KeyCode::Alpha7);
    Input::AdvanceFrame();
    EXPECT_TRUE(Input::anyKeyDown());
    Input::AdvanceFrame();
    EXPECT_FALSE(Input::anyKeyDown()) << "held is not down";
    InputSource::PressMouseButton(2);
    Input::AdvanceFrame();
    EXPECT_TRUE(Input::anyKeyDown()) << "mouse buttons count";
}

TEST_F(InputButtonsTest, NumbersOutsideTheTablesAreRefusedAndReadFalse) {
    // Buttons 0 to 2 exist, so 3 and -1 lie just outside the range on either side.
    EXPECT_FALSE(InputSource::PressMouseButton(3));
    EXPECT_FALSE(InputSource::PressMouseButton(-1));
    EXPECT_FALSE(InputSource::PressKey(KeyCode::None));
    EXPECT_FALSE(InputSource::PressKey(static_cast<KeyCode>(5000)));
    EXPECT_FALSE(InputSource::PressKey(static_cast<KeyCode>(-3)));
    Input::AdvanceFrame();
    // Reads with such numbers return false instead of throwing, unlike an unknown axis name.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKeyUp(static_cast<KeyCode>(5000)));
    // The refused presses left nothing queued, or this flag would be set.
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputButtonsTest, MousePositionAppliesAtTheNextFrameWithZeroDepth) {
    InputSource::SetMousePosition(Vector2{120.5f, 300.0f});
    // The new position is still pending here, so the old zero is read.
    EXPECT_EQ(Input::mousePosition().x, 0.0f);
    Input::AdvanceFrame();
    const Vector3 position = Input::mousePosition();
    EXPECT_EQ(position.x, 120.5f);
    EXPECT_EQ(position.y, 300.0f);
    EXPECT_EQ(position.z, 0.0f);
}

TEST_F(InputButtonsTest, ResetForgetsHeldButtonsAndPendingPresses) {
    InputSource::PressKey(KeyCode::Space);
    Input::AdvanceFrame();
    // At the Reset below, Space is held from an earlier frame while the button and the position
    // are still queued, so both kinds of state have to be cleared.
    InputSource::PressMouseButton(0);
    InputSource::SetMousePosition(Vector2{1.0f, 2.0f});
    Input::Reset();
    // Without this frame, queued input that survived the Reset would stay hidden and the checks
    // would prove nothing.
    Input::AdvanceFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 0.0f);
}

} // namespace
} // namespace engine
