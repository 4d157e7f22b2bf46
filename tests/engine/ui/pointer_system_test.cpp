// The event system over scripted input: hit tests, the order of the
// notifications, and the elements that react to them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// Both recorders append here and it outlives a test, so SetUp clears it. Comparing it whole checks
// the order and that nothing extra was heard.
std::vector<std::string> journal;

// Writes every notification it hears as "<object> <kind>".
struct Recorder : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler {
    void Note(const char* kind) { journal.push_back(name() + " " + kind); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
};

// Kept apart from Recorder so that a test can give the press to one object and the drag to
// another, as with a button inside a list.
struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEventData& e) override { journal.push_back(name() + " begin " + At(e)); }
    void OnDrag(const PointerEventData& e) override { journal.push_back(name() + " drag " + At(e)); }
    void OnEndDrag(const PointerEventData& e) override { journal.push_back(name() + " end " + At(e)); }
    // The cast drops the fraction, so 512.0 reads "512"; to_string on the float itself would give
    // "512.000000".
    static std::string At(const PointerEventData& e) { return std::to_string(static_cast<int>(e.position.x)); }
};

class PointerSystemTest : public ::testing::Test {
protected:
    // The 1000 x 1000 screen puts the middle of the centred button at (500, 500), the point many
    // tests aim at.
    void SetUp() override {
        journal.clear();
        SceneManager::SetActiveScene(SceneManager::CreateScene("ui"));
        Screen::SetResolution(1000, 1000);
        SceneObject::Create("events")->AddComponent<EventSystem>();
        canvas = MakeCanvas("canvas", 0);
        // 400..600 x 450..550 on the screen.
        button = Element("button", canvas, {200.0f, 100.0f});
        // Hit tests find graphics, so the Image gives the button its area; the handlers and
        // controls that tests add later rely on it.
        button->AddComponent<Image>();
    }

    static SceneObject* MakeCanvas(const char* name, int order) {
        SceneObject* object = SceneObject::CreateUI(name);
        object->AddComponent<Canvas>()->sortingOrder = order;
        object->AddComponent<GraphicRaycaster>();
        return object;
    }

    // `at` is the offset of the element's centre from the parent's centre: a 50 x 50 element with
    // the default covers 475..525 on both axes of the canvas.
    static SceneObject* Element(const char* name, SceneObject* parent, Vector2 size, Vector2 at = {}) {
        SceneObject* object = SceneObject::CreateUI(name);
        object->transform()->SetParent(parent->transform(), false);
        auto* rt = static_cast<RectTransform*>(object->transform());
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
        return object;
    }

    // Setting the input is not enough; the frame after it lets the event system read it. Move,
    // press and release therefore fall in separate frames.
    static void MouseAt(float x, float y) {
        InputSource::SetMousePosition({x, y});
        Application::Step(0.02f);
    }
    static void Press() {
        InputSource::PressMouseButton(0);
        Application::Step(0.02f);
    }
    static void Release() {
        InputSource::ReleaseMouseButton(0);
        Application::Step(0.02f);
    }
    static void ClickAt(float x, float y) {
        MouseAt(x, y);
        Press();
        Release();
    }

    SceneObject* canvas = nullptr;
    SceneObject* button = nullptr;
};

// The icon covers 490..510 and is hit first, but it has no handler, so the notifications climb to
// the button. Leaving for (900, 900) adds the exit.
TEST_F(PointerSystemTest, AClickGoesEnterDownUpClickAndAChildPressReachesItsParent) {
    button->AddComponent<Recorder>();
    SceneObject* icon = Element("icon", button, {20.0f, 20.0f});
    icon->AddComponent<Image>();
    ClickAt(500.0f, 500.0f); // on the icon, inside the button
    MouseAt(900.0f, 900.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button down", "button up", "button click",
                                                 "button exit"}));
}

// Both edges are queued before a single Step, so the mouse button is already up when the frame
// runs. Reading the held state alone would miss the press.
TEST_F(PointerSystemTest, APressAndReleaseBetweenTwoFramesClickInOne) {
    button->AddComponent<Recorder>();
    MouseAt(500.0f, 500.0f);
    InputSource::PressMouseButton(0);
    InputSource::ReleaseMouseButton(0);
    Application::Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button down", "button up", "button click"}));
}

// The pointer leaves in a frame of its own while the button is held, so the exit precedes the up.
// The up still goes to the pressed object, though the pointer is far outside it.
TEST_F(PointerSystemTest, AReleaseAwayFromThePressIsNoClick) {
    button->AddComponent<Recorder>();
    MouseAt(500.0f, 500.0f);
    Press();
    MouseAt(900.0f, 900.0f);
    Release();
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button down", "button exit", "button up"}));
}

enum class Cover { None, OverlayInFront, OverlayLetsThrough, GroupNotBlocking, GroupNotInteractable, CanvasOff,
                   ButtonOff };

