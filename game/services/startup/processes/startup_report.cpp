/*
 * Writes one bool into a blackboard, preferring the variable already there over creating a new
 * one.
 */
#include "game/services/startup/processes/startup_report.h"

#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/boxed.h"

namespace game {

void ReportBool(const engine::Object& reporter, kestrun::IVariableBlackboard* blackboard, const kestrun::boolCVK* key,
                bool value) {
    // An unassigned key is treated as optional and passes silently; the check also has to precede
    // the warning, which reads the key's ID.
    if (key == nullptr) return;
    if (blackboard == nullptr) {
        engine::Debug::LogWarning(reporter.name() + ": no start-up blackboard; " + key->ID() + " is not reported",
                                  &reporter);
        return;
    }
    std::shared_ptr<kestrun::IVariable<bool>> variable;
    // A failed lookup and a null variable are treated alike: both fall through to creation.
    if (key->TryGet(blackboard, variable) && variable != nullptr) {
        variable->SetValue(value);
        return;
    }
    blackboard->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
}

} // namespace game
