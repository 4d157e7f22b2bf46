#pragma once
// A scene component holding the event asset of custom save data. Its
// creation hook and SaveData do nothing yet: what the event should trigger
// is not settled.

#include "engine/core/objects/component.h"
#include "framework/foundation/events/event_signal_container.h"

namespace kestrun {

class BlackboardSaveLoadHandler : public engine::Component {
public:
    EventSignalContainer<>* CustomSaveDataEvent() const { return customSaveDataEvent_.get(); }
    void SetCustomSaveDataEvent(EventSignalContainer<>* event) { customSaveDataEvent_ = event; }

    void SaveData() {}

    static void Describe(engine::TypeBuilder<BlackboardSaveLoadHandler>& t) {
        t.Base<engine::Component>().Field<&BlackboardSaveLoadHandler::customSaveDataEvent_>(
            "_customSaveDataEvent", engine::FieldAccess::Private);
    }

private:
    engine::Ref<EventSignalContainer<>> customSaveDataEvent_;
};

} // namespace kestrun
