#pragma once

namespace kestrun {

// Registers the asset blackboards and their overrider base.
void RegisterAssetBlackboardTypes();

} // namespace kestrun
