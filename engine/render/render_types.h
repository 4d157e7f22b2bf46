#pragma once

namespace engine {

// Registers the render types for content.
void RegisterRenderTypes();

} // namespace engine
