/*
 * A transition that passes by elapsed time: OnStart notes the clock and OnEvaluate measures from
 * it, so OnStart must run before the first evaluation.
 */
#include "game/demo/machine_demo.h"

#include "engine/core/loop/time.h"
#include "engine/core/types/type_registry.h"

namespace game {

void TimeInStateTransition::OnStart() { startedAt_ = engine::Time::time(); }

bool TimeInStateTransition::OnEvaluate(kestrun::IMainBehaviour* main) {
    (void)main;
    // Started at 2 with 1 second to wait, it refuses at 2.9 and passes from 3 on.
    return engine::Time::time() - startedAt_ >= seconds_;
}

void TimeInStateTransition::Describe(engine::TypeBuilder<TimeInStateTransition>& t) {
    t.Base<kestrun::ActorStateTransition>()
        .Field<&TimeInStateTransition::seconds_>("_seconds", engine::FieldAccess::Private)
        .NotNegative();
}

void RegisterMachineDemoTypes() { engine::RegisterType<TimeInStateTransition>(); }

} // namespace game
