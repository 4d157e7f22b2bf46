/*
 * Forwards begin, end and evaluate to one condition asset, running the base class's step first at
 * begin and end. The slot is checked again in each method, so an unfilled one stays harmless after
 * Begin has logged it.
 */
#include "framework/actors/conditions/so_mono_condition.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void SOMonoCondition::BeginForAny() {
    MonoCondition::BeginForAny();
    if (!soCondition_) {
        engine::Debug::LogError(ToString() + " has no condition asset in _soCondition; it evaluates false.", this);
        return;
    }
    soCondition_->Begin(Main());
}

void SOMonoCondition::EndForAny() {
    MonoCondition::EndForAny();
    if (soCondition_) soCondition_->End();
}

bool SOMonoCondition::OnEvaluate() { return soCondition_ && soCondition_->Evaluate(); }

void SOMonoCondition::Describe(engine::TypeBuilder<SOMonoCondition>& t) {
    t.Base<MonoCondition>().Field<&SOMonoCondition::soCondition_>("_soCondition", engine::FieldAccess::Private);
}

} // namespace kestrun
