#pragma once
// Registers the analytics layer's types under the names content uses.

namespace game {

void RegisterAnalyticsTypes();

} // namespace game
