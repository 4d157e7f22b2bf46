#pragma once

namespace engine {

// The graph runtime's run-time types, node and task classes, the variable
// classes of the common value types and the ".graph.json" content reader.
void RegisterGraphTypes();

} // namespace engine
