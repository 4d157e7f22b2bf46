/*
 * Runs set-up steps behind a guard against re-entry; a list is itself a step, so lists can nest
 * and each entry passes through the same guard.
 */
#include "framework/foundation/editor/template_automatable.h"

#include <algorithm>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void TemplateAutomatable::Awake() {
    if (engine::Application::isPlaying() && !dontDestroyOnAwake_) engine::Object::Destroy(this);
}

void TemplateAutomatable::Run() {
    if (running_) {
        engine::Debug::LogError("Automatable " + ToString() + " is already running; it is not run again.", this);
        return;
    }
    running_ = true;
    try {
        OnRun();
    } catch (...) {
        // Cleared on failure too, or the step would refuse every later run.
        running_ = false;
        throw;
    }
    running_ = false;
}

void ListAutomatable::OnRun() {
    TemplateAutomatable::OnRun();
    std::erase_if(automatables_, [this](const engine::Ref<TemplateAutomatable>& a) { return a.get() == this; });
    // The loop walks a copy, so a step that edits the list cannot invalidate the iteration.
    const std::vector<engine::Ref<TemplateAutomatable>> steps = automatables_;
    for (const engine::Ref<TemplateAutomatable>& step : steps)
        if (step) step->Run();
}

} // namespace kestrun
