#pragma once
// Authored reactions to the pointer notifications of its element: each
// entry names one notification and the event to run for it, with the
// notification's data. Entries run in authored order; several may name the
// same notification.
//
//   trigger->triggers.push_back({EventTriggerType::PointerDown, {}});
//   PointerEvents::Down(element, data);   // runs that entry's callback with data

#include <cstddef>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp };

using PointerTriggerEvent = InspectorEvent<PointerEventData>;

struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerEnter;
    PointerTriggerEvent callback;

    static void Describe(TypeBuilder<EventTriggerEntry>& t) {
        t.Field<&EventTriggerEntry::eventID>("eventID").Field<&EventTriggerEntry::callback>("callback");
    }
};

class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler {
public:
    std::vector<EventTriggerEntry> triggers;

    void OnPointerEnter(const PointerEventData& eventData) override { Run(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(const PointerEventData& eventData) override { Run(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(const PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(const PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }

    static void Describe(TypeBuilder<EventTrigger>& t) {
        t.Base<Component>().Field<&EventTrigger::triggers>("triggers");
    }

private:
    // By index: an entry a callback appends runs too when it matches. (A
    // copied event would lose its run-time listeners.)
    void Run(EventTriggerType notification, const PointerEventData& eventData) {
        for (size_t i = 0; i < triggers.size(); ++i)
            if (triggers[i].eventID == notification) triggers[i].callback.Invoke(eventData);
    }
};

} // namespace engine
