// The "Horizontal" and "Vertical" axes, and the screen the input lives on.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/diagnostics/errors.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/input/screen.h"

namespace engine {
namespace {

// Sets keys and axis values through InputSource, advances a frame and reads the result through
// Input. Held keys push an axis to plus or minus one, a scripted value is added to them, and the
// sum is clamped. Input and Screen are static state shared by the tests, so the fixtures call
// Input::Reset before and after each one.
class InputAxisTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

struct KeyAxisCase {
    const char* name;
    // A case with one key fills the second slot with KeyCode::None, which PressKey refuses, so
    // pressing both slots is harmless.
    KeyCode keys[2];
    const char* axis;
    float expected;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const KeyAxisCase& c, std::ostream* os) { *os << c.name; }

// Opposite keys give -1 + 1 = 0, but two keys for the same direction give 1, not 2. The last row
// checks that a vertical key leaves the other axis alone.
const KeyAxisCase kKeyAxisCases[] = {
    {"RightArrow", {KeyCode::RightArrow, KeyCode::None}, "Horizontal", 1.0f},
    {"D", {KeyCode::D, KeyCode::None}, "Horizontal", 1.0f},
    {"LeftArrow", {KeyCode::LeftArrow, KeyCode::None}, "Horizontal", -1.0f},
    {"A", {KeyCode::A, KeyCode::None}, "Horizontal", -1.0f},
    {"LeftAndRightCancel", {KeyCode::LeftArrow, KeyCode::RightArrow}, "Horizontal", 0.0f},
    {"RightArrowAndDDoNotAddUp", {KeyCode::RightArrow, KeyCode::D}, "Horizontal", 1.0f},
    {"UpArrow", {KeyCode::UpArrow, KeyCode::None}, "Vertical", 1.0f},
    {"W", {KeyCode::W, KeyCode::None}, "Vertical", 1.0f},
    {"DownArrow", {KeyCode::DownArrow, KeyCode::None}, "Vertical", -1.0f},
    {"S", {KeyCode::S, KeyCode::None}, "Vertical", -1.0f},
    {"UpArrowLeavesHorizontal", {KeyCode::UpArrow, KeyCode::None}, "Horizontal", 0.0f},
};

class KeyAxisTest : public ::testing::TestWithParam<KeyAxisCase> {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_P(KeyAxisTest, HeldKeysMoveTheAxis) {
    for (KeyCode key : GetParam().keys) InputSource::PressKey(key);
    Input::AdvanceFrame();
    EXPECT_EQ(Input::GetAxis(GetParam().axis), GetParam().expected);
    // The raw and the plain value agree after a single frame, so neither ramps up over time.
    EXPECT_EQ(Input::GetAxisRaw(GetParam().axis), GetParam().expected);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeyAxisTest, ::testing::ValuesIn(kKeyAxisCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputAxisTest, ReleasingTheKeyReturnsTheAxisToZero) {
    InputSource::PressKey(KeyCode::RightArrow);
    Input::AdvanceFrame();
    InputSource::ReleaseKey(KeyCode::RightArrow);
    Input::AdvanceFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputAxisTest, ScriptedValueStaysAndIsClampedWithTheKeys) {
    EXPECT_TRUE(InputSource::SetAxis("Vertical", -0.25f));
    Input::AdvanceFrame();
    EXPECT_EQ(Input::GetAxis("Vertical"), -0.25f);
    Input::AdvanceFrame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -0.25f) << "a set value stays";

    InputSource::SetAxis("Horizontal", 0.5f);
    InputSource::PressKey(KeyCode::D);
    Input::AdvanceFrame();
    // The scripted 0.5 and the key's 1 make 1.5, which is clamped to 1.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputAxisTest, OutOfRangeAndNaNValuesAreTamed) {
    InputSource::SetAxis("Horizontal", 3.0f);
    InputSource::SetAxis("Vertical", std::numeric_limits<float>::quiet_NaN());
    Input::AdvanceFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // NaN cannot be clamped by ordinary comparisons, which are false for it; it reads as zero.
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputAxisTest, UnknownAxisThrowsWithTheEnginesText) {
    // The two sides treat an unknown name differently: setting returns false, reading throws.
    EXPECT_FALSE(InputSource::SetAxis("Jump", 1.0f));
    try {
        Input::GetAxis("Jump");
        // Reached only if GetAxis returns normally; without it a missing exception would go
        // unnoticed.
        FAIL() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Input Axis Jump is not setup.");
    }
    EXPECT_THROW(Input::GetAxisRaw("horizontal"), ArgumentError) << "names are case sensitive";
}

TEST_F(InputAxisTest, ScreenStartsAsAPortraitPhoneAndResets) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_GT(Screen::dpi(), 0.0f);

    EXPECT_TRUE(Screen::SetResolution(1920, 1080));
    EXPECT_TRUE(Screen::SetDpi(96.0f));
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 96.0f);

    // Resetting the input also restores the screen size.
    Input::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

TEST_F(InputAxisTest, ScreenRefusesSizesLayoutsCannotDivideBy) {
    EXPECT_FALSE(Screen::SetResolution(0, 1920));
    EXPECT_FALSE(Screen::SetResolution(1080, -1));
    EXPECT_FALSE(Screen::SetDpi(0.0f));
    // A test for values of zero or less would let NaN through, since such a comparison is false
    // for it, so it has a case of its own.
    EXPECT_FALSE(Screen::SetDpi(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_GT(Screen::dpi(), 0.0f);
}

} // namespace
} // namespace engine
