/*
 * Fetches phase flags and binds phase handlers from rows the caller supplies, passing over
 * whatever is absent instead of failing.
 */
#include "framework/actors/flow/phase_table.h"

#include "framework/variables/core/variable_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

bool IsPhasePassed(const std::shared_ptr<IVariable<bool>>& variable) {
    return variable != nullptr && variable->Value();
}

std::shared_ptr<IVariable<bool>> FetchPhaseBool(IVariableBlackboard* blackboard, const engine::Ref<boolCVK>& key) {
    if (blackboard == nullptr || !key) return nullptr;
    return blackboard->Get(*key, false);
}

void FetchPhaseBools(IVariableBlackboard* blackboard, std::span<const PhaseBoolRow> rows) {
    // Writes through to the caller's own variable, so a missing key replaces an earlier value with
    // null, which IsPhasePassed reports as not passed.
    for (const PhaseBoolRow& row : rows) *row.value = FetchPhaseBool(blackboard, *row.key);
}

// Unbinding needs rows with the same events and equal handlers as binding had.
void BindPhaseEvents(std::span<const PhaseEventRow> rows, bool bind) {
    for (const PhaseEventRow& row : rows) {
        if (row.event == nullptr) continue;
        if (bind)
            row.event->Register(row.handler);
        else
            row.event->Unregister(row.handler);
    }
}

} // namespace kestrun
