#pragma once

namespace engine {

// Registers the UI types for content.
void RegisterUiTypes();

} // namespace engine
