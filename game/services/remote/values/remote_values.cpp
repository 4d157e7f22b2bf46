/*
 * Makes the given values the current ones and hooks their removal into the engine's reset.
 */
#include "game/services/remote/values/remote_values.h"

#include "framework/foundation/base/reset_hook.h"

namespace game {

void RemoteValues::Install(std::shared_ptr<IRemoteValues> values) {
    kestrun::AddResetHookOnce<&RemoteValues::ResetState>();
    current_ = std::move(values);
}

} // namespace game
