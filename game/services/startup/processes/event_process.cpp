/*
 * Holds a second process back until a signal container is raised. OnProcess registers OnEvent with
 * the container and reports finished; OnEvent drops the registration and starts the held process.
 * StopListening is shared by a rerun, the first raise and destruction, and does nothing when no
 * container is held.
 */
#include "game/services/startup/processes/event_process.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/startup/runner/process_run.h"

namespace game {

void EventProcess::OnProcess() {
    // A rerun while still waiting would otherwise register OnEvent twice.
    StopListening();
    if (kestrun::EventSignalContainer<>* signal = event_.get()) {
        signal->Register(kestrun::Action<>(this, &EventProcess::OnEvent));
        // Remembers the container really registered with, so a later SetEvent cannot make
        // StopListening unregister from the wrong one.
        listening_ = event_;
    } else {
        engine::Debug::LogError("EventProcess " + name() + ": _event is not set; _process never runs.", this);
    }
    TryNotifyFinished();
}

void EventProcess::OnEvent() {
    // Comes before the process is started, so a raise caused by that process does not start it
    // again.
    StopListening();
    InitializeProcess* process = process_.get();
    if (process == nullptr) {
        engine::Debug::LogError("EventProcess " + name() + ": _process is not set.", this);
        return;
    }
    StartProcess(*process, Blackboard());
}

void EventProcess::StopListening() {
    if (kestrun::EventSignalContainer<>* signal = listening_.get())
        signal->Unregister(kestrun::Action<>(this, &EventProcess::OnEvent));
    listening_ = nullptr;
}

void EventProcess::OnDestroy() {
    StopListening();
    InitializeProcess::OnDestroy();
}

void EventProcess::Describe(engine::TypeBuilder<EventProcess>& t) {
    using engine::FieldAccess;
    t.Base<InitializeProcess>()
        .Field<&EventProcess::event_>("_event", FieldAccess::Private)
        .Field<&EventProcess::process_>("_process", FieldAccess::Private);
}

} // namespace game
