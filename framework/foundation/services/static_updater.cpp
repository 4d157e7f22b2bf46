#include "framework/foundation/services/static_updater.h"

#include <utility>

namespace kestrun {

void StaticUpdater::Add(Phase phase, Action<> action) {
    if (StaticUpdater* updater = Instance()) (updater->*phase).Subscribe(std::move(action));
}

// Nothing to remove when there is no updater: unsubscribing never makes
// one (a subscriber may go during teardown, when searching the scenes for
// an updater would read objects being destroyed).
void StaticUpdater::Remove(Phase phase, const Action<>& action) {
    if (StaticUpdater* updater = existingInstance()) (updater->*phase).Unsubscribe(action);
}

engine::RoutineHandle StaticUpdater::StartStaticRoutine(engine::Routine routine) {
    StaticUpdater* updater = Instance();
    return updater != nullptr ? updater->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

void StaticUpdater::StopStaticRoutine(engine::RoutineHandle handle) {
    if (StaticUpdater* updater = Instance()) updater->StopRoutine(handle);
}

} // namespace kestrun
