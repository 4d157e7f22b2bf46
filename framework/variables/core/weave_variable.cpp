/*
 * Answers the contribution and import calls a graph variable does not support: they log and leave
 * the variable unchanged.
 */
#include "framework/variables/core/weave_variable.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void WeaveVariableState::SetImportFromGlobalBlackboard(bool) { engine::Debug::Log("NotSupported"); }

// Even a plain query logs the error, then reports the tag as absent.
bool WeaveVariableState::ContainsContribution(const std::string&) {
    LogContributionError();
    return false;
}

void WeaveVariableState::RemoveContribution(const std::string&) { LogContributionError(); }

void WeaveVariableState::LogContributionError() { engine::Debug::LogError(kContributionError); }

} // namespace kestrun
