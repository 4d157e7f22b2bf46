/*
 * Keeps one PointerEventData per pointer between frames and compares it with the frame's input to
 * decide what to tell receivers. Process builds a PointerInput for each touch or for the mouse,
 * and ProcessPointer hit-tests it, then runs EnterExit, Press, Release or DragStep on a copy that
 * is stored back at the end. Press records the receivers that DragStep and Release later use.
 * ClickAt runs the same steps on data of its own. Enabled systems share a static list whose front
 * is the current one.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_events.h"

namespace engine {

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialised. It holds plain pointers: OnEnable adds them and OnDisable must take
// them out.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

SceneObject* ParentOf(SceneObject* object) {
    Transform* parent = object->transform()->parent();
    return parent != nullptr ? parent->sceneObject() : nullptr;
}

// An object counts as its own ancestor here. A null object gives false, so a pointer moving off
// all UI shares nothing with its old chain.
bool IsAtOrAbove(SceneObject* ancestor, SceneObject* object) {
    for (SceneObject* at = object; at != nullptr; at = ParentOf(at))
        if (at == ancestor) return true;
    return false;
}

float Distance(Vector2 a, Vector2 b) {
    Vector2 d{a.x - b.x, a.y - b.y};
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::OnEnable() {
    AddResetHook(&EventSystem::ResetState);
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // Hover and press state is dropped without telling exit or up. StorePointer checks for a
    // disabled system so that a pointer still being processed is not put back.
    pointers_.clear();
}

void EventSystem::ResetState() { Systems().clear(); }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::active()) raycaster->Raycast(eventData, results);
    // Depth decides only between equal sorting orders: (order 1, depth 0) comes before (0, 7),
    // which comes before (0, 3). The sort is stable, so full ties keep the order in which the
    // raycasters were enabled.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

bool EventSystem::IsPointerOverSceneObject(int pointerId) const {
    for (const PointerEventData& data : pointers_)
        if (data.pointerId == pointerId) return data.pointerEnter.get() != nullptr;
    return false;
}

bool EventSystem::IsPointOverUI(Vector2 screenPosition) const {
    PointerEventData probe;
    probe.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(probe, results);
    return !results.empty();
}

// Works on local data and a local hit list, leaving pointers_ and hits_ alone, so the hover and
// press of real pointers are not disturbed.
bool EventSystem::ClickAt(Vector2 screenPosition) {
    PointerEventData data;
    data.pointerId = -2;
    data.position = screenPosition;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    SceneObject* hit = hits.empty() ? nullptr : hits.front().sceneObject.get();
    EnterExit(data, hit);
    Press(data, hit);
    Release(data, hit);
    EnterExit(data, nullptr);
    return hit != nullptr;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches()) {
            PointerInput in;
            in.id = touch.fingerId;
            in.position = touch.position;
            in.pressed = touch.phase == TouchPhase::Began;
            in.released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            // A resting or moving finger counts as held, and one that has just come down is both
            // pressed and held.
            in.held = !in.released;
            ProcessPointer(in);
        }
        return;
    }
    // Phones have no mouse: the mouse position there only echoes the last
    // touch, and reading it would hover a lifted finger's element again.
    RuntimePlatform platform = Application::platform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer) return;
    PointerInput mouse;
    Vector3 at = Input::mousePosition();
    mouse.position = Vector2{at.x, at.y};
    mouse.pressed = Input::GetMouseButtonDown(0);
    mouse.released = Input::GetMouseButtonUp(0);
    mouse.held = Input::GetMouseButton(0);
    ProcessPointer(mouse);
}

PointerEventData EventSystem::PointerFor(int id, Vector2 position) const {
    for (const PointerEventData& data : pointers_)
        if (data.pointerId == id) return data;
    // A pointer seen for the first time starts at its current position, so its first delta is zero
    // instead of a jump from the origin.
    PointerEventData fresh;
    fresh.pointerId = id;
    fresh.position = position;
    return fresh;
}

void EventSystem::StorePointer(const PointerEventData& data) {
    // A receiver may have disabled this event system, which forgets its pointers.
    if (!isActiveAndEnabled()) return;
    for (PointerEventData& kept : pointers_)
        if (kept.pointerId == data.pointerId) {
            kept = data;
            return;
        }
    pointers_.push_back(data);
}

void EventSystem::ProcessPointer(const PointerInput& input) {
    // Receivers may disable this system while told: work on a copy.
    PointerEventData data = PointerFor(input.id, input.position);
    // Must come before the position is overwritten: going from (100, 50) to (104, 47) gives a
    // delta of (4, -3).
    data.delta = Vector2{input.position.x - data.position.x, input.position.y - data.position.y};
    data.position = input.position;
    data.button = PointerButton::Left;
    RaycastAll(data, hits_);
    SceneObject* hit = hits_.empty() ? nullptr : hits_.front().sceneObject.get();

    bool finger = input.id >= 0;
    // A finger that has just come down is over nothing until its press.
    if (!finger || input.held || input.pressed) EnterExit(data, hit);
    // Press runs before Release so that a pointer going down and up within one frame still makes a
    // whole click.
    if (input.pressed) Press(data, hit);
    if (input.released) {
        Release(data, hit);
        // Returns before StorePointer, which would keep the lifted finger's data. The mouse stays
        // stored with its hover after a release.
        if (finger) {
            EnterExit(data, nullptr);
            ForgetPointer(input.id);
            return;
        }
    } else if (input.held) {
        DragStep(data);
    }
    StorePointer(data);
}

void EventSystem::Press(PointerEventData& data, SceneObject* hit) {
    data.pressPosition = data.position;
    data.delta = Vector2{};
    data.eligibleForClick = true;
    data.dragging = false;
    data.clickCount = 1;
    SceneObject* press = PointerEvents::FindReceiver(hit, PointerEventKind::Down);
    if (press != nullptr) {
        PointerEvents::Down(*press, data);
    } else {
        // With no down receiver, the nearest click receiver is remembered instead, so that Release
        // can still match it and click.
        press = PointerEvents::FindReceiver(hit, PointerEventKind::Click);
    }
    data.pointerPress = press;
    data.pointerDrag = PointerEvents::FindReceiver(hit, PointerEventKind::Drag);
}

void EventSystem::Release(PointerEventData& data, SceneObject* hit) {
    if (SceneObject* press = data.pointerPress.get()) {
        PointerEvents::Up(*press, data);
        SceneObject* clickReceiver = PointerEvents::FindReceiver(hit, PointerEventKind::Click);
        // The nearest click receiver under the release must be the very object that took the
        // press. If a different object took the down, it gets its up but no click follows.
        if (data.eligibleForClick && clickReceiver == press) PointerEvents::Click(*press, data);
    }
    if (SceneObject* drag = data.pointerDrag.get(); drag != nullptr && data.dragging) PointerEvents::EndDrag(*drag, data);
    // Cleared only after the notifications, so receivers of up, click and end drag can still read
    // the press and drag state.
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

void EventSystem::DragStep(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.get();
    if (drag == nullptr) return;
    // The threshold is inclusive: with 10 pixels, a press at (100, 100) moved to (106, 108) is
    // exactly 10 away and starts the drag.
    if (!data.dragging && Distance(data.position, data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        PointerEvents::BeginDrag(*drag, data);
        data.dragging = true;
        if (SceneObject* press = data.pointerPress.get(); press != nullptr && press != drag) {
            PointerEvents::Up(*press, data);
            data.pointerPress = nullptr;
            data.eligibleForClick = false;
        }
        // The move that passed the threshold is the drag's first: it is sent now, not lost.
    }
    if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f)) {
        // Read again from the data, since receivers told just above may have changed what it
        // refers to.
        if (SceneObject* still = data.pointerDrag.get()) PointerEvents::Drag(*still, data);
    }
}

// Moving from a label in button A to button B, both under one panel, exits the label and A, then
// enters B; the panel hears nothing. Both lists run from the innermost object outwards.
void EventSystem::EnterExit(PointerEventData& data, SceneObject* hit) {
    SceneObject* old = data.pointerEnter.get();
    if (old == hit) return;
    // The nearest object shared by both chains keeps the pointer: it is told nothing.
    SceneObject* shared = nullptr;
    for (SceneObject* at = old; at != nullptr && shared == nullptr; at = ParentOf(at))
        if (IsAtOrAbove(at, hit)) shared = at;
    // Both chains are gathered before anyone is told, because a receiver may change the hierarchy.
    // Each reference is then checked again before its call.
    std::vector<Ref<SceneObject>> leaving;
    for (SceneObject* at = old; at != nullptr && at != shared; at = ParentOf(at)) leaving.emplace_back(at);
    std::vector<Ref<SceneObject>> entering;
    for (SceneObject* at = hit; at != nullptr && at != shared; at = ParentOf(at)) entering.emplace_back(at);
    // Set before the notifications, so exit receivers already see the new element in the data.
    data.pointerEnter = hit;
    for (const Ref<SceneObject>& object : leaving)
        if (SceneObject* o = object.get()) PointerEvents::Exit(*o, data);
    for (const Ref<SceneObject>& object : entering)
        if (SceneObject* o = object.get()) PointerEvents::Enter(*o, data);
}

void EventSystem::ForgetPointer(int id) {
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [id](const PointerEventData& d) { return d.pointerId == id; }),
                    pointers_.end());
}

} // namespace engine