struct ClickCase {
    const char* name;
    Cover cover;
    int clicks;
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class ButtonThroughPointerTest : public PointerSystemTest, public testing::WithParamInterface<ClickCase> {};

// The obstacle is in place before any input. The direct ClickAt must respect it just as the
// pointer does, so the total doubles: 1 becomes 2 when the way is open, and 0 stays 0 when it is
// blocked.
TEST_P(ButtonThroughPointerTest, ReachesListenersOnlyWhenNothingBlocks) {
    const ClickCase& c = GetParam();
    int clicks = 0;
    auto* b = button->AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    SceneObject* panel = nullptr;
    if (c.cover == Cover::OverlayInFront || c.cover == Cover::OverlayLetsThrough) {
        panel = Element("panel", canvas, {1000.0f, 1000.0f}); // a later sibling draws in front
        panel->AddComponent<Image>();
        if (c.cover == Cover::OverlayLetsThrough) panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    // A group on the canvas reaches down to the button: one flag hides it from the hit test, the
    // other stops the click although the button's own interactable stays true.
    if (c.cover == Cover::GroupNotBlocking) canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    if (c.cover == Cover::GroupNotInteractable) canvas->AddComponent<CanvasGroup>()->interactable = false;
    if (c.cover == Cover::CanvasOff) canvas->GetComponent<Canvas>()->SetEnabled(false);
    if (c.cover == Cover::ButtonOff) b->interactable = false;
    ClickAt(500.0f, 500.0f);
    ClickAt(100.0f, 100.0f); // beside the button
    EXPECT_EQ(clicks, c.clicks);
    EventSystem::current()->ClickAt({500.0f, 500.0f}); // the direct form, for tests and the autoplay
    EXPECT_EQ(clicks, 2 * c.clicks);
}

// GoogleTest builds the test names from these strings, so they must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Covers, ButtonThroughPointerTest,
                         testing::Values(ClickCase{"Open", Cover::None, 1},
                                         ClickCase{"OverlayInFront", Cover::OverlayInFront, 0},
                                         ClickCase{"OverlayLetsThrough", Cover::OverlayLetsThrough, 1},
                                         ClickCase{"GroupNotBlocking", Cover::GroupNotBlocking, 0},
                                         ClickCase{"GroupNotInteractable", Cover::GroupNotInteractable, 0},
                                         ClickCase{"CanvasOff", Cover::CanvasOff, 0},
                                         ClickCase{"ButtonOff", Cover::ButtonOff, 0}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// The distance counts from the press at 500: 505 is 5 away and silent, 512 is 12 away and gives
// the begin and the first drag in one frame. The same object takes press and drag, so the click
// survives and the end follows it.
TEST_F(PointerSystemTest, ADragBeginsPastTheThresholdThenMovesAndEnds) {
    button->AddComponent<Recorder>();
    button->AddComponent<DragRecorder>();
    MouseAt(500.0f, 500.0f);
    Press();
    MouseAt(505.0f, 500.0f); // under the 10 pixel threshold
    MouseAt(512.0f, 500.0f);
    MouseAt(530.0f, 500.0f);
    MouseAt(530.0f, 500.0f); // no movement, no drag
    Release();
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button down", "button begin 512", "button drag 512",
                                                 "button drag 530",
                                                 "button up", "button click", "button end 530"}));
}

// The list has no Image and gets the drag through its child. At 540 the pointer is 40 from the
// press but still on the button, so there is no exit. The up comes between the list's begin and
// first drag, which leaves the release nothing but the end.
TEST_F(PointerSystemTest, ADragTakenByAParentEndsThePressWithoutAClick) {
    SceneObject* list = Element("list", canvas, {1000.0f, 1000.0f});
    list->AddComponent<DragRecorder>();
    button->transform()->SetParent(list->transform(), false);
    button->AddComponent<Recorder>();
    MouseAt(500.0f, 500.0f);
    Press();
    MouseAt(540.0f, 500.0f);
    Release();
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button down", "list begin 540", "button up",
                                                 "list drag 540", "list end 540"}));
}

// The first frame enters and presses; the second lifts, clicks and exits. A single set of
// notifications shows that the echoing mouse added no click of its own.
TEST_F(PointerSystemTest, AFingerIsOverTheElementFromItsPressToItsLift) {
    Application::SetPlatform(RuntimePlatform::Android);
    InputSource::SetMouseFromTouches(true); // the mouse echoes the finger, and is not read
    button->AddComponent<Recorder>();
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    InputSource::BeginTouch(4, {500.0f, 500.0f});
    Application::Step(0.02f);
    EXPECT_TRUE(events->IsPointerOverSceneObject(4));
    InputSource::EndTouch(4);
    Application::Step(0.02f);
    EXPECT_FALSE(events->IsPointerOverSceneObject(4));
    Application::Step(0.02f);
    EXPECT_FALSE(events->IsPointerOverSceneObject(-1));
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button down", "button up", "button click",
                                                 "button exit"}));
}

