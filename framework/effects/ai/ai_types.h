#pragma once
// Registers the AI area of the effects layer for content: perception,
// knowing and forgetting, the mind machine and steering, and the AI and
// character presets.

namespace kestrun {

void RegisterAiTypes();

} // namespace kestrun
