#pragma once
// A scene component holding the event asset of custom save data. Its
// creation hook and SaveData do nothing yet: what the event should trigger
// is not settled.

#include "engine/core/component.h"
#include "framework/foundation/events/event_signal_container.h"

namespace kestrun {

class BlackboardSaveLoadHandler : public engine::Component {
public:
    EventSignalContainer<>* CustomSaveDataEvent() const { return _customSaveDataEvent.get(); }
    void SetCustomSaveDataEvent(EventSignalContainer<>* event) { _customSaveDataEvent = event; }

    void SaveData() {}

    static void Describe(engine::TypeBuilder<BlackboardSaveLoadHandler>& t) {
        t.Base<engine::Component>().Field<&BlackboardSaveLoadHandler::_customSaveDataEvent>(
            "_customSaveDataEvent", engine::FieldAccess::Private);
    }

private:
    engine::Ref<EventSignalContainer<>> _customSaveDataEvent;
};

} // namespace kestrun
