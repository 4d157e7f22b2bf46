#pragma once
// Turns the frame's input into UI pointer notifications. Once per frame (in
// its Update) it hit-tests every pointer (each touch, or, off the phone
// platforms, the mouse when no finger is down) through the enabled graphic raycasters and tells the
// receivers found:
//   enter / exit    as the front-most element under the pointer changes, to
//                   that element and its parents up to the first one shared
//                   with the previous element;
//   down            on a press, to the nearest receiver at or above the element;
//   up and click    on release, up to the pressed receiver, and click when the
//                   release is over the same click receiver;
//   begin drag / drag / end drag
//                   once the pointer moves pixelDragThreshold pixels from its
//                   press, to the nearest drag receiver; a drag taken by
//                   another receiver than the pressed one ends the press
//                   (its up is told) and cancels the click.
// A finger's pointer exits when it lifts. Put the event system early in the
// scene so that gameplay's updates see this frame's UI notifications.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class EventSystem final : public Component {
public:
    int pixelDragThreshold = 10;

    // The first enabled event system; null when there is none.
    static EventSystem* current();

    // Every UI element under the event's position, front-most first: higher
    // canvas sorting order first, then later in draw order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (-1 the mouse, else a finger id) was over a UI
    // element at the last processing.
    bool IsPointerOverSceneObject(int pointerId = -1) const;
    // Whether a screen point is over a UI element now.
    bool IsPointOverUI(Vector2 screenPosition) const;

    // A whole click at a screen point now, as a pointer of its own (id -2)
    // going down and up there: enter, down, up, click, exit. For tests and
    // the autoplay; true when the point was over a UI element.
    bool ClickAt(Vector2 screenPosition);

    // Reads the input of the frame and sends the notifications (called by
    // Update; a test may call it after scripting input).
    void Process();

    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<EventSystem>& t) {
        t.Base<Component>().Field<&EventSystem::pixelDragThreshold>("pixelDragThreshold");
    }
    static void ResetState();

private:
    struct PointerInput {
        int id = -1;
        Vector2 position{};
        bool pressed = false;  // went down this frame
        bool released = false; // went up this frame
        bool held = false;
    };

    PointerEventData PointerFor(int id, Vector2 position) const;
    void StorePointer(const PointerEventData& data);
    void ProcessPointer(const PointerInput& input);
    void Press(PointerEventData& data, SceneObject* hit);
    void Release(PointerEventData& data, SceneObject* hit);
    void DragStep(PointerEventData& data);
    static void EnterExit(PointerEventData& data, SceneObject* hit);
    void ForgetPointer(int id);

    std::vector<PointerEventData> pointers_;
    std::vector<RaycastResult> hits_; // reused each frame
};

} // namespace engine
