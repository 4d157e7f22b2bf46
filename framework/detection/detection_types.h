#pragma once

namespace kestrun {

// Registers the detection layer's types for content (and the layers below it).
void RegisterDetectionTypes();

} // namespace kestrun
