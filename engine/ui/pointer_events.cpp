/*
 * Hands one pointer event to the components of a scene object that implement the matching handler
 * interface. The public notification methods are thin: each picks a handler type and a call, and
 * Deliver does the work, while Send chooses among them by kind at run time. Handles asks the same
 * question without calling anything, and FindReceiver uses it to climb the parents. Nothing is
 * stored between calls, and the event data is passed through unchanged.
 */
#include "engine/ui/pointer_events.h"

#include <exception>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

namespace {

// Collects the receivers first and calls them afterwards, so the set is fixed before the first
// handler runs: a component added by a handler is not told of this event. With three receivers,
// where the first destroys the second and the third throws, the result is 2.
template <class Handler, class Notify>
int Deliver(SceneObject& element, Notify notify) {
    // Tested once, before the first call; a handler that deactivates the element does not keep the
    // remaining receivers from being told.
    if (!element.activeInHierarchy()) return 0;
    // A receiver may add or remove components while told.
    const std::vector<Component*> components(element.components().begin(), element.components().end());
    // Held as Refs because a handler may destroy a later receiver; each Ref is read again just
    // before its call, and a null one is skipped and not counted.
    std::vector<Ref<Component>> receivers;
    for (Component* component : components)
        if (dynamic_cast<Handler*>(component) != nullptr) receivers.emplace_back(component);
    int told = 0;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        if (component == nullptr) continue;
        try {
            notify(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& error) {
            // Caught inside the loop so that the next receiver still gets its turn; the one that
            // threw counts as told.
            Debug::LogException(error, component);
        }
        ++told;
    }
    return told;
}

// Looks at the handler type alone, not at whether the element is active or the component enabled.
template <class Handler>
bool AnyHandler(const SceneObject& element) {
    for (Component* component : element.components())
        if (dynamic_cast<Handler*>(component) != nullptr) return true;
    return false;
}

} // namespace

int PointerEvents::Enter(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IPointerEnterHandler>(element, [&](IPointerEnterHandler& h) { h.OnPointerEnter(eventData); });
}

int PointerEvents::Exit(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IPointerExitHandler>(element, [&](IPointerExitHandler& h) { h.OnPointerExit(eventData); });
}

int PointerEvents::Down(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IPointerDownHandler>(element, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

int PointerEvents::Up(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IPointerUpHandler>(element, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

int PointerEvents::Click(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IPointerClickHandler>(element, [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

int PointerEvents::BeginDrag(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IBeginDragHandler>(element, [&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

int PointerEvents::Drag(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IDragHandler>(element, [&](IDragHandler& h) { h.OnDrag(eventData); });
}

int PointerEvents::EndDrag(SceneObject& element, const PointerEventData& eventData) {
    return Deliver<IEndDragHandler>(element, [&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

int PointerEvents::Send(SceneObject& element, PointerEventKind kind, const PointerEventData& eventData) {
    switch (kind) {
    case PointerEventKind::Enter: return Enter(element, eventData);
    case PointerEventKind::Exit: return Exit(element, eventData);
    case PointerEventKind::Down: return Down(element, eventData);
    case PointerEventKind::Up: return Up(element, eventData);
    case PointerEventKind::Click: return Click(element, eventData);
    case PointerEventKind::BeginDrag: return BeginDrag(element, eventData);
    case PointerEventKind::Drag: return Drag(element, eventData);
    case PointerEventKind::EndDrag: return EndDrag(element, eventData);
    }
    // Reached only by a value outside the enumerators; such a kind tells nobody.
    return 0;
}

bool PointerEvents::Handles(const SceneObject& element, PointerEventKind kind) {
    switch (kind) {
    case PointerEventKind::Enter: return AnyHandler<IPointerEnterHandler>(element);
    case PointerEventKind::Exit: return AnyHandler<IPointerExitHandler>(element);
    case PointerEventKind::Down: return AnyHandler<IPointerDownHandler>(element);
    case PointerEventKind::Up: return AnyHandler<IPointerUpHandler>(element);
    case PointerEventKind::Click: return AnyHandler<IPointerClickHandler>(element);
    case PointerEventKind::BeginDrag: return AnyHandler<IBeginDragHandler>(element);
    case PointerEventKind::Drag: return AnyHandler<IDragHandler>(element);
    case PointerEventKind::EndDrag: return AnyHandler<IEndDragHandler>(element);
    }
    return false;
}

// Tests activity as well as the handler, because Handles ignores activity and Deliver would tell
// nobody on an inactive object. An inactive element does not end the climb, it is just passed
// over.
SceneObject* PointerEvents::FindReceiver(SceneObject* element, PointerEventKind kind) {
    for (SceneObject* at = element; at != nullptr;) {
        if (at->activeInHierarchy() && Handles(*at, kind)) return at;
        Transform* parent = at->transform()->parent();
        at = parent != nullptr ? parent->sceneObject() : nullptr;
    }
    return nullptr;
}

} // namespace engine
