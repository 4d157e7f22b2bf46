/*
 * Runs start-up processes and holds one back until a signal is raised. Process() resets the
 * finished flag and hands over to OnProcess(), where EventProcess registers on event_; OnEvent()
 * then runs _process. listening_ keeps the signal actually registered on, so StopListening()
 * leaves the right one even if event_ was reassigned.
 */
#include "game/level_flow/glue/event_process.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

// --- InitializeProcess

void InitializeProcess::Process() {
    // Returns before the reset, so a process disabled after a finished run still reports finished.
    if (!enabled) return;
    finished_ = false;
    OnProcess();
}

void InitializeProcess::TryNotifyFinished() {
    if (finished_) return;
    finished_ = true;
    engine::Debug::Log("INIT PROCESS FINISH : " + name(), this);
}

void InitializeProcess::Describe(engine::TypeBuilder<InitializeProcess>& t) {
    t.Base<engine::DataAsset>()
        .Field<&InitializeProcess::enabled>("enabled")
        .Field<&InitializeProcess::blackboard>("blackboard");
}

// --- EventProcess

void EventProcess::OnProcess() {
    StopListening();
    if (kestrun::EventSignalContainer<>* signal = event_.get()) {
        signal->Register(kestrun::Action<>(this, &EventProcess::OnEvent));
        listening_ = event_;
    } else {
        engine::Debug::LogError("EventProcess " + name() + ": _event is not set; _process never runs.", this);
    }
    TryNotifyFinished();
}

void EventProcess::OnEvent() {
    // Leaves first, so a raise of the same signal from within _process does not come back here.
    StopListening();
    InitializeProcess* process = _process.get();
    if (process == nullptr) {
        engine::Debug::LogError("EventProcess " + name() + ": _process is not set.", this);
        return;
    }
    process->blackboard = blackboard;
    process->Process();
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
    t.Base<InitializeProcess>().Field<&EventProcess::event_>("_event").Field<&EventProcess::_process>("_process");
}

} // namespace game
