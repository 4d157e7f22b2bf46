#pragma once

namespace kestrun {

// Registers the UI panel layer's types for content (and the layers below
// it), and the reset of its process-wide events between runs.
void RegisterUIPanelTypes();

} // namespace kestrun
