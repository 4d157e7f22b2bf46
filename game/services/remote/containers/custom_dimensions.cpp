/*
 * Logs a custom dimension and forwards it to the installed service; a dimension set before Install
 * is not kept or replayed, so the service has to be installed before the containers load.
 */
#include "game/services/remote/containers/custom_dimensions.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/base/reset_hook.h"

namespace game {

void CustomDimensions::Install(std::shared_ptr<ICustomDimensions> service) {
    kestrun::AddResetHookOnce<&CustomDimensions::ResetState>();
    service_ = std::move(service);
}

void CustomDimensions::Set(int index, const std::string& text) {
    engine::Debug::Log("KEST_VORNSUITE: custom dimension " + std::to_string(index) + " = " + text);
    if (service_) service_->SetCustomDimension(index, text);
}

} // namespace game
