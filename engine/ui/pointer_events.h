#pragma once
// Delivers UI pointer notifications to an element. There is no hit testing
// yet: the host (a test, the autoplay, later the window's UI layer) decides
// which element the pointer is over and calls these.
//
//   PointerEvents::Enter(*joystickArea, data);   // every receiver on the object
//
// Receivers are the components of the element's object that implement the
// handler, in component order. A disabled component still receives, as
// the engine's UI does: receivers decide for themselves. An exception from
// a receiver is logged and the others are still told.

#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class PointerEvents {
public:
    // Each returns how many receivers were told; an inactive object tells none.
    static int Enter(SceneObject& element, const PointerEventData& eventData);
    static int Exit(SceneObject& element, const PointerEventData& eventData);
    static int Down(SceneObject& element, const PointerEventData& eventData);
    static int Up(SceneObject& element, const PointerEventData& eventData);
};

} // namespace engine
