#pragma once
// The one failure of a flow: a required input that yields none, or a list or
// registry access that fails. Raised inside a node, caught at the flow's
// entry point (graph hook, event callback, routine step, task execute),
// logged once there; the flow stops and runs no further output.

#include <stdexcept>
#include <string>

namespace engine {

class NodeFault : public std::runtime_error {
public:
    explicit NodeFault(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine
