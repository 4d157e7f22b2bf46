#include "game/level_flow/camera/time_scale.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/invokable.h"
#include "engine/core/loop/time.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"

namespace game {

void SlowmoToggler::Slowmo(bool slow) { engine::Time::SetTimeScale(slow ? kSlowTimeScale : 1.0f); }

void SlowmoToggler::Describe(engine::TypeBuilder<SlowmoToggler>& t) { t.Base<engine::Component>(); }

void SetTimeScale::OnExecute() {
    const float scale = TimeScale.Value();
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(scale * kNormalFixedStep);
    if (!ResetOnStop) EndAction(true);
}

void SetTimeScale::OnStop() {
    if (!ResetOnStop) return;
    engine::Debug::Log("Reset works");
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(kNormalFixedStep);
}

void SetTimeScale::Describe(engine::TypeBuilder<SetTimeScale>& t) {
    t.Base<engine::ActionTask>()
        .Field<&SetTimeScale::TimeScale>("TimeScale")
        .Field<&SetTimeScale::ResetOnStop>("ResetOnStop");
}

void RegisterTimeScaleTypes() {
    engine::RegisterType<SlowmoToggler>();
    engine::RegisterInvokable<SlowmoToggler>("Slowmo", &SlowmoToggler::Slowmo);
    engine::NodeClassRegistry::Register<SetTimeScale>("SetTimeScale");
}

} // namespace game
