/*
 * Turns the input scripted since the last frame into a per-frame snapshot and answers queries from
 * it. Both halves live in the one State() object: AdvanceFrame copies or combines scripted values
 * into reported ones, and the getters only read the reported side. Repeated queries within a frame
 * therefore agree, whatever is scripted in between. The steps inside AdvanceFrame build on each
 * other, so their order matters.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/errors.h"
#include "engine/input/input_state.h"
#include "engine/input/screen.h"

namespace engine {
namespace {

using input_detail::ButtonState;
using input_detail::State;

// Dereferences without a null check, so the key must be inside the table and not None; KeyAxis is
// given only such constants.
bool Held(KeyCode key) { return input_detail::FindKey(key)->held; }

// The two keys of one direction count once, and opposite directions cancel: D with RightArrow
// gives 1, D with A gives 0.
float KeyAxis(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) {
    float value = 0.0f;
    if (Held(positive) || Held(positiveAlt)) value += 1.0f;
    if (Held(negative) || Held(negativeAlt)) value -= 1.0f;
    return value;
}

void AdvanceButtons() {
    input_detail::InputState& state = State();
    // A press keeps the table unsettled for two frames: the first reports down, the second clears
    // it, finds no edge and settles. Settling on the first frame would leave down stuck at true. A
    // key that stays held needs no further passes.
    if (!state.keysSettled) {
        bool edges = false;
        for (ButtonState& key : state.keys) {
            key.Advance();
            edges = edges || key.down || key.up;
        }
        state.keysSettled = !edges;
    }
    for (ButtonState& button : state.mouseButtons) button.Advance();
    // Starts from the scripted position each frame; MouseFromFirstTouch may replace it later in
    // the same frame.
    state.mousePosition = state.scriptedMousePosition;
}

void AdvanceAxes() {
    input_detail::InputState& state = State();
    const float h = KeyAxis(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
    const float v = KeyAxis(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
    // The sum is clamped again because a scripted 0.5 plus a held D makes 1.5, which has to read
    // as 1.
    state.horizontal = std::clamp(state.scriptedHorizontal + h, -1.0f, 1.0f);
    state.vertical = std::clamp(state.scriptedVertical + v, -1.0f, 1.0f);
}

// On a touch screen the first touch is also the left mouse button.
void MouseFromFirstTouch() {
    input_detail::InputState& state = State();
    if (!state.mouseFromTouches || state.touches.empty()) return;
    const Touch& first = state.touches.front();
    const bool ending = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
    ButtonState& left = state.mouseButtons[0];
    // Touch edges are merged with the scripted button, so neither source hides the other. Held
    // needs no cleanup after the touch is gone, since the next AdvanceButtons recomputes it from
    // scriptedHeld.
    left.down = left.down || first.phase == TouchPhase::Began;
    left.up = left.up || ending;
    left.held = left.scriptedHeld || !ending;
    state.mousePosition = first.position;
}

bool AnyDown() {
    const input_detail::InputState& state = State();
    auto isDown = [](const ButtonState& b) { return b.down; };
    // Settled keys have no edges, so the scan of the key table can be skipped.
    return (!state.keysSettled && std::any_of(state.keys.begin(), state.keys.end(), isDown)) ||
           std::any_of(state.mouseButtons.begin(), state.mouseButtons.end(), isDown);
}

float Axis(std::string_view axisName) {
    if (axisName == input_detail::kHorizontalAxis) return State().horizontal;
    if (axisName == input_detail::kVerticalAxis) return State().vertical;
    throw ArgumentError("Input Axis " + std::string(axisName) + " is not setup.");
}

template <class Read>
bool ReadMouse(int button, Read read) {
    // An unknown button gives null and reads as false instead of failing.
    const ButtonState* state = input_detail::FindMouseButton(button);
    return state != nullptr && read(*state);
}

template <class Read>
bool ReadKey(KeyCode key, Read read) {
    const ButtonState* state = input_detail::FindKey(key);
    return state != nullptr && read(*state);
}

} // namespace

bool Input::GetMouseButtonDown(int button) { return ReadMouse(button, [](const ButtonState& b) { return b.down; }); }
bool Input::GetMouseButton(int button) { return ReadMouse(button, [](const ButtonState& b) { return b.held; }); }
bool Input::GetMouseButtonUp(int button) { return ReadMouse(button, [](const ButtonState& b) { return b.up; }); }

Vector3 Input::mousePosition() {
    const Vector2 p = State().mousePosition;
    return Vector3{p.x, p.y, 0.0f};
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const int count = touchCount();
    if (index < 0 || index >= count) {
        throw IndexOutOfRangeError("Input::GetTouch: index " + std::to_string(index) +
                                   " is out of range; touchCount is " + std::to_string(count));
    }
    return State().touches[static_cast<std::size_t>(index)];
}

// A view of the stored vector, not a copy; the next AdvanceFrame rewrites what it points at.
std::span<const Touch> Input::touches() { return State().touches; }

float Input::GetAxis(std::string_view axisName) { return Axis(axisName); }
float Input::GetAxisRaw(std::string_view axisName) { return Axis(axisName); }

bool Input::GetKeyDown(KeyCode key) { return ReadKey(key, [](const ButtonState& b) { return b.down; }); }
bool Input::GetKey(KeyCode key) { return ReadKey(key, [](const ButtonState& b) { return b.held; }); }
bool Input::GetKeyUp(KeyCode key) { return ReadKey(key, [](const ButtonState& b) { return b.up; }); }

bool Input::anyKeyDown() { return State().anyKeyDown; }

void Input::AdvanceFrame(float deltaTime) {
    input_detail::InputState& state = State();
    // Buttons go first because the axes read the held keys. The tracker must fill touches before
    // the first one is mapped to the mouse, and that mapping must follow AdvanceButtons, which
    // would overwrite it. AnyDown runs last so that a touch acting as the left button counts too.
    AdvanceButtons();
    AdvanceAxes();
    state.tracker.Advance(deltaTime, state.touches);
    MouseFromFirstTouch();
    state.anyKeyDown = AnyDown();
}

void Input::Reset() {
    input_detail::InputState& state = State();
    state.keys.fill({});
    // True again only because the whole key table was just cleared.
    state.keysSettled = true;
    state.mouseButtons.fill({});
    state.anyKeyDown = false;
    state.scriptedMousePosition = Vector2{};
    state.mousePosition = Vector2{};
    state.scriptedHorizontal = 0.0f;
    state.scriptedVertical = 0.0f;
    state.horizontal = 0.0f;
    state.vertical = 0.0f;
    state.tracker.Clear();
    state.touches.clear(); // keeps its capacity
    state.mouseFromTouches = false;
    Screen::Reset();
}

} // namespace engine
