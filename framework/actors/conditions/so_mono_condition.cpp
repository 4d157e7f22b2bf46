#include "framework/actors/conditions/so_mono_condition.h"

#include "engine/core/debug.h"

namespace kestrun {

void SOMonoCondition::BeginForAny() {
    MonoCondition::BeginForAny();
    if (!_soCondition) {
        engine::Debug::LogError(ToString() + " has no condition asset in _soCondition; it evaluates false.", this);
        return;
    }
    _soCondition->Begin(Main());
}

void SOMonoCondition::EndForAny() {
    MonoCondition::EndForAny();
    if (_soCondition) _soCondition->End();
}

bool SOMonoCondition::OnEvaluate() { return _soCondition && _soCondition->Evaluate(); }

void SOMonoCondition::Describe(engine::TypeBuilder<SOMonoCondition>& t) {
    t.Base<MonoCondition>().Field<&SOMonoCondition::_soCondition>("_soCondition", engine::FieldAccess::Private);
}

} // namespace kestrun
