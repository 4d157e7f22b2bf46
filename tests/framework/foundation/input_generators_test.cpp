/*
 * Feeds simulated mouse, touch and axis input through frame steps and checks what the input
 * components report. Tests set the state on InputSource, advance one frame and then read the
 * component; swipe, drag and touch-down inputs also need their update method called by hand after
 * each frame. The first tests cover the lookup of generators by key and their on/off switch. The
 * joystick tests share a fixture with a canvas and a listener that keeps the latest report, and
 * the remaining tests cover the smaller inputs and the simulated touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "framework/foundation/input/drag_input.h"
#include "framework/foundation/input/input_generator.h"
#include "framework/foundation/input/mobile_joystick.h"
#include "framework/foundation/input/mobile_joystick_area.h"
#include "framework/foundation/input/mobile_joystick_displayer.h"
#include "framework/foundation/input/swipe_input.h"
#include "framework/foundation/input/touch_down_input.h"
#include "framework/foundation/input/touch_simulator.h"
#include "framework/foundation/input/touchable_place.h"

namespace kestrun {
namespace {

using engine::InputSource;
using engine::LogCapture;
using engine::Vector2;

// Several expected values depend on this length, such as the joystick's decay of 500 x 0.02 = 10
// per frame.
constexpr float kFrame = 0.02f;

// Input must be set before this call, so that the step sees it.
void Frame(float dt = kFrame) { engine::Application::Step(dt); }

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// ---- the generator registry and switch ----

struct TestGenerator : InputGenerator {
    // A constant is enough, because these tests look at the registry and the switch and not at
    // input.
    bool HasInput() const override { return false; }
};

// Adds the component while the object is inactive and sets the key before switching the object on.
// The generator is entered under the key it has at activation, and a later key change does not
// move the entry, so this order must be kept.
template <class G>
G* MakeGenerator(InputKey* key) {
    engine::SceneObject* object = engine::SceneObject::Create("generator");
    object->SetActive(false);
    G* generator = object->AddComponent<G>();
    generator->SetInputKey(key);
    object->SetActive(true);
    return generator;
}

TEST(InputGeneratorRegistry, FindsTheGeneratorOfAKey) {
    auto* key = engine::DataAsset::Create<InputKey>();
    TestGenerator* generator = MakeGenerator<TestGenerator>(key);
    EXPECT_EQ(InputGenerator::FindInputGenerator(key), generator);
    // A key that no generator was given throws; the lookup does not return null.
    EXPECT_THROW(InputGenerator::FindInputGenerator(engine::DataAsset::Create<InputKey>()), engine::KeyNotFoundError);
    engine::Object::DestroyImmediate(generator->sceneObject());
    // Destroying the generator removes its entry, so the same key throws from now on.
    EXPECT_THROW(InputGenerator::FindInputGenerator(key), engine::KeyNotFoundError);
}

// The second generator with the same key is reported in the log and not entered. When it is
// destroyed it must leave the entry alone, since that belongs to the first.
TEST(InputGeneratorRegistry, ADestroyedDuplicateLeavesTheLiveGenerator) {
    auto* key = engine::DataAsset::Create<InputKey>();
    TestGenerator* first = MakeGenerator<TestGenerator>(key);
    LogCapture log;
    TestGenerator* second = MakeGenerator<TestGenerator>(key);
    EXPECT_TRUE(log.ContainsSubstring("An item with the same key has already been added."));
    engine::Object::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(InputGenerator::FindInputGenerator(key), first);
}

// A joystick is given a key like other generators, but looking that key up throws.
TEST(InputGeneratorRegistry, TheJoystickIsNotEntered) {
    auto* key = engine::DataAsset::Create<InputKey>();
    MakeGenerator<MobileJoystick>(key);
    EXPECT_THROW(InputGenerator::FindInputGenerator(key), engine::KeyNotFoundError);
}

TEST(InputGeneratorSwitch, KeyChangesAreAnnouncedButNotReregistered) {
    auto* first = engine::DataAsset::Create<InputKey>();
    auto* second = engine::DataAsset::Create<InputKey>();
    TestGenerator* generator = MakeGenerator<TestGenerator>(first);
    std::vector<std::pair<InputKey*, InputKey*>> changes;
    generator->onInputKeyChanged += [&changes](InputKey* a, InputKey* b) { changes.emplace_back(a, b); };
    // Setting the current key again is not a change and must not be announced, so the list below
    // holds one pair.
    generator->SetInputKey(first);
    generator->SetInputKey(second);
    EXPECT_EQ(changes, (std::vector<std::pair<InputKey*, InputKey*>>{{first, second}}));
    // The entry stays under the key used at activation, even though the generator now carries the
    // second one.
    EXPECT_EQ(InputGenerator::FindInputGenerator(first), generator);
    EXPECT_THROW(InputGenerator::FindInputGenerator(second), engine::KeyNotFoundError);
}

TEST(InputGeneratorSwitch, RaisesOnlyOnChangesAndLogs) {
    TestGenerator* generator = MakeGenerator<TestGenerator>(nullptr);
    int on = 0;
    int off = 0;
    generator->OnActivateInput.AddListener([&on] { ++on; });
    generator->OnDeactivateInput.AddListener([&off] { ++off; });
    LogCapture log;
    // The generator starts out active, so this call is a real change and raises the deactivate
    // event. The repeat below raises nothing.
    generator->SetIsActive(false);
    generator->SetIsActive(false);
    generator->SetIsActive(true);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
    // Each call logs the first message, and a call that changes the state logs one more. Three
    // calls with two changes give these five lines.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{InputGenerator::kSetActiveLog, InputGenerator::kSetInactiveLog,
                                                     InputGenerator::kSetActiveLog, InputGenerator::kSetActiveLog,
                                                     InputGenerator::kSetActiveTrueLog}));
    EXPECT_TRUE(generator->IsActive());
}

// ---- the joystick ----

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = engine::SceneObject::CreateUI("canvas")->AddComponent<engine::Canvas>();
        joystick = engine::SceneObject::Create("joystick")->AddComponent<MobileJoystick>();
        // The scale of this canvas shrinks the joystick's limits, which SetScale relies on.
        joystick->SetUsedCanvas(canvas);
        // Counts the reports and keeps the newest, so tests can check both the content and whether
        // reporting has stopped.
        joystick->WhilePointerTracked.AddListener([this](JoystickData data) {
            ++reports;
            last = data;
        });
        // One frame passes before any input, so each test starts with a joystick that has already
        // been stepped.
        Frame();
    }
    void SetScale(float s) { canvas->transform()->SetLocalScale({s, s, 1.0f}); }
    // The position is set before the button, so the frame of the press already sees the new place.
    void PressAt(float x, float y) {
        InputSource::SetMousePosition({x, y});
        InputSource::PressMouseButton(0);
        Frame();
    }
    // The frame length can be chosen because the anchor follows the pointer at a rate per second.
    void DragTo(float x, float y, float dt = kFrame) {
        InputSource::SetMousePosition({x, y});
        Frame(dt);
    }
    void Release() {
        InputSource::ReleaseMouseButton(0);
        Frame();
    }

    engine::Canvas* canvas = nullptr;
    MobileJoystick* joystick = nullptr;
    int reports = 0;
    JoystickData last;
};

// With default settings, a drag of 20 gives an output of 1. The anchor jumps to the press, so the
// raw vector is measured from there.
TEST_F(JoystickTest, APressFarAwayMovesTheAnchorAndADragDeflects) {
    PressAt(500.0f, 300.0f);
    ExpectVector(joystick->AnchorPoint(), {500.0f, 300.0f});
    EXPECT_TRUE(joystick->HasInput());
    DragTo(520.0f, 300.0f);
    ExpectVector(joystick->RawVector(), {20.0f, 0.0f});
    EXPECT_FLOAT_EQ(joystick->NormalizedOutputMagnitude(), 1.0f);
    ExpectVector(joystick->OutputVector(), {1.0f, 0.0f});
    EXPECT_FLOAT_EQ(joystick->OutputMagnitude(), 1.0f);
    // Within the travel radius the anchor stays.
    ExpectVector(joystick->AnchorPoint(), {500.0f, 300.0f});
    ExpectVector(last.stickLocation, {520.0f, 300.0f});
}

TEST_F(JoystickTest, BeyondTheTravelRadiusItClampsAndTheAnchorFollows) {
    PressAt(500.0f, 300.0f);
    DragTo(600.0f, 300.0f, 0.05f);
    // The pointer is 100 from the old anchor and 70 from the moved one, and either way the vector
    // is cut to the travel radius of 40. That gives an output of 40 / 20 = 2.
    ExpectVector(joystick->RawVector(), {40.0f, 0.0f});
    ExpectVector(joystick->OutputVector(), {2.0f, 0.0f});
    // Half way (0.05 s x 10 per second) toward pointer minus travel: 560.
    ExpectVector(joystick->AnchorPoint(), {530.0f, 300.0f});
    ExpectVector(joystick->AnchorPointDelta(), {30.0f, 0.0f});
}

// A drag of 1 unit is too small to count, so raw and output values are exactly zero and the anchor
// does not move.
TEST_F(JoystickTest, InsideTheDeadZoneEverythingReadsZero) {
    PressAt(500.0f, 300.0f);
    DragTo(501.0f, 300.0f);
    ExpectVector(joystick->RawVector(), {0.0f, 0.0f});
    EXPECT_EQ(joystick->RawMagnitude(), 0.0f);
    EXPECT_EQ(joystick->NormalizedOutputMagnitude(), 0.0f);
    ExpectVector(joystick->OutputVector(), {0.0f, 0.0f});
    ExpectVector(joystick->AnchorPoint(), {500.0f, 300.0f});
}

TEST_F(JoystickTest, CanvasScaleShrinksLimitsButNotTheOutput) {
    SetScale(0.5f);
    PressAt(500.0f, 300.0f);
    // At half scale 0.8 still lies inside the dead zone.
    DragTo(500.8f, 300.0f);
    EXPECT_EQ(joystick->RawMagnitude(), 0.0f);
    DragTo(600.0f, 300.0f);
    // The travel radius of 40 becomes 20 at half scale. The output for a raw value of 20 is still
    // 1, as at full scale, so the conversion to output does not use the canvas scale.
    EXPECT_FLOAT_EQ(joystick->RawMagnitude(), 20.0f);
    EXPECT_FLOAT_EQ(joystick->OutputMagnitude(), 1.0f);
}

TEST_F(JoystickTest, APressNearTheAnchorKeepsIt) {
    joystick->useDeadzoning = false;
    // Both presses lie at the edge of the travel radius or beyond it, so a following anchor could
    // move by itself and hide what the press decided.
    joystick->useContinuousMovement = false;
    PressAt(500.0f, 300.0f);
    Release();
    // The offset is 30 across and 39 up, about 49 in a straight line, and yet the anchor stays.
    // The distance is therefore compared on each axis, not as a circle.
    PressAt(530.0f, 339.0f);
    ExpectVector(joystick->AnchorPoint(), {500.0f, 300.0f});
    Release();
    // An offset of exactly 40 on one axis already counts as far, so the anchor moves.
    PressAt(500.0f, 340.0f);
    ExpectVector(joystick->AnchorPoint(), {500.0f, 340.0f});
}

TEST_F(JoystickTest, DeadZoningDecaysThenGoesIdle) {
    joystick->useContinuousMovement = false;
    PressAt(500.0f, 300.0f);
    DragTo(540.0f, 300.0f);
    Release();
    EXPECT_FALSE(joystick->HasInput());
    // The release frame already takes the first step of the decay. HasInput is false from here on,
    // although the vectors are not yet zero.
    EXPECT_EQ(joystick->CurrentState(), MobileJoystick::State::Deadzoning);
    EXPECT_FLOAT_EQ(joystick->RawMagnitude(), 30.0f); // 40 - 500 x 0.02
    ExpectVector(joystick->RawVector(), {30.0f, 0.0f});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(joystick->RawMagnitude(), 10.0f);
    // The value goes 30, 20, 10 and reaches 0 in this frame, which ends the decay.
    Frame();
    EXPECT_EQ(joystick->CurrentState(), MobileJoystick::State::Idle);
    ExpectVector(joystick->OutputVector(), {0.0f, 0.0f});
    // Taken once the joystick is idle; two more frames must not add a report.
    const int reportsWhenIdle = reports;
    Frame();
    Frame();
    EXPECT_EQ(reports, reportsWhenIdle);
}

// The release goes straight to idle and the last output stays, so a nonzero vector alone does not
// mean that the stick is held.
TEST_F(JoystickTest, WithoutDeadZoningAReleaseKeepsTheLastOutputs) {
    joystick->useDeadzoning = false;
    PressAt(500.0f, 300.0f);
    DragTo(520.0f, 300.0f);
    Release();
    EXPECT_EQ(joystick->CurrentState(), MobileJoystick::State::Idle);
    ExpectVector(joystick->OutputVector(), {1.0f, 0.0f});
}

TEST_F(JoystickTest, TheKeyboardOverridesThePointer) {
    joystick->SetOutputScale(2.0f);
    // A full axis gives the full raw travel of 40, whatever the pointer does.
    InputSource::SetAxis("Horizontal", 1.0f);
    InputSource::SetMousePosition({500.0f, 300.0f});
    InputSource::PressMouseButton(0);
    Frame();
    ExpectVector(joystick->RawVector(), {40.0f, 0.0f});
    ExpectVector(joystick->OutputVector(), {2.0f, 0.0f});
    EXPECT_FLOAT_EQ(joystick->OutputMagnitude(), 2.0f);
    // The press is ignored while the axis is in use, so there is an output but no pointer input.
    EXPECT_FALSE(joystick->HasInput());
    // The frame in SetUp made no report, so the single one comes from the keyboard frame.
    EXPECT_EQ(reports, 1);
}

TEST_F(JoystickTest, TheAreaSwitchesTheJoystickAndTheDisplayerFollows) {
    engine::SceneObject* area = engine::SceneObject::CreateUI("area");
    area->AddComponent<MobileJoystickArea>()->SetJoystick(joystick);
    // Leaving the area disables the component and entering enables it again, so the joystick is
    // usable for the second half of the test.
    engine::PointerEvents::Exit(*area, {});
    EXPECT_FALSE(joystick->enabled());
    engine::PointerEvents::Enter(*area, {});
    EXPECT_TRUE(joystick->enabled());

    auto* displayer = engine::SceneObject::Create("display")->AddComponent<MobileJoystickDisplayer>();
    displayer->displayedJoystick = joystick;
    displayer->anchorTransform = engine::SceneObject::Create("base")->transform();
    displayer->stickTransform = engine::SceneObject::Create("knob")->transform();
    Frame();
    PressAt(500.0f, 300.0f);
    // The drag is about 22 long and within the travel radius, so the anchor display stays at the
    // press and the knob sits on the pointer.
    DragTo(520.0f, 310.0f);
    EXPECT_EQ(displayer->anchorTransform->position(), (engine::Vector3{500.0f, 300.0f, 0.0f}));
    EXPECT_EQ(displayer->stickTransform->position(), (engine::Vector3{520.0f, 310.0f, 0.0f}));
}

// ---- swipe, drag, touch-down, touchable place, simulator ----

TEST(SwipeInputTest, OneRecordPerReleaseWithScreenScaledLength) {
    engine::Screen::SetResolution(1080, 1920);
    auto* swipe = engine::SceneObject::Create("swipe")->AddComponent<SwipeInput>();
    int downs = 0;
    std::vector<SwipeInput::Data> swipes;
    swipe->onTouchDown += [&downs] { ++downs; };
    swipe->onSwipeEnd += [&swipes](SwipeInput::Data d) { swipes.push_back(d); };

    InputSource::SetMousePosition({0.0f, 0.0f});
    InputSource::PressMouseButton(0);
    Frame();
    // Points are gathered in this call and not in the frame step, so it follows each frame.
    swipe->UpdateSwipe();
    Frame(); // holding still adds no point
    swipe->UpdateSwipe();
    // Nineteen moves of 10 units follow the press point, which makes 20 points and an end at x =
    // 190.
    for (int i = 1; i < 20; ++i) {
        InputSource::SetMousePosition({10.0f * static_cast<float>(i), 0.0f});
        Frame();
        swipe->UpdateSwipe();
    }
    // Released without moving, so no further point is added and the swipe is handed out once.
    InputSource::ReleaseMouseButton(0);
    Frame();
    swipe->UpdateSwipe();

    EXPECT_EQ(downs, 1);
    ASSERT_EQ(swipes.size(), 1u);
    const SwipeInput::Data& data = swipes[0];
    EXPECT_EQ(data.Points.size(), 20u);
    EXPECT_FLOAT_EQ(data.SwipeApproxDistance, 0.2f);
    ExpectVector(data.Origin, {0.0f, 0.0f});
    ExpectVector(data.End, {190.0f, 0.0f});
    ExpectVector(data.OriginToEndDirection, {1.0f, 0.0f});
    EXPECT_FLOAT_EQ(data.OriginToEndDistance, 190.0f);
    // The press is seen in frame 1 and the release in frame 22, after one holding frame and 19
    // moves, so 21 frame lengths lie between them.
    EXPECT_NEAR(data.SwipeDuration, 21 * kFrame, 1e-5f);
    EXPECT_TRUE(swipe->HasSwipedAtLeastOnce());
    // The finished swipe can still be read from the component after the event.
    EXPECT_EQ(swipe->PastSwipe().Points.size(), 20u);
}

TEST(SwipeInputTest, PhonesReadTheFirstTouch) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto* swipe = engine::SceneObject::Create("swipe")->AddComponent<SwipeInput>();
    // The mouse is held somewhere else on purpose; the position read below must come from the
    // touch.
    InputSource::SetMousePosition({900.0f, 900.0f});
    InputSource::PressMouseButton(0);
    InputSource::BeginTouch(0, {50.0f, 60.0f});
    Frame();
    swipe->UpdateSwipe();
    EXPECT_TRUE(swipe->IsTouching());
    EXPECT_EQ(swipe->InputPosition(), (engine::Vector3{50.0f, 60.0f, 0.0f}));
    // The platform is a global setting, so it is set back for the tests that follow.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST(DragInputTest, DeltaIsScaledToTheScreen) {
    engine::Screen::SetResolution(1080, 1920);
    auto* drag = engine::SceneObject::Create("drag")->AddComponent<DragInput>();
    InputSource::SetMousePosition({100.0f, 100.0f});
    InputSource::PressMouseButton(0);
    Frame();
    drag->UpdateAll();
    // The first frame of a drag has no earlier position to compare with, so the delta is zero.
    ExpectVector(drag->DeltaVector(), {0.0f, 0.0f});
    InputSource::SetMousePosition({130.0f, 100.0f});
    Frame();
    drag->UpdateAll();
    // At this resolution, a move of 30 pixels comes out as 10.
    EXPECT_FLOAT_EQ(drag->DeltaVector().Magnitude(), 10.0f);
    Frame();
    drag->UpdateAll();
    // The delta covers one frame, so a pointer held still reads zero again.
    ExpectVector(drag->DeltaVector(), {0.0f, 0.0f});
    InputSource::ReleaseMouseButton(0);
    Frame();
    drag->UpdateAll();
    EXPECT_FALSE(drag->HasInput());
}

// The object is not a component and gets its updates from the test. The touch is held for three
// frames, but just the first counts as a down and raises the event.
TEST(TouchDownInputTest, OnlyTheFirstFrameOfATouchIsADown) {
    TouchDownInput input;
    int downs = 0;
    input.onTouchDown += [&downs] { ++downs; };
    InputSource::BeginTouch(0, {10.0f, 10.0f});
    std::vector<bool> seen;
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        input.Update();
        seen.push_back(input.IsTouchdown());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(downs, 1);
    // The mouse does not count.
    InputSource::EndTouch(0);
    // Lets the ended touch go away before the mouse is pressed, so that the last check looks at
    // the mouse alone.
    Frame();
    Frame();
    input.Update();
    InputSource::PressMouseButton(0);
    Frame();
    input.Update();
    EXPECT_FALSE(input.IsTouchdown());
    EXPECT_EQ(downs, 1);
}

// The state follows the down and up events sent to the element, without a frame step.
TEST(TouchablePlaceTest, HeldBetweenDownAndUp) {
    engine::SceneObject* element = engine::SceneObject::CreateUI("place");
    auto* place = element->AddComponent<TouchablePlace>();
    engine::PointerEvents::Down(*element, {});
    EXPECT_TRUE(place->IsBeingTouched());
    engine::PointerEvents::Up(*element, {});
    EXPECT_FALSE(place->IsBeingTouched());
}

TEST(TouchSimulatorTest, TheMouseBecomesFingerZero) {
    InputSource::SetMousePosition({10.0f, 10.0f});
    InputSource::PressMouseButton(0);
    // One entry per frame. The delta is measured from the position of the frame before, so the
    // third step gives 15 - 10 = 5.
    struct Step {
        engine::Vector2 mouse;
        bool release;
        engine::TouchPhase phase;
        Vector2 delta;
    };
    const Step steps[] = {
        {{10.0f, 10.0f}, false, engine::TouchPhase::Began, {0.0f, 0.0f}},
        {{10.0f, 10.0f}, false, engine::TouchPhase::Stationary, {0.0f, 0.0f}},
        {{15.0f, 10.0f}, false, engine::TouchPhase::Moved, {5.0f, 0.0f}},
        {{15.0f, 12.0f}, true, engine::TouchPhase::Ended, {0.0f, 2.0f}},
    };
    for (const Step& step : steps) {
        InputSource::SetMousePosition(step.mouse);
        // The last step moves and releases in the same frame. The ended phase wins over the moved
        // one, but the delta of 2 is still reported.
        if (step.release) InputSource::ReleaseMouseButton(0);
        Frame();
        const std::vector<engine::Touch> touches = TouchSimulator::GetTouches();
        // Asserts so that the indexing below does not run on an empty list.
        ASSERT_EQ(touches.size(), 1u);
        EXPECT_EQ(touches[0].phase, step.phase);
        EXPECT_EQ(touches[0].fingerId, 0);
        ExpectVector(touches[0].deltaPosition, step.delta);
        ExpectVector(touches[0].position, step.mouse);
    }
    // The ended touch lasts one frame; after this one both the list and the remembered touch are
    // empty.
    Frame();
    EXPECT_TRUE(TouchSimulator::GetTouches().empty());
    EXPECT_FALSE(TouchSimulator::LastFakeTouch().has_value());
}

// The simulated finger is appended after the real one and keeps id 0, so the order in the list
// does not follow the ids.
TEST(TouchSimulatorTest, RealTouchesComeFirst) {
    InputSource::BeginTouch(3, {1.0f, 2.0f});
    InputSource::PressMouseButton(0);
    Frame();
    const std::vector<engine::Touch> touches = TouchSimulator::GetTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 3);
    EXPECT_EQ(touches[1].fingerId, 0);
}

} // namespace
} // namespace kestrun
