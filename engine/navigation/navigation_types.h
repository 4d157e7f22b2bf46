#pragma once
// Registers the navigation components for content.

namespace engine {

void RegisterNavigationTypes();

} // namespace engine
