/*
 * Keeps an empty state as little more than two flags: enter raises the running flag and may report
 * the finish at once, exit lowers it.
 */
#include "framework/actors/core/state_components/zidaziz_empty_state.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void ZidazizEmptyState::CheckoutEnter(IMainBehaviour* main) {
    (void)main;
    if (isRunning_) {
        engine::Debug::LogError("You cannot enter a state that you have already entered." + name_);
        return;
    }
    isRunning_ = true;
    isFinished_ = false;
    if (finishSelfOnEnter_) {
        // Both flags are set before the callbacks run, so a subscriber sees this state as running
        // and finished.
        isFinished_ = true;
        onStateFinish_.Invoke(this);
    }
}

void ZidazizEmptyState::CheckoutExit() {
    if (!isRunning_) {
        engine::Debug::LogError("You cannot exit a state that you haven't entered." + name_);
        return;
    }
    isRunning_ = false;
}

std::shared_ptr<IEmptyState> ZidazizEmptyState::Make(bool finishSelfOnEnter, const std::string& name) {
    return std::make_shared<ZidazizEmptyState>(finishSelfOnEnter, name);
}

} // namespace kestrun
