#pragma once

namespace game {

// The remote-configuration layer's types and operations.
void RegisterRemoteTypes();

} // namespace game
