#pragma once
// A start-up process that waits for a signal without holding up start-up:
// when run it listens to _event and finishes at once, so the runner goes
// on; on the first raise it stops listening and runs _process with its own
// blackboard.
//
//   {"type": "EventProcess", "fields": {"_event": "startup/events/ConsentAnswered",
//                                       "_process": "startup/processes/InitializeAnalytics"}}

#include "engine/core/objects/object.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class EventProcess : public InitializeProcess {
public:
    bool IsWaiting() const { return listening_.get() != nullptr; }

    // --- authored settings, for content made in code
    void SetEvent(kestrun::EventSignalContainer<>* event) { event_ = event; }
    void SetProcess(InitializeProcess* process) { process_ = process; }

    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<EventProcess>& t);

protected:
    void OnProcess() override;

private:
    void OnEvent();
    void StopListening();

    engine::Ref<kestrun::EventSignalContainer<>> event_;
    engine::Ref<InitializeProcess> process_;
    engine::Ref<kestrun::EventSignalContainer<>> listening_;
};

} // namespace game
