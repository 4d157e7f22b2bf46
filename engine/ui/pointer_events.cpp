#include "engine/ui/pointer_events.h"

#include <exception>
#include <vector>

#include "engine/core/debug.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

namespace {

template <class Handler, class Notify>
int Deliver(SceneObject& element, Notify notify) {
    if (!element.activeInHierarchy()) return 0;
    // A receiver may add or remove components while told.
    const std::vector<Component*> components = element.components();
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
            Debug::LogException(error, component);
        }
        ++told;
    }
    return told;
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

} // namespace engine