// The popup's canvas has order 5 against 0. Within the other canvas, the badge is a later sibling
// than the button and so lies over it; the hidden element is later still but is no raycast target.
TEST_F(PointerSystemTest, HitsSortByCanvasOrderThenDrawOrder) {
    SceneObject* front = MakeCanvas("front", 5);
    Element("popup", front, {100.0f, 100.0f})->AddComponent<Image>();
    Element("badge", canvas, {50.0f, 50.0f})->AddComponent<Image>();
    Element("hidden", canvas, {50.0f, 50.0f})->AddComponent<Image>()->raycastTarget = false;
    std::vector<RaycastResult> hits;
    PointerEventData at;
    at.position = {500.0f, 500.0f};
    EventSystem::current()->RaycastAll(at, hits);
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) names.push_back(hit.sceneObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"popup", "badge", "button"}));
    // (420, 460) is near the button's corner. At (10, 10) there is a canvas but no graphic, and
    // that does not count as UI.
    EXPECT_TRUE(EventSystem::current()->IsPointOverUI({420.0f, 460.0f}));
    EXPECT_FALSE(EventSystem::current()->IsPointOverUI({10.0f, 10.0f}));
}

TEST_F(PointerSystemTest, NoEventSystemIsNoCurrent) {
    EventSystem::current()->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

// The toggle starts on, so the click turns it off and tells false, the one entry expected. The
// silent set turns it on again and the refused Click leaves it so.
TEST_F(PointerSystemTest, AToggleFlipsOnClickAndTellsEachChange) {
    auto* toggle = button->AddComponent<Toggle>();
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&told](bool on) { told.push_back(on); });
    ClickAt(500.0f, 500.0f);
    toggle->SetIsOn(false); // no change: nothing told
    toggle->SetIsOnWithoutNotify(true);
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Click());
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(toggle->isOn());
}

// The rectangle runs from 400 to 600, so 590 is 190 / 200 of the way, or 9.5 of 10. Halves go to
// the even number, which is why 2.5 falls to 2 and 9.5 rises to 10. The press sets a value before
// any drag.
TEST_F(PointerSystemTest, ASliderFollowsThePressAndDragAlongItsRectangle) {
    auto* slider = button->AddComponent<Slider>();
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    std::vector<float> told;
    slider->onValueChanged.AddListener([&told](float v) { told.push_back(v); });
    MouseAt(450.0f, 500.0f); // a quarter along: 2.5 rounds to 2
    Press();
    MouseAt(590.0f, 500.0f); // 9.5 rounds to 10
    MouseAt(700.0f, 500.0f); // past the end: stays 10, nothing told
    Release();
    EXPECT_EQ(told, (std::vector<float>{2.0f, 10.0f}));
}

// The last two fields are the results expected after `set`, with normalized as (value - min) /
// (max - min): 6 in 0..10 gives 0.6.
struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float value;
    float normalized;
};

class SliderValueTest : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderValueTest, ClampsRoundsAndNormalizes) {
    const SliderCase& c = GetParam();
    auto* slider = SceneObject::CreateUI("bar")->AddComponent<Slider>();
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
}

// The empty range must give 0, not the 0 / 0 of the plain formula. NaN fails every ordered
// comparison and can slip through a simple clamp; here it must end at the minimum, 1.
INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         testing::Values(SliderCase{0, 1, false, 0.25f, 0.25f, 0.25f},
                                         SliderCase{0, 1, false, 3.0f, 1.0f, 1.0f},
                                         SliderCase{2, 4, false, -1.0f, 2.0f, 0.0f},
                                         SliderCase{0, 10, true, 6.5f, 6.0f, 0.6f},
                                         SliderCase{0, 0, false, 5.0f, 0.0f, 0.0f}, // empty range
                                         SliderCase{1, 3, false, NAN, 1.0f, 0.0f}));

TEST_F(PointerSystemTest, ACrossFadeRunsInUnscaledTimeAndLandsOnItsTarget) {
    auto* image = button->GetComponent<Image>();
    auto* scaled = Element("scaled", canvas, {10.0f, 10.0f})->AddComponent<Image>();
    Time::SetTimeScale(0.0f);
    image->CrossFadeAlpha(0.0f, 0.5f, true);
    scaled->CrossFadeAlpha(0.0f, 0.5f, false);
    Application::Step(0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(scaled->color.a, 1.0f);
    Application::Step(0.3f);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(image->isCrossFading());
    image->CrossFadeAlpha(0.75f, 0.0f, true); // no duration: at once
    EXPECT_EQ(image->color.a, 0.75f);
}

} // namespace
} // namespace engine
