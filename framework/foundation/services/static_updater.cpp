#include "framework/foundation/services/static_updater.h"

#include <utility>

namespace kestrun {

void StaticUpdater::Add(Phase phase, Action<> action) {
    if (StaticUpdater* updater = Instance()) (updater->*phase).Subscribe(std::move(action));
}

void StaticUpdater::Remove(Phase phase, const Action<>& action) {
    if (StaticUpdater* updater = Instance()) (updater->*phase).Unsubscribe(action);
}

engine::RoutineHandle StaticUpdater::StartStaticRoutine(engine::Routine routine) {
    StaticUpdater* updater = Instance();
    return updater != nullptr ? updater->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

void StaticUpdater::StopStaticRoutine(engine::RoutineHandle handle) {
    if (StaticUpdater* updater = Instance()) updater->StopRoutine(handle);
}

} // namespace kestrun
