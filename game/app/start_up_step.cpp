/*
 * Finishes the step in Run when the runner is already idle, otherwise in the first Update that
 * finds it so.
 */
#include "game/app/start_up_step.h"

#include "game/services/startup/runner/runtime_initializer.h"

namespace game {

void StartUpStep::Run() {
    if (!RuntimeInitializer::IsRunning()) Finish();
}

void StartUpStep::Update() {
    if (IsRunning() && !RuntimeInitializer::IsRunning()) Finish();
}

void StartUpStep::Describe(engine::TypeBuilder<StartUpStep>& t) { t.Base<RoadStep>(); }

} // namespace game
