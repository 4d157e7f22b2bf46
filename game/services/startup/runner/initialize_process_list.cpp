#include "game/services/startup/runner/initialize_process_list.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/static_updater.h"
#include "game/services/startup/runner/process_run.h"

namespace game {

void InitializeProcessList::OnProcess() {
    if (starting_) {
        engine::Debug::LogError("InitializeProcessList " + name() + " holds itself; the inner run is skipped.", this);
        return;
    }
    starting_ = true;
    // The routine's first steps run inside this call, up to the first wait.
    kestrun::StaticUpdater::StartStaticRoutine(Run(this, processes_));
    starting_ = false;
}

// The list is copied: content edited while the list runs does not move
// the walk.
engine::Routine InitializeProcessList::Run(engine::Ref<InitializeProcessList> self,
                                           std::vector<engine::Ref<InitializeProcess>> processes) {
    for (const engine::Ref<InitializeProcess>& member : processes) {
        InitializeProcess* process = member.get();
        const InitializeProcessList* list = self.get();
        if (list == nullptr) co_return;
        if (process == nullptr) continue;
        StartProcess(*process, list->Blackboard());
        for (ProcessWait wait(*process); wait.KeepWaiting();) co_await engine::NextFrame{};
    }
    if (InitializeProcessList* list = self.get()) list->TryNotifyFinished();
}

void InitializeProcessList::Describe(engine::TypeBuilder<InitializeProcessList>& t) {
    t.Base<InitializeProcess>().Field<&InitializeProcessList::processes_>("_processes", engine::FieldAccess::Private);
}

} // namespace game
