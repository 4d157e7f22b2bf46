/*
 * Carries one run of a process from start to a single finish notice. Process clears the finished
 * flag and calls the subclass, which reports through TryNotifyFinished now or later;
 * ReleaseAfterFailure reaches the same notice after a throw.
 */
#include "game/services/startup/runner/initialize_process.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void InitializeProcess::Process() {
    // Returns before the flag is cleared, so a disabled process keeps its previous finished state.
    if (!isEnabled_) {
        engine::Debug::Log(name() +
                               " initialize process is not enabled. This is not an error. If its a SDK process, fill "
                               "requirements and then enable when needed.",
                           this);
        return;
    }
    // Must precede OnProcess, which may finish within the call; clearing it afterwards would erase
    // that finish.
    isFinished_ = false;
    OnProcess();
}

void InitializeProcess::TryNotifyFinished() {
    if (isFinished_) return;
    engine::Debug::Log("INIT PROCESS FINISH : " + name(), this);
    // Set before the subscribers are called, so one that calls back into TryNotifyFinished does
    // not cause a second notice.
    isFinished_ = true;
    if (onFinished_.HasSubscribers()) onFinished_.Invoke(this);
}

void InitializeProcess::ReleaseAfterFailure() {
    // An exception from the subclass's clean-up is logged and swallowed, so the finish below is
    // still reported.
    try {
        OnReleaseAfterFailure();
    } catch (...) {
        engine::Debug::LogCurrentException(this);
    }
    TryNotifyFinished();
}

void InitializeProcess::Describe(engine::TypeBuilder<InitializeProcess>& t) {
    using engine::FieldAccess;
    t.Base<engine::DataAsset>()
        .Field<&InitializeProcess::priority_>("_priority", FieldAccess::Private)
        .Field<&InitializeProcess::processTimeOut_>("_processTimeOut", FieldAccess::Private)
        .Finite()
        .Field<&InitializeProcess::isEnabled_>("_isEnabled", FieldAccess::Private)
        .RuntimeField<&InitializeProcess::isFinished_>("_isFinished");
}

} // namespace game
