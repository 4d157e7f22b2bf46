#pragma once
// Delivers UI pointer notifications to an element. The event system calls
// these after its hit test; a test or the autoplay may call them directly.
//
//   PointerEvents::Enter(*joystickArea, data);   // every receiver on the object
//
// Receivers are the components of the element's object that implement the
// handler, in component order. A disabled component still receives, as
// the engine's UI does: receivers decide for themselves. An exception from
// a receiver is logged and the others are still told.

#include "engine/core/scene/scene_object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

class PointerEvents {
public:
    // Each returns how many receivers were told; an inactive object tells none.
    static int Enter(SceneObject& element, const PointerEventData& eventData);
    static int Exit(SceneObject& element, const PointerEventData& eventData);
    static int Down(SceneObject& element, const PointerEventData& eventData);
    static int Up(SceneObject& element, const PointerEventData& eventData);
    static int Click(SceneObject& element, const PointerEventData& eventData);
    static int BeginDrag(SceneObject& element, const PointerEventData& eventData);
    static int Drag(SceneObject& element, const PointerEventData& eventData);
    static int EndDrag(SceneObject& element, const PointerEventData& eventData);
    static int Send(SceneObject& element, PointerEventKind kind, const PointerEventData& eventData);

    // Whether a component of the object implements the kind's handler.
    static bool Handles(const SceneObject& element, PointerEventKind kind);
    // The element itself or its nearest active parent that handles the kind;
    // null when none does. A press on an icon inside a button reaches the button.
    static SceneObject* FindReceiver(SceneObject* element, PointerEventKind kind);
};

} // namespace engine
